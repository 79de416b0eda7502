/*
 * Covers the number format as a whole: checking, messages, conversion, the zero value, ordering
 * and reported properties, all derived from one FormatDeskriptorZahl. The decimal separator from
 * the settings decides which texts are accepted and how messages are worded. Bounds and internal
 * values are written with a point here, whatever the display uses.
 */
#include "runtime/format/definitions/FormatDefinitionZahl.h"
#include "tests/runtime/format/FormatFixture.h"

namespace tolvarrules_54_0 {
namespace {

using FormatDefinitionZahlTest = FormatFixture;

TEST_F(FormatDefinitionZahlTest, ChecksAndMessagesFollowTheDisplaySeparator) {
    const FormatDefinitionZahl format({.nachkommastellen = 3});
    EXPECT_EQ(error(format, "1.234"), "");
    EXPECT_EQ(error(format, "1,234"),
              "zahlHatUngueltigeZeichen: Das Feld '$F$' muss vom Format '0.000' mit genau 3 Nachkommastellen sein. "
              "Leerzeichen oder Kommata sind nicht zulässig.");
    // With no separator configured there is nothing to convert, so even a text with a comma stays
    // as it is.
    EXPECT_EQ(toInternal(format, "1,234"), "1,234");
    EXPECT_EQ(format.getNullWert(model.view(), settings), std::string("0") + model.view().getDezimaltrenner() + "000");

    settings.setWertForKey(kDezimalTrenner, ",");
    EXPECT_EQ(error(format, "1,234"), "");
    // Only the upper limit is given, so the message counts from 0. The character it forbids has
    // changed to the point, because the comma is now the separator.
    EXPECT_EQ(error(FormatDefinitionZahl({.nachkommastellenBis = 2}), "1.2"),
              "zahlHatUngueltigeZeichen: Das Feld '$F$' muss eine Zahl mit 0 bis 2 Nachkommastellen sein. "
              "Leerzeichen oder Punkte sind nicht zulässig.");
    EXPECT_EQ(toInternal(format, "1,234"), "1.234");
    EXPECT_EQ(toDisplay(format, "1.234"), "1,234");
    EXPECT_EQ(format.getNullWert(model.view(), settings), "0,000");
    // A fixed count of 3 places pads the zero to 0,000, whereas the range of 1 to 2 places yields
    // a bare 0.
    EXPECT_EQ(
        FormatDefinitionZahl({.nachkommastellen = 1, .nachkommastellenBis = 2}).getNullWert(model.view(), settings),
        "0");
}

TEST_F(FormatDefinitionZahlTest, MessagesNameTheLimitThatWasPassed) {
    const FormatDefinitionZahl format({.maxVorkommastellen = 3, .minLaenge = 2, .maxLaenge = 5});
    EXPECT_EQ(error(format, "1"), "zahlZuKurz: Das Feld '$F$' muss mindestens 2 Zeichen enthalten.");
    // Six characters including the separator exceed the limit of 5. The next value, 1234, fits the
    // length but has 4 integer digits where 3 are allowed.
    EXPECT_EQ(error(format, "1.2345"), "zahlZuLang: Das Feld '$F$' darf maximal 5 Zeichen enthalten.");
    EXPECT_EQ(error(format, "1234"),
              "zahlZuvieleVorkommastellen: Das Feld '$F$' darf maximal 3 Vorkommastellen enthalten.");
    // Sixteen digits break the length and integer digit limits too, but the overall limit of 15
    // digits is reported first.
    EXPECT_EQ(error(format, "1234567890123456"),
              "stelligkeitZuLang: Das Feld '$F$' darf nur maximal 15 Stellen umfassen.");
}

TEST_F(FormatDefinitionZahlTest, BoundsAreExactAndInclusive) {
    settings.setWertForKey(kDezimalTrenner, ",");
    const FormatDefinitionZahl format({.vorzeichenErlaubt = true, .minWert = "-0.5", .maxWert = "10.1"});
    // Compared by value, -0,50 equals the bound -0.5 and is accepted, as is the upper bound
    // itself.
    EXPECT_EQ(error(format, "-0,50"), "");
    EXPECT_EQ(error(format, "10,1"), "");
    EXPECT_EQ(error(format, "-0,51"),
              "zahlZuKlein: Der im Feld '$F$' eingegebene Wert muss größer oder gleich -0,5 sein.");
    // With 2 + 13 = 15 digits this value just stays within the digit limit, and it exceeds 10.1 by
    // only 10^-13, so the comparison must not round.
    EXPECT_EQ(error(format, "10,1000000000001"),
              "zahlZuGross: Der im Feld '$F$' eingegebene Wert muss kleiner oder gleich 10,1 sein.");
    // Bounds are parsed in the constructor, so a malformed one fails before a value is ever
    // checked.
    EXPECT_THROW(FormatDefinitionZahl({.minWert = "eins"}), std::runtime_error);
}

TEST_F(FormatDefinitionZahlTest, OrdersByValueWithOtherTextsFirst) {
    const FormatDefinitionZahl format(FormatDeskriptorZahl{});
    // Text order would put "10" before "2"; the comparison is numeric. It also takes point and
    // comma alike, as the next line shows.
    EXPECT_EQ(format.compare("2", "10"), -1);
    EXPECT_EQ(format.compare("1.50", "1,5"), 0);
    // Text that is no number sorts before even a negative number, and two such texts count as
    // equal, so their relative order is left open.
    EXPECT_EQ(format.compare("-9", "x"), 1);
    EXPECT_EQ(format.compare("x", "y"), 0);
}

TEST_F(FormatDefinitionZahlTest, ReportsItsKindAndTheDeclaredLengths) {
    const FormatDefinitionZahl cents(
        {.nachkommastellen = 2, .deklarierteMinLaenge = 4, .deklarierteMaxLaenge = 15, .istGeldbetrag = true});
    // The kind of money amount follows from the decimal places: 2 give the variant with cents, 0
    // the one without. The reported lengths are the declared ones, which are fields apart from the
    // minLaenge and maxLaenge used for checking.
    EXPECT_EQ(getProperty(cents, KEY_Feldtyp), "GeldBetragMitCent");
    EXPECT_EQ(getProperty(cents, KEY_MinLaenge), 4);
    EXPECT_EQ(getProperty(cents, KEY_MaxLaenge), 15);
    EXPECT_FALSE(cents.mayBeNegative());
    EXPECT_EQ(getProperty(FormatDefinitionZahl({.nachkommastellen = 0, .istGeldbetrag = true}), KEY_Feldtyp),
              "GeldBetragOhneCent");
    EXPECT_EQ(getProperty(FormatDefinitionZahl(FormatDeskriptorZahl{}), KEY_Nachkommastellen), 0);
}

}  // namespace
}  // namespace tolvarrules_54_0
