/*
 * Follows an iterator over delivered values from its only element to behind the end and compares
 * the log lines this leaves. One walk serves all cases, run with a recording logger, a muted one
 * and none.
 */
#include <gmock/gmock.h>

#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/validation/FeldWerteIteratorWrapper.h"
#include "tests/support/RecordingLogger.h"

namespace tolvarrules_54_0 {
namespace {

using testing::MatchesRegex;

void walkPastTheEnd(ILogger* logger) {
    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("/A/B", 1, 1, kNoUsb), "x");
    FeldWerteIteratorWrapper werte(logger, daten.createIterator());
    ASSERT_TRUE(werte.isValid());
    EXPECT_EQ(werte.current()->getName(), "/A/B");
    EXPECT_EQ(werte.wert(), "x");
    werte.next();
    EXPECT_FALSE(werte.isValid());
    // Both reads behind the end have to throw, and each accounts for one of the two error lines
    // expected below.
    EXPECT_THROW(werte.current(), std::runtime_error);
    EXPECT_THROW(werte.wert(), std::runtime_error);
}

TEST(FeldWerteIteratorWrapper, TracesEachStepAndRefusesToReadPastTheEnd) {
    test_support::RecordingLogger logger;
    walkPastTheEnd(&logger);
    // Addresses change from run to run, hence the patterns. Reading the valid element through wert
    // and asking isValid leave no line.
    EXPECT_THAT(logger.lines,
                testing::ElementsAre(
                    MatchesRegex("trace: Neuer FeldWerteIteratorWrapper fuer iterator @0x[0-9a-f]+"),
                    MatchesRegex("trace: Aktuelles Element des FeldWerteIterators @0x[0-9a-f]+ liefert <0x[0-9a-f]+>."),
                    MatchesRegex("trace: FeldWerteIterator @0x[0-9a-f]+ wird weitergeschaltet."),
                    MatchesRegex("error: Es wird versucht .* aber dieser iterator ist nicht gueltig."),
                    MatchesRegex("error: Es wird versucht .* aber dieser iterator ist nicht gueltig.")));
}

TEST(FeldWerteIteratorWrapper, WorksWithASilentLoggerAndWithNone) {
    test_support::RecordingLogger logger;
    // With no level enabled the walk has to behave the same and write nothing.
    logger.enabled.clear();
    walkPastTheEnd(&logger);
    EXPECT_THAT(logger.lines, testing::IsEmpty());
    // A null logger is allowed, and the exceptions behind the end must still come.
    walkPastTheEnd(nullptr);
}

}  // namespace
}  // namespace tolvarrules_54_0
