/*
 * Pins down how a format built on a named field type checks and converts text. The type's own
 * verifier speaks first, and for e-mail addresses the two lengths given at construction are
 * applied afterwards. Outcomes are read as a key with its message, as a FormalResult or as
 * converted text, and the fixture's settings switch the tax number conversion on.
 */
#include <gmock/gmock.h>

#include "runtime/format/definitions/FormatDefinitionVordefiniert.h"
#include "tests/runtime/format/FormatFixture.h"

namespace tolvarrules_54_0 {
namespace {

using testing::ThrowsMessage;

using FormatDefinitionVordefiniertTest = FormatFixture;

TEST_F(FormatDefinitionVordefiniertTest, AVerifiersFaultIsReportedUnderTheTypesKeyAndLengthsPlayNoPart) {
    // Lengths of 1 to 5 would rule out both 13-digit numbers, so the accepted one shows that they
    // are not consulted.
    const FormatDefinitionVordefiniert format(1, 5, "Steuernummer");
    EXPECT_EQ(error(format, "9181081508155"), "");
    EXPECT_EQ(error(format, "9181081508156"),
              "ungueltigeSteuernummer: Feld '$F$': Sie haben eine ungültige Steuernummer angegeben.");
    EXPECT_EQ(format.checkValue("9181081508155", &defdaten), FormalResult::Valid);
    EXPECT_EQ(format.checkValue("9181081508156", &defdaten), FormalResult::Invalid);
}

TEST_F(FormatDefinitionVordefiniertTest, AValidEMailAddressIsHeldToTheLengths) {
    const FormatDefinitionVordefiniert format(7, 8, "EMail");
    // The address has 6 characters, one below the minimum of 7. The next ones have 7, 8 and 9, so
    // both limits are inclusive.
    EXPECT_EQ(errorKey(format, "a@b.de"), "stringZuKurz");
    EXPECT_EQ(errorKey(format, "aa@b.de"), "");
    EXPECT_EQ(errorKey(format, "aaa@b.de"), "");
    EXPECT_EQ(errorKey(format, "aaaa@b.de"), "stringZuLang");
    // At 17 characters this is too long as well, yet the address fault is reported: the lengths
    // count only once the verifier is satisfied.
    EXPECT_EQ(errorKey(format, "aaaa@b.invalidtld"), "ungueltigeEmail");
}

TEST_F(FormatDefinitionVordefiniertTest, ATestIdentificationNumberIsReportedButTolerated) {
    const FormatDefinitionVordefiniert format(11, 11, "IDNr");
    EXPECT_EQ(error(format, "01234567812"),
              "testIDNummer: Feld '$F$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
    // A message does not imply rejection: the test number yields Tolerated, while another last
    // digit makes it Invalid.
    EXPECT_EQ(format.validate(kontext("01234567812", darstellung()), model.view()), FormalResult::Tolerated);
    EXPECT_EQ(format.validate(kontext("01234567813", darstellung()), model.view()), FormalResult::Invalid);
}

TEST_F(FormatDefinitionVordefiniertTest, TheDisplayFormOfATaxNumberCountsOnlyOnRequest) {
    const FormatDefinitionVordefiniert format(13, 13, "Steuernummer");
    EXPECT_EQ(errorKey(format, "181/815/08155@91"), "ungueltigeSteuernummer");
    EXPECT_EQ(toDisplay(format, "9181081508155"), "9181081508155");

    settings.setWertForKey(kKonvertiereSteuernummer, "j");
    EXPECT_EQ(error(format, "181/815/08155@91"), "");
    EXPECT_EQ(errorKey(format, "181/815/08156@91"), "ungueltigeSteuernummer");
    // The groups 181, 815 and 08155 reappear from the internal form 9-181-0-815-08155, and the
    // suffix @91 takes the place of the leading digit.
    EXPECT_EQ(toDisplay(format, "9181081508155"), "181/815/08155@91");
    EXPECT_EQ(toInternal(format, "181/815/08155@91"), "9181081508155");

    // Text that cannot be converted comes back unchanged, which leaves it to the verifier to
    // report it.
    EXPECT_EQ(toInternal(format, "x@91"), "x@91");
    EXPECT_EQ(error(format, "x@91"),
              "ungueltigeSteuernummer: Feld '$F$': Sie haben eine ungültige Steuernummer angegeben.");
}

TEST_F(FormatDefinitionVordefiniertTest, EmptyValuesAndOtherTypesAreNotConverted) {
    settings.setWertForKey(kKonvertiereSteuernummer, "j");
    const VordefinierterFeldtyp iban("IBAN");
    // Conversion does not verify: an incomplete IBAN passes through without a message, even with
    // the tax number switch on.
    EXPECT_EQ(iban.convert("DE1", darstellung(), true, nullptr), (ConversionResult{"DE1", ""}));
    EXPECT_EQ(iban.convert("", darstellung(), true, nullptr).meldung, "Wert mit der Laenge 0 wird nicht konvertiert.");
}

TEST_F(FormatDefinitionVordefiniertTest, AnUnknownTypeFailsOnUse) {
    // Type names are case-sensitive, and construction accepts the unknown one. The exception comes
    // with the first check.
    const FormatDefinitionVordefiniert format(kNotSet, kNotSet, "steuernummer");
    EXPECT_THAT([&] { error(format, "1"); }, ThrowsMessage<std::runtime_error>("Ungueltiger Vordefinierter Typ"));

    const VordefinierterFeldtyp feldtyp("steuernummer");
    EXPECT_THAT([&] { feldtyp.getErrorKey(FeldtypFehlerId::SteuernummerFormat); },
                ThrowsMessage<std::runtime_error>("FeldtypName nicht unterstuetzt!"));
    EXPECT_EQ(feldtyp.getErrorKey(FeldtypFehlerId::IdNrTestnummer), "testIDNummer");
}

}  // namespace
}  // namespace tolvarrules_54_0
