// The operations of a field that check a single value or depend on the display settings.

#include <algorithm>
#include <stdexcept>

#include "runtime/fieldtypes/FeldtypName.h"
#include "runtime/format/definitions/FormatDefinitionDatum.h"
#include "runtime/format/definitions/FormatDefinitionDatumBereich.h"
#include "runtime/format/definitions/FormatDefinitionString.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/format/display/DarstellungsInformation.h"
#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/interfaces/data/ErgebnisFacade.h"
#include "runtime/interfaces/data/LoggerImpl.h"
#include "runtime/interfaces/data/RtExternalIdentifier.h"
#include "runtime/interfaces/data/ValidationLogger.h"
#include "runtime/meta/MetaDatenartVZApp.h"
#include "runtime/meta/MetaExceptions.h"
#include "runtime/meta/MetaFeld.h"
#include "runtime/values/Utf8.h"
#include "runtime/values/ValidType.h"

namespace tolvarrules_54_0 {
namespace {

/// The types that cannot be checked without the host's tax-number data.
constexpr std::string_view kTypesNeedingDefdaten[] = {FeldtypName::kSteuernummer, FeldtypName::kLaenderkuerzel,
                                                      FeldtypName::kBundesfinanzamtsnummer,
                                                      FeldtypName::kBundessteuernummer};

// For these types the display settings can change the length. For the others `getLaenge` gives the
// plain value of the key.
bool hasDisplayLaenge(FormatTyp typ) {
    return typ == FormatTyp::Ja || typ == FormatTyp::JaNein || typ == FormatTyp::Datum ||
           typ == FormatTyp::DatumBereich;
}

/// The length of a flag's display text, or `unsetLaenge` when the settings have none.
std::int32_t flagLaenge(const std::string& displayText, std::size_t unsetLaenge) {
    // A text equal to `kNull` counts as not set, which is different from a text of length 0.
    const bool isSet = displayText != DarstellungsInformation::kNull;
    return static_cast<std::int32_t>(isSet ? utf8Length(displayText) : unsetLaenge);
}

}  // namespace

std::string MetaFeld::convert(const std::string& wert, const DarstellungsInformation* darstellung, bool toDisplay,
                              const IDefdatenSteuernummer* defdaten) const {
    const auto* text = dynamic_cast<const FormatDefinitionString*>(&getFormat());
    // Such a format hands the value back unchanged in both directions, without a check and without
    // regard to the settings.
    if (text != nullptr && text->isOhnePruefung()) {
        return wert;
    }
    const Darstellung display = makeDarstellung(darstellung);
    // The check comes first, in the form that the value has: the conversions rely on a valid value.
    const RtExternalIdentifier identifier(getName(), 1, 1, kNoUsb);
    // On the way to the display the value is still in its stored form, so the default settings
    // apply to the check. On the way back it is already in display form and must be read with the
    // caller's settings.
    if (const auto error = pruefeWert(wert, identifier, toDisplay ? makeDarstellung(nullptr) : display, defdaten)) {
        throw FormalUngueltigException("Der Wert '" + wert +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *error);
    }
    return getFormat().convert(wert, display, toDisplay, defdaten);
}

boost::any MetaFeld::getLaenge(std::string_view key, const MetaParameter& parameter) const {
    if (parameter.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    // This comes before the type test below, so for a type without a display length a parameter of
    // the wrong type is ignored, not reported.
    if (parameter.empty() || !hasDisplayLaenge(getFormat().getFormatTyp())) {
        return getWert(key);
    }
    const auto* settings = boost::any_cast<DarstellungsInformation>(&parameter.front());
    if (settings == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
    return displayLaenge(*settings, key);
}

std::int32_t MetaFeld::displayLaenge(const DarstellungsInformation& settings, std::string_view key) const {
    const Darstellung display = makeDarstellung(&settings);
    const bool longest = key == KEY_MaxLaenge;
    // The length of a date depends on its pattern and the settings together, so `Darstellung`
    // works it out; a range also needs its separator.
    if (const auto* range = dynamic_cast<const FormatDefinitionDatumBereich*>(&getFormat())) {
        return longest ? display.getMaxDisplayDateRangeLength(range->getPattern(), range->getTrenner())
                       : display.getMinDisplayDateRangeLength(range->getPattern(), range->getTrenner());
    }
    if (const auto* date = dynamic_cast<const FormatDefinitionDatum*>(&getFormat())) {
        return longest ? display.getMaxDisplayDateLength(date->getPattern())
                       : display.getMinDisplayDateLength(date->getPattern());
    }
    // This type has a single display text, so a set text such as "Ja" gives 2 for both keys.
    // Without one, the field's own length for the requested key applies.
    if (getFormat().getFormatTyp() == FormatTyp::Ja) {
        return flagLaenge(display.getWertWahr(), getProperty(*this, longest ? KEY_MaxLaenge : KEY_MinLaenge));
    }
    // Each text falls back on its own default. With "ja" set for true and none for false, whose
    // default is "nein", the lengths are 2 and 4, so the maximum is 4 and the minimum 2. Reading
    // through `*this` instead of `properties_` lets the format supply the defaults.
    const std::int32_t wahr = flagLaenge(display.getWertWahr(), utf8Length(getProperty(*this, KEY_WertWahr)));
    const std::int32_t falsch = flagLaenge(display.getWertFalsch(), utf8Length(getProperty(*this, KEY_WertFalsch)));
    return longest ? std::max(wahr, falsch) : std::min(wahr, falsch);
}

Darstellung MetaFeld::makeDarstellung(const DarstellungsInformation* settings) const {
    // Null settings stand for the defaults; the decimal separator and the year come from the data
    // kind in either case.
    return {getProperty(properties_, KEY_DezimalTrenner), settings != nullptr ? *settings : DarstellungsInformation(),
            getVZJahr()};
}

boost::any MetaFeld::validateWert(const MetaParameter& parameter) const {
    if (parameter.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    // `any_cast` matches the exact type: a pointer to non-const, or a string literal as the value,
    // throws `boost::bad_any_cast`. A null pointer counts as missing data.
    const auto* defdaten = parameter.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    const auto& wert = boost::any_cast<const std::string&>(parameter[0]);
    // Missing data is answered before any check, so even a malformed value gives `Satisfied` here.
    // The result then holds a `ValidType` and not a `bool`, which callers must tell apart.
    if (defdaten == nullptr &&
        std::ranges::find(kTypesNeedingDefdaten, getFeldtyp()) != std::end(kTypesNeedingDefdaten)) {
        return ValidType::Satisfied;
    }
    // A returned message means failure. Its text is dropped in favour of one that names the
    // field's path.
    if (pruefeWert(wert, RtExternalIdentifier(pfadName_, 1, 1, 1), makeDarstellung(nullptr), defdaten)) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfadName_ + "' nicht gueltig.");
    }
    return true;
}

std::optional<std::string> MetaFeld::pruefeWert(const std::string& wert, const IIdentifier& identifier,
                                                const Darstellung& darstellung,
                                                const IDefdatenSteuernummer* defdaten) const {
    // The results, the data and the loggers live only for this call, so checks on several threads
    // do not share a result list.
    LoggerImpl silentLogger;
    ValidationLogger logger(silentLogger);
    const DatenImpl daten;
    ErgebnisFacade ergebnis;
    const FeldValidierungsKontext kontext(wert, identifier, ergebnis, /*meldungUnterdrueckt=*/false, darstellung,
                                          defdaten, logger, daten);
    // Only `Invalid` is a failure; any other result passes.
    if (getFormat().validate(kontext, datenart_.getMetaDataValidierung()) != FormalResult::Invalid) {
        return std::nullopt;
    }
    // Only the first recorded result is reported. An invalid value must have left at least one, or
    // `at` throws.
    return ergebnis.getErgebnisse().at(0).text;
}

}  // namespace tolvarrules_54_0
