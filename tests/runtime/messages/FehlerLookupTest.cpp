/*
 * Checks the message catalogues, reached by number or by key and number, and the variant that
 * strips a leading field name. Placeholders must survive literally in the catalogue texts, since
 * the formats replace them later. Unknown numbers and keys raise an error, whereas the numbers for
 * "no fault" give an empty text.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "runtime/messages/DefaultFehlerLookup.h"
#include "runtime/messages/UtilFehlerLookup.h"

namespace tolvarrules_54_0 {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::Not;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(FehlerLookup, TextsCarryThePlaceholdersThatTheFormatsFill) {
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {8,
         "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen "
         "eingetragen werden."},
        {34,
         "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen "
         "sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
        {91,
         "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
         "<numberOfIndicesExpected> Indices erwartet."},
        {97, "Das Feld '$Feld$' enthält einen ungültigen Wert."},
    };
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(getFormalErrorText(FormalErrorId{id}), text);
    }
    // Scans the texts from 1 to 97 for a placeholder that begins with a capital letter, so a
    // misspelt one is caught even in texts not quoted above.
    for (int id = 1; id <= 97; ++id) {
        EXPECT_THAT(getFormalErrorText(FormalErrorId{id}), Not(ContainsRegex("<[A-Z]")));
    }
}

TEST(FehlerLookup, AKeyHasATextPerIdOrOneForAll) {
    EXPECT_THAT(getFormalErrorTextForKey("ungueltigeIBAN", FeldtypFehlerId{604}), EndsWith("abweichenden Prüfziffer."));
    // This key has a single text, so even the unrelated number 7 finds it. Only Valid still yields
    // an empty text.
    for (const int id : {501, 7}) {
        EXPECT_EQ(getFormalErrorTextForKey("ungueltigeEmail", FeldtypFehlerId{id}),
                  "Feld '$<fieldName>$': ungültige E-Mail-Adresse.");
    }
    EXPECT_EQ(getFormalErrorTextForKey("ungueltigeEmail", FeldtypFehlerId::Valid), "");
}

TEST(FehlerLookup, UnknownIdsAndKeysThrow) {
    // 98 is the first number past the catalogue. The trailing line break belongs to the message.
    EXPECT_THAT([] { getFormalErrorText(FormalErrorId{98}); },
                ThrowsMessage<std::runtime_error>(StrEq("Unbekannte fehlerId '98'\n")));
    EXPECT_THAT([] { getFormalErrorTextForKey("ungueltigeIBAN", FeldtypFehlerId{605}); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n")));
    EXPECT_THROW(getFormalErrorTextForKey("unbekannt", FeldtypFehlerId::IbanFormat), std::runtime_error);
}

TEST(FehlerLookup, UtilLookupDropsOnlyALeadingFieldName) {
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlertextZuErrorKey("ungueltigeBIC", FeldtypFehlerId::BicFormat),
              "Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig.");
    // These texts stay whole. That of testIDNummer does start with the field, but as the subject
    // of its sentence, so removing it would leave a fragment.
    for (const char* key : {"ungueltigesDatumMMJJ", "testIDNummer"}) {
        EXPECT_EQ(lookup.getFehlertextZuErrorKey(key, FeldtypFehlerId{705}),
                  getFormalErrorTextForKey(key, FeldtypFehlerId{705}));
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
