/*
 * Checks tax numbers: their verification, the choice of the check digit procedure and the
 * conversion between the 13-digit internal form and the notation of a state. The fixture holds
 * fake definition data that the tests alter to provoke faults, and a new fixture for each test
 * keeps such changes apart. Most tests go through check, which turns the error id into a number,
 * with 0 for a valid value. The samples serve both the check digit test and the conversions, so a
 * pair must be right in both forms.
 */
#include <array>

#include <gmock/gmock.h>

#include "runtime/fieldtypes/steuernummer/BundessteuernummerVerifier.h"
#include "runtime/fieldtypes/steuernummer/SteuernummerVerifier.h"
#include "tests/support/FakeDefdaten.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::FakeDefdaten;
using test_support::FakeVerfahren;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr const char* kBavarian = "9181081508155";

/// One valid number of every state, in both forms.
constexpr std::pair<const char*, const char*> kSamples[] = {
    {kBavarian, "181/815/08155@91"},       {"3048081508155", "048/815/08155@30"}, {"4079081508151", "079/815/08151@40"},
    {"1010081508182", "010/815/08182@10"}, {"3201012312340", "201/123/12340@32"}, {"3101081508154", "101/815/08154@31"},
    {"4151081508156", "151/815/08156@41"}, {"2475081508152", "75 815 08152@24"},  {"2202081508156", "02/815/08156@22"},
    {"2324081508151", "24/815/08151@23"},  {"1121081508150", "21/815/08150@11"},  {"2893081508152", "93815/08152@28"},
    {"2613081508153", "013 815 08153@26"}, {"2129081508158", "29/815/08158@21"},  {"2722081508154", "22/815/08154@27"},
    {"5133081508159", "133/8150/8159@51"},
};

class SteuernummerVerifierTest : public testing::Test {
protected:
    int check(std::string_view wert) const { return static_cast<int>(verifier_.check(wert, &defdaten_)); }

    /// The check digits with which the first twelve digits pass.
    std::string acceptedDigits(const std::string& first) const {
        // All ten digits are tried, so the result also reveals a procedure that accepts several
        // digits or none.
        std::string accepted;
        for (char digit = '0'; digit <= '9'; ++digit) {
            if (check(first + digit) == 0) {
                accepted += digit;
            }
        }
        return accepted;
    }

    // Hands out a reference into the fake data, so an assignment to it changes the procedure that
    // the next check uses.
    FakeVerfahren& bavarianVerfahren() { return defdaten_.laender.at(91).verfahren; }

    FakeDefdaten defdaten_;
    SteuernummerVerifier verifier_;
};

TEST_F(SteuernummerVerifierTest, EveryStateAcceptsOnlyTheRightCheckDigit) {
    for (const auto& sample : kSamples) {
        const std::string wert = sample.first;
        EXPECT_EQ(acceptedDigits(wert.substr(0, 12)), wert.substr(12)) << wert;
    }
}

TEST_F(SteuernummerVerifierTest, ANumberThatNeedsATenHasNoCheckDigit) {
    // Here the check digit is 11 minus the remainder, so a remainder of 1 would need 10. In the
    // next line the remainder itself is the check digit, and it is 10.
    EXPECT_EQ(acceptedDigits("918108150818"), "");  // sum 144, remainder 1
    EXPECT_EQ(acceptedDigits("513308150816"), "");  // sum 131, remainder 10
}

TEST_F(SteuernummerVerifierTest, ModifiedProcedureCountsALargeProductAsItsLastDigitPlusOne) {
    // Zero weights leave only the twelfth digit to count, times 5. A 2 gives 10, which counts 0 +
    // 1 = 1 and leads to 10 - 1 = 9. A 5 gives 25, which counts 5 + 1 = 6 and leads to 4, where
    // the digit sum 7 would lead to 3.
    bavarianVerfahren() = {"modifiziertes 11er-Verfahren", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}};
    EXPECT_EQ(acceptedDigits("918108150812"), "9");  // 10 counts 1
    EXPECT_EQ(acceptedDigits("918108150815"), "4");  // 25 counts 6, not its digit sum
}

TEST_F(SteuernummerVerifierTest, TheFirstFaultGivesTheId) {
    // The rows follow the order of the checks. 9981000008155 has an unknown office as well as the
    // district 000, and the office wins with 1002. The districts 998 and 999 give 1004, and a
    // wrong last digit alone gives 1005.
    const std::pair<const char*, int> cases[] = {
        {"", 1001},
        {"918108150815", 1001},
        {"91810815081550", 1001},
        {"9181181508155", 1001},
        {"918108150815x", 1001},
        {"9181081508155\n", 1001},
        {"181/815/08155@91", 1001},
        {"9981000008155", 1002},
        {"9181000008155", 1003},
        {"5133000008159", 1003},
        {"9181099808155", 1004},
        {"9181099908155", 1004},
        {"9181081508154", 1005},
    };
    for (const auto& [wert, id] : cases) {
        EXPECT_EQ(check(wert), id) << wert;
        // Without definition data only the form is checked, so 1001 remains and the other faults
        // pass.
        EXPECT_EQ(verifier_.check(wert, nullptr), FeldtypFehlerId{id == 1001 ? id : 0}) << wert;
    }
}

TEST_F(SteuernummerVerifierTest, TheProcedureIsChosenByStateOfficeAndDistrict) {
    struct RecordingDefdaten : FakeDefdaten {
        const FakeVerfahren& getPruefziffernverfahren(int bundesland, int finanzamt, int bezirk) const override {
            asked = {bundesland, finanzamt, bezirk};
            // Passing the call on to the fake keeps the check going with a real procedure after
            // the question is recorded.
            return FakeDefdaten::getPruefziffernverfahren(bundesland, finanzamt, bezirk);
        }
        // The overridden method is const, so the record must be mutable.
        mutable std::array<int, 3> asked{};
    } defdaten;

    verifier_.check("5133081508159", &defdaten);
    // In state 51 the district has four digits, so 5133081508159 is read as office 5133 and
    // district 8150.
    EXPECT_EQ(defdaten.asked, (std::array{51, 5133, 8150}));
    BundessteuernummerVerifier().check("9116081508157", &defdaten);
    // A Bundessteuernummer names no single office, so -1 is passed in its place, and the district
    // has three digits.
    EXPECT_EQ(defdaten.asked, (std::array{91, -1, 815}));
}

TEST_F(SteuernummerVerifierTest, FaultyDefinitionDataNeverLetANumberPass) {
    // Drops the result, since the matchers below look only at the exception.
    const auto checkBavarian = [this] { check(kBavarian); };
    const auto throwsWrongLength = ThrowsMessage<std::runtime_error>(HasSubstr("nicht die erwartete Laenge 12."));
    const std::vector<int> twelve(12, 1);

    // The name of a procedure is compared exactly. One small letter leaves the number without a
    // known procedure, and it is refused with 1005 instead of throwing.
    bavarianVerfahren().name = "11er-verfahren";
    EXPECT_EQ(check(kBavarian), 1005);
    // Both the weights and the second list are held to a length of 12: 11 weights fail here, and
    // 13 entries of the second list fail below.
    bavarianVerfahren() = {"11er-Verfahren", std::vector<int>(11, 1)};
    EXPECT_THAT(checkBavarian, throwsWrongLength);
    bavarianVerfahren() = {"2er-Verfahren", twelve, std::vector<int>(13, 1)};
    EXPECT_THAT(checkBavarian, throwsWrongLength);
    bavarianVerfahren() = {"2er-Verfahren", twelve, {-10}};
    EXPECT_THAT(checkBavarian, ThrowsMessage<std::domain_error>(StrEq("Parameter ist negativ.")));
    // An open bracket alone is no valid regular expression. The negative parameter is still in
    // place, so this exception shows that the patterns are read before the procedure.
    defdaten_.negativmuster.emplace_back("(", "");
    EXPECT_THAT(checkBavarian,
                ThrowsMessage<std::runtime_error>(StrEq("Das Negativmuster \"(\" hat eine ungueltige Syntax.")));
}

TEST_F(SteuernummerVerifierTest, EveryNotationConvertsBothWays) {
    for (const auto& [internal, display] : kSamples) {
        // 3048081508155 becomes 048/815/08155@30: the leading 3 and the fifth digit 0 are left
        // out, and the state number follows the @. Converting back has to restore both digits.
        EXPECT_EQ(verifier_.convertToDisplay(internal, &defdaten_), (ConversionResult{display, ""})) << internal;
        EXPECT_EQ(verifier_.convertToInternal(display, &defdaten_), (ConversionResult{internal, ""})) << display;
    }
}

TEST_F(SteuernummerVerifierTest, AFailedConversionKeepsTheValueAndSaysWhy) {
    // Gives state 30 a separator with a special meaning in regular expressions. Even the last
    // value, which is written with it, must end in the ordinary message and not in an exception.
    defdaten_.laender.at(30).formatierung.trenner[1] = "(";
    for (const char* wert : {"181/815/08155@", "181/815/08155@BY", "181/815/08155@91@91", "181/815/08155@99",
                             "181/815/08155@92", "181 815 08155@91", "048(815/08155@30"}) {
        EXPECT_EQ(verifier_.convertToInternal(wert, &defdaten_),
                  (ConversionResult{wert, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."}))
            << wert;
    }
    // A number is verified before it is displayed, so a wrong check digit keeps the value and
    // gives a message of its own.
    EXPECT_EQ(verifier_.convertToDisplay("9181081508154", &defdaten_),
              (ConversionResult{"9181081508154", "Konvertiere nur gültige Steuernummmern."}));
}

TEST_F(SteuernummerVerifierTest, ANotationThatTheDefinitionDataCannotGiveFailsTheConversion) {
    // Definition data may answer an unknown state with an exception of their own.
    struct MissingRecord : std::exception {};
    struct IncompleteDefdaten : FakeDefdaten {
        const test_support::FakeFormatierung& getFormatierung(int bundesland) const override {
            if (bundesland == 99) {
                throw MissingRecord();
            }
            return FakeDefdaten::getFormatierung(bundesland);
        }
    } defdaten;

    // The exception derives directly from std::exception, so a handler for runtime_error alone
    // would let it escape from the conversion.
    EXPECT_EQ(verifier_.convertToInternal("181/815/08155@99", &defdaten),
              (ConversionResult{"181/815/08155@99",
                                "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."}));
    // The failing state must not disturb the others, and the same data still convert a number of
    // state 91.
    EXPECT_EQ(verifier_.convertToInternal("181/815/08155@91", &defdaten), (ConversionResult{kBavarian, ""}));
}

TEST_F(SteuernummerVerifierTest, AConversionNeedsTheStateAndTheDefinitionData) {
    // A value without the @ part throws instead of coming back with a message, so callers must add
    // the state themselves.
    EXPECT_THAT([this] { verifier_.convertToInternal("181/815/08155", &defdaten_); },
                ThrowsMessage<std::runtime_error>(HasSubstr("\"181/815/08155\" muss neben der Steuernummer")));
    // Unlike check, which accepts null and then looks only at the form, both conversions insist on
    // the definition data.
    EXPECT_THROW(verifier_.convertToInternal("181/815/08155@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier_.convertToDisplay(kBavarian, nullptr), std::runtime_error);
}

}  // namespace
}  // namespace tolvarrules_54_0
