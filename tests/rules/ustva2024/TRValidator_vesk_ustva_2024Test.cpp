/*
 * Tests the validator from the outside: the properties it reports, its create and release
 * functions, the use of one instance by several threads, and what it logs when a run fails. The
 * runs get their data as DatenImpl objects without any XML, and a RecordingLogger keeps the log
 * lines for comparison.
 */
#include <array>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/ustva2024/TRValidator_vesk_ustva_2024.h"
#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/interfaces/data/ErgebnisFacade.h"
#include "tests/support/RecordingLogger.h"

namespace vesk_ustva_2024 {
namespace {

using namespace tolvarrules_54_0;

TEST(TRValidatorTest, DescribesItsDataKind) {
    const TRValidator_vesk_ustva_2024 validator;
    const std::pair<MetaKey<std::string>, const char*> texts[] = {{KEY_Datenart, "UStVA"},  {KEY_AppVersion, "2024"},
                                                                  {KEY_Version, "3.0"},     {KEY_Anwendung, "vesk"},
                                                                  {KEY_BranchUrsprung, ""}, {KEY_VZ, "2024"}};
    for (const auto& [key, text] : texts) {
        EXPECT_EQ(getInfo(validator, key), text) << key.text;
    }
    // Keys with other value types cannot join the array above, whose elements hold a
    // MetaKey<std::string>.
    EXPECT_EQ(getInfo(validator, KEY_Dezimaltrenner), '.');
    EXPECT_TRUE(getInfo(validator, KEY_VZbasiert));
    EXPECT_TRUE(getInfo(validator, KEY_W29DV));
    EXPECT_THAT([&] { validator.getInfo("VZx"); },
                testing::ThrowsMessage<std::runtime_error>("Der Schlüssel wird nicht unterstützt!"));
}

TEST(TRValidatorTest, ValidatorsShareAModelThatOutlivesThem) {
    const auto* first = ErzeugeTRValidator_vesk_ustva_2024();
    const auto* second = ErzeugeTRValidator_vesk_ustva_2024();
    // The model is still used after both validators have been released, so it must belong to
    // neither of them.
    const IMetaDatenartVZApp* model = first->getMetaDatenartVZApp();
    ReleaseTRValidator_vesk_ustva_2024(first);
    EXPECT_EQ(second->getMetaDatenartVZApp(), model);
    ReleaseTRValidator_vesk_ustva_2024(second);
    // The release function has to accept null.
    ReleaseTRValidator_vesk_ustva_2024(nullptr);
    EXPECT_EQ(getProperty(*model, KEY_Datenart), "UStVA");
}

TEST(TRValidatorTest, ConcurrentFirstCallsEachRunTheFormalCheckAndThenTheRules) {
    const TRValidator_vesk_ustva_2024 validator;
    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("/Anmeldungssteuern/Erstellungsdatum", 1, 1, kNoUsb), "");
    std::array<ErgebnisFacade, 8> results;
    {
        // The inner block matters: at its end the destructors of the jthreads join them, so the
        // results are complete before they are read below.
        std::vector<std::jthread> threads;
        for (ErgebnisFacade& ergebnis : results) {
            // The validator and the data are shared, but each thread has its own logger and its
            // own element of `results`, so the test needs no lock. The reference `ergebnis` is
            // bound to the array element, which outlives the thread.
            threads.emplace_back([&validator, &daten, &ergebnis] {
                test_support::RecordingLogger logger;
                validator.checkAll(daten, {}, ergebnis, {}, logger);
            });
        }
    }
    for (const ErgebnisFacade& ergebnis : results) {
        // The empty date, four missing fields of the data supplier, and the missing return.
        ASSERT_EQ(ergebnis.getAnzahl(), 6);
        // The formal finding stands first, so the formal check ran before the rules. The rejected
        // date is counted once, since its mandatory-field rule adds nothing.
        EXPECT_EQ(ergebnis.getErgebnisse().front().id, "feldLeer");
    }
}

TEST(TRValidatorTest, AFailedRunIsLoggedAndPassedOn) {
    struct ThrowingDaten : DatenImpl {
        // An int is not a std::exception, so this leads to the handling of unknown exceptions.
        std::unique_ptr<IDatenIterator> createIterator() const override { throw 7; }
    };
    const TRValidator_vesk_ustva_2024 validator;
    ErgebnisFacade ergebnis;
    test_support::RecordingLogger logger;

    // The log line repeats the text of the exception, and the exception must still reach the
    // caller.
    EXPECT_THROW(validator.checkAll(DatenImpl(), {}, ergebnis, {.regelart = Regelart{4}}, logger), std::runtime_error);
    EXPECT_EQ(
        logger.lines.back(),
        "error: Unerwarteter Fehler in Validator_vesk_ustva_2024::checkAll(): Regelart 4 wird nicht unterstuetzt.");

    // The caller must receive the int itself, not a wrapper, and the log line has no text of its
    // own to quote.
    EXPECT_THROW(validator.checkAll(ThrowingDaten(), {}, ergebnis, {}, logger), int);
    EXPECT_EQ(logger.lines.back(), "error: Unbekannte exception in Validator_vesk_ustva_2024::checkAll().");
}

}  // namespace
}  // namespace vesk_ustva_2024
