/*
 * Runs the same sequence of logging calls with trace output on and off, and compares the lines
 * that reach the recording sink.
 */
#include <gmock/gmock.h>

#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/interfaces/data/ValidationLogger.h"
#include "tests/support/RecordingLogger.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::RecordingLogger;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

void traceOneRule(ValidationLogger& logger) {
    // Starting 100 seconds in the past makes each duration at least 100000000 microseconds, so the
    // patterns can expect nine digits beginning with 1 on any reasonably fast run.
    const auto start = logger.startTimer() - std::chrono::seconds(100);
    logger.ruleChecked("R");
    logger.ruleFires("R", RtExternalIdentifier("A/B", 1, 2, kNoUsb), DatenImpl());
    logger.ruleNotEvaluated("R", "Grund");
    logger.logRuleDuration("R", 1, start);
    logger.logRuleDuration("R", 0, start);
    logger.logDuration("Lauf", start);
}

TEST(ValidationLogger, TracesRulesAndTheirMicroseconds) {
    RecordingLogger sink;
    ValidationLogger logger(sink);
    traceOneRule(logger);
    EXPECT_THAT(
        sink.lines,
        ElementsAre("trace: Regel 'R' wird geprueft.", "info: Regel 'R' feuert fuer '/[]/A[1]/B[2]'",
                    "info: Regel <R> wird nicht ausgewertet. Grund", MatchesRegex("trace: R: 1[0-9]{8} microsec"),
                    MatchesRegex(R"(trace: R\(0\): 1[0-9]{8} microsec)"),
                    MatchesRegex("trace: Lauf: 1[0-9]{8} microsec")));
}

TEST(ValidationLogger, TheTraceSwitchAloneSilencesRulesAndTimings) {
    RecordingLogger sink;
    // The other levels stay enabled, yet the info lines vanish too, because the trace level
    // governs them all. The timer then returns a default time point.
    sink.enabled.erase(RecordingLogger::Level::Trace);
    ValidationLogger logger(sink);
    traceOneRule(logger);
    EXPECT_THAT(sink.lines, IsEmpty());
    EXPECT_EQ(logger.startTimer(), ValidationLogger::TimePoint{});
}

}  // namespace
}  // namespace tolvarrules_54_0
