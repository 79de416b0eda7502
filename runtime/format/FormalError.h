#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/messages/DefaultFehlerLookup.h"
#include "runtime/messages/ErrorKey.h"

// How a failed formal check becomes a finding. The texts come from `getFormalErrorText`.

namespace tolvarrules_54_0 {

/// Puts the field's location into the text and adds the error to the context's findings, unless they are suppressed.
FormalResult reportFormalError(std::string_view errorKey, std::string_view text,
                               const FeldValidierungsKontext& kontext);

/// Adds a finished text as an error of the check "formalePruefung", unless `suppress` is set.
/// Answers `Tolerated` for the key "testIDNummer" and `Invalid` for every other.
FormalResult addFormalError(IErgebnis& ergebnis, std::string_view errorKey, const IIdentifier& feld,
                            const std::string& text, bool suppress);

/// Replaces every "<fieldName>" by the field's location.
std::string insertFieldName(std::string_view text, const IDaten& daten, const IIdentifier& feld);

/// Replaces every "$Feld.Wert$" by the value, then every "$Feld$" by the field's location between dollar signs.
std::string replaceFieldPlaceholders(std::string_view text, const IDaten& daten, const IIdentifier& feld,
                                     std::string_view wert);
std::string replaceFieldPlaceholders(std::string_view text, const FeldValidierungsKontext& kontext);

/// The decimal text of a number, whatever the locale.
std::string intToText(std::int32_t number);

}  // namespace tolvarrules_54_0
