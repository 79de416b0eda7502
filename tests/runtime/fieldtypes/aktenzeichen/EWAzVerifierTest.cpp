/*
 * Checks the file numbers of the type in kTyp: their verification, their conversion to the
 * internal form and back to the display form. The fixture pairs the registered verifier with
 * definition data that confirm no further office, so an office passes only through the verifier's
 * own table. GoogleTest builds a new fixture for each test, which lets a test change the data
 * freely.
 */
#include <gmock/gmock.h>

#include "runtime/fieldtypes/aktenzeichen/EWAzTables.h"
#include "tests/runtime/fieldtypes/ExpectIds.h"
#include "tests/support/FakeDefdaten.h"

namespace tolvarrules_54_0 {
namespace {

constexpr const char* kTyp = "EinheitswertAktenzeichen";

/// Knows no office beyond the verifier's own table.
struct NoFurtherOffices : test_support::FakeDefdaten {
    bool isFinanzamtFuerAktenzeichen(int /*finanzamt*/) const override { return false; }
};

class EWAzVerifierTest : public testing::Test {
protected:
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertRegistry::getFeldtyp(kTyp);
    NoFurtherOffices defdaten;
};

TEST_F(EWAzVerifierTest, EachNotationAndProcedureChecksAndConverts) {
    // For BY, the typed 102/123/4567/891/234/7 becomes 9, 102, 4 and then the remaining 14 digits.
    // The displayed form drops the 9 and the 4 again, has no separators and keeps the state behind
    // the @.
    const struct {
        const char* typed;
        std::string internal;
        const char* displayed;
    } cases[] = {
        {"102/123/4567/891/234/7@BY", "9102412345678912347", "10212345678912347@BY"},
        {"046.123 4567-891234/0@BB", "3046412345678912340", "04612345678912340@BB"},
        {"01/123/9/456789/123/1@BW", "2801412394567891231", "0112394567891231@BW"},
        {"01/123/7/45678/9123/3@HE", "2601412374567891233", "0112374567891233@HE"},
        {"13/123/4567/891/234/9@NI", "2313412345678912349", "1312345678912349@NI"},
        {"21/815/08150@BE", "1121081508150", "2181508150@BE"},
        {"71/898/12341@SH", "2171089812341", "7189812341@SH"},
        {"101/123/1/56789/9@NW", "510151231567899", "1011231567899@NW"},
    };
    for (const auto& c : cases) {
        std::string wrong = c.internal;
        // The last digit is swapped for one that surely differs: 0 becomes 1, and anything else
        // becomes 0.
        wrong.back() = wrong.back() == '0' ? '1' : '0';
        expectIds(kTyp, {{0, {c.internal}}, {1603, {wrong}}, {1601, {c.internal + "0"}}}, &defdaten);
        EXPECT_EQ(verifier.convertToInternal(c.typed, &defdaten), (ConversionResult{c.internal, ""}));
        // The displayed form must be accepted as input too, and lead back to the same internal
        // value.
        EXPECT_EQ(verifier.convertToInternal(c.displayed, &defdaten), (ConversionResult{c.internal, ""}));
        EXPECT_EQ(verifier.convertToDisplay(c.internal, &defdaten), (ConversionResult{c.displayed, ""}));
    }
}

TEST_F(EWAzVerifierTest, StateDigitsAndOfficeAreChecked) {
    // The number 9102412345678912347 is valid, and the fifth digit alone decides here: a 1 in its
    // place gives 1601 and a 0 gives 1606. The id 1602 stands for an office that neither the table
    // nor the definition data know.
    expectIds(
        kTyp,
        {
            {1601,
             {"", "x", "1221081508150", "9102112345678912347", "2171089912345", "2171000012345", "510151232567899"}},
            {1602, {"9101412345678912344", "9116412345678912344", "9260412345678912344"}},
            {1606, {"9102012345678912347"}},
        },
        &defdaten);

    // The same number that gave 1602 above passes once the definition data confirm its office.
    const test_support::FakeDefdaten everyOffice;
    expectIds(kTyp, {{0, {"9101412345678912344"}}}, &everyOffice);
}

TEST_F(EWAzVerifierTest, AFailedConversionKeepsTheValue) {
    const std::string message = "Sie haben ein ungültiges Aktenzeichen angegeben.";
    // Without state 11 the last value below fails, although the same notation converts in the
    // first test.
    defdaten.laender.erase(11);
    for (const char* wert : {"", "BY", "10212345678912347@", "10212345678912347@XX", "102//12345678912347@BY",
                             "14612345678912340@BB", "2181508150@BE"}) {
        EXPECT_EQ(verifier.convertToInternal(wert, &defdaten), (ConversionResult{wert, message}));
    }
    EXPECT_EQ(verifier.convertToDisplay("9102", &defdaten),
              (ConversionResult{"9102", "Konvertiere nur gültige Aktenzeichen. " + message}));
}

TEST_F(EWAzVerifierTest, MissingDataAndFaultyNotationsThrow) {
    // The empty value shows that missing definition data are noticed before the value is looked
    // at.
    EXPECT_THROW(verifier.check("", nullptr), std::invalid_argument);
    EXPECT_THROW(verifier.convertToInternal("", nullptr), std::invalid_argument);
    EXPECT_THROW(verifier.convertToDisplay("", nullptr), std::invalid_argument);
    EXPECT_THROW(translateDisplayPattern("Z?"), std::domain_error);
}

}  // namespace
}  // namespace tolvarrules_54_0
