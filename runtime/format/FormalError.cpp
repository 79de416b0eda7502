/*
 * Turns a failed formal check into a finding and a result code. Reporting through a context first
 * completes the text, then passes it on to be recorded and rated. The placeholder functions only
 * build strings and record nothing; no state is kept here.
 */
#include "runtime/format/FormalError.h"

#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {

FormalResult reportFormalError(std::string_view errorKey, std::string_view text,
                               const FeldValidierungsKontext& kontext) {
    const IIdentifier& feld = kontext.getIdentifier();
    // The location is looked up and inserted even when the finding is suppressed.
    return addFormalError(kontext.getErgebnis(), errorKey, feld, insertFieldName(text, kontext.getDaten(), feld),
                          kontext.isMeldungUnterdrueckt());
}

FormalResult addFormalError(IErgebnis& ergebnis, std::string_view errorKey, const IIdentifier& feld,
                            const std::string& text, bool suppress) {
    if (!suppress) {
        ergebnis.addFehler(ErrorKey::kFormalePruefung, std::string(errorKey), feld, text);
    }
    // The key alone decides, so a suppressed test number is still `Tolerated`.
    return errorKey == ErrorKey::kTestIDNummer ? FormalResult::Tolerated : FormalResult::Invalid;
}

std::string insertFieldName(std::string_view text, const IDaten& daten, const IIdentifier& feld) {
    return RtString::replaceAll(text, "<fieldName>", daten.getPfad(&feld));
}

std::string replaceFieldPlaceholders(std::string_view text, const IDaten& daten, const IIdentifier& feld,
                                     std::string_view wert) {
    const std::string withValue = RtString::replaceAll(text, "$Feld.Wert$", wert);
    // The location goes in last, so its own text is not searched for "$Feld.Wert$". With value 12
    // and location P, "$Feld$: $Feld.Wert$" becomes "$P$: 12".
    return RtString::replaceAll(withValue, "$Feld$", "$" + daten.getPfad(&feld) + "$");
}

std::string replaceFieldPlaceholders(std::string_view text, const FeldValidierungsKontext& kontext) {
    return replaceFieldPlaceholders(text, kontext.getDaten(), kontext.getIdentifier(), kontext.getFeldWert());
}

std::string intToText(std::int32_t number) {
    return std::to_string(number);
}

}  // namespace tolvarrules_54_0
