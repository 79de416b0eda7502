/*
 * Fixes which single fault is reported for a number text and which message goes with it.
 * findNumberFault picks the first broken rule, and getNumberMessage turns that fault plus the
 * rules into a key and a text number. Many values below break several rules at once, so the tables
 * pin the order of precedence as well as the rules. The text number also depends on whether the
 * number is money, whether signs are allowed and how many decimal places are set.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/format/definitions/NumberFault.h"

namespace tolvarrules_54_0 {
namespace {

using Cases = std::vector<std::pair<std::string_view, std::string_view>>;

/// Each case is a value, and the key and text number of its fault.
void expectFaults(const FormatDeskriptorZahl& regeln, const Cases& cases) {
    for (const auto& [wert, expected] : cases) {
        std::string found;
        // No fault leaves the text empty, so an expected "" means that the value is accepted.
        if (const std::optional<NumberFault> fault = findNumberFault(wert, ',', regeln)) {
            const NumberMessage message = getNumberMessage(*fault, regeln);
            found = std::string(message.errorKey) + " " + std::to_string(static_cast<int>(message.id));
        }
        EXPECT_EQ(found, expected) << wert;
    }
}

TEST(NumberFault, OnlyDigitsWithOneSignAndOneInnerSeparatorAreANumber) {
    // Syntax is judged before the sign rules: "+1.5" is a syntax fault and not a plus fault,
    // because the separator passed here is the comma. The last entry is a digit outside ASCII,
    // which does not count as a digit.
    for (const char* wert :
         {"", "-", "+", "--1", "+-1", "1-", " 1", "1\n", "1,", ",1", "-,1", "1,2,3", "1.5", "+1.5", "1e3", "١"}) {
        EXPECT_EQ(findNumberFault(wert, ',', {}), NumberFault::Syntax) << wert;
    }
}

TEST(NumberFault, WholeEuros) {
    FormatDeskriptorZahl regeln{.vorzeichenErlaubt = true,
                                .maxVorkommastellen = 13,
                                .nachkommastellen = 0,
                                .maxLaenge = 14,
                                .istGeldbetrag = true};
    // The accepted negative value uses both limits fully: 13 digits, and 14 characters with its
    // sign. "-0,0" also has a forbidden separator, but the signed zero is reported first. The last
    // value has 16 digits, and the overall limit of 15 outranks its other faults. Different keys
    // can share a text, as 12a and 12,5 do with 23.
    expectFaults(regeln, {{"0", ""},
                          {"-1234567890123", ""},
                          {"+1234", "zahlMitPlus 25"},
                          {"12a", "zahlHatUngueltigeZeichen 23"},
                          {"12,5", "zahlHatDezimalTrenner 23"},
                          {"-01", "zahlHatFuehrendeNullen 29"},
                          {"00", "zahlHatFuehrendeNullen 29"},
                          {"-0,0", "zahlNullEnthaeltVorzeichen 26"},
                          {"12345678901234", "zahlZuvieleVorkommastellen 28"},
                          {"-123456789012345", "zahlZuvieleVorkommastellen 28"},
                          {"12345678901234,56", "stelligkeitZuLang 6"}});
    regeln.vorzeichenErlaubt = false;
    // Forbidding the sign changes the text numbers, for example 25 to 24 for the plus and 28 to 27
    // for too many integer digits.
    expectFaults(regeln, {{"+1", "zahlMitPlus 24"},
                          {"-0", "zahlMitVorzeichen 24"},
                          {"1,0", "zahlHatDezimalTrenner 22"},
                          {"12345678901234", "zahlZuvieleVorkommastellen 27"}});
}

TEST(NumberFault, EurosAndCents) {
    FormatDeskriptorZahl regeln{
        .maxVorkommastellen = 3, .nachkommastellen = 2, .nachkommastellenBis = 2, .istGeldbetrag = true};
    // Exactly two places are required, so both one and three fail with the same text. A missing
    // separator has its own key but shares text 34.
    expectFaults(regeln, {{"123,50", ""},
                          {"0,00", ""},
                          {"12,5", "zahlFalscheAnzahlNachkommastellen 34"},
                          {"12,500", "zahlFalscheAnzahlNachkommastellen 34"},
                          {"12", "zahlOhneDezimalTrenner 34"},
                          {"-1,00", "zahlMitVorzeichen 36"},
                          {"1234,00", "zahlZuvieleVorkommastellen 39"},
                          {"00,50", "zahlHatFuehrendeNullen 41"}});
    regeln.vorzeichenErlaubt = true;
    regeln.minLaenge = 5;
    regeln.maxLaenge = 6;
    // Lengths come last. "12" is too short as well, and "1234,00" with 7 characters too long, yet
    // other faults win. The sign and separator count as characters, so "-123,00" has 7 and passes
    // the limit of 6.
    expectFaults(regeln, {{"-0,01", ""},
                          {"12", "zahlOhneDezimalTrenner 35"},
                          {"+1,00", "zahlMitPlus 37"},
                          {"-0,00", "zahlNullEnthaeltVorzeichen 38"},
                          {"1234,00", "zahlZuvieleVorkommastellen 40"},
                          {"1,00", "zahlZuKurz 42"},
                          {"-123,00", "zahlZuLang 43"}});
}

TEST(NumberFault, PlainNumbersAreWordedByTheirDecimalPlaces) {
    // Leading zeros are allowed here, which is why 07 passes. With no decimal places the texts are
    // 1, 9 and 13; the fixed counts and ranges below lead to other numbers for the same keys.
    expectFaults({.fuehrendeNullenErlaubt = true, .maxVorkommastellen = 2, .nachkommastellen = 0},
                 {{"07", ""},
                  {"x", "zahlHatUngueltigeZeichen 1"},
                  {"1,0", "zahlHatDezimalTrenner 9"},
                  {"123", "zahlZuvieleVorkommastellen 13"}});
    expectFaults(
        {.maxVorkommastellen = 2, .nachkommastellen = 3},
        {{"1,234", ""}, {"1,23", "zahlFalscheAnzahlNachkommastellen 2"}, {"123,456", "zahlZuvieleVorkommastellen 11"}});
    expectFaults({.vorzeichenErlaubt = true, .nachkommastellen = 1},
                 {{"1", "zahlOhneDezimalTrenner 3"}, {"+1", "zahlMitPlus 8"}});
    expectFaults({.nachkommastellen = 0, .nachkommastellenBis = 2},
                 {{"1", ""}, {"1,23", ""}, {"1,234", "zahlFalscheAnzahlNachkommastellen 4"}});
    // A minimum of 2 places makes the separator compulsory, so a bare 1 fails here although it
    // passes with the range from 0 to 2 above.
    expectFaults({.nachkommastellen = 2, .nachkommastellenBis = 3},
                 {{"1,234", ""}, {"1,2", "zahlFalscheAnzahlNachkommastellen 4"}, {"1", "zahlOhneDezimalTrenner 4"}});
    // With no decimal rule, 1 + 14 = 15 digits are still accepted, which is the overall limit.
    expectFaults({}, {{"1", ""}, {"1,23456789012345", ""}, {"x", "zahlHatUngueltigeZeichen 5"}});
}

TEST(NumberFault, AForbiddenZeroOutranksItsSignExceptInAnUnsignedPlainNumber) {
    // The same "-0" gives three outcomes: the sign is reported for an unsigned plain number, the
    // zero for an amount of money, and the zero with text 16 instead of 15 once signs are allowed.
    expectFaults({.nullErlaubt = false}, {{"0,0", "zahlIstNull 15"}, {"-0", "zahlMitVorzeichen 7"}, {"0,1", ""}});
    expectFaults({.nullErlaubt = false, .istGeldbetrag = true}, {{"-0", "zahlIstNull 15"}});
    expectFaults({.vorzeichenErlaubt = true, .nullErlaubt = false}, {{"-0", "zahlIstNull 16"}});
}

}  // namespace
}  // namespace tolvarrules_54_0
