/*
 * Prints values of predefined types, choosing the conversion by the type that the field carries.
 * Tax numbers and file numbers are converted by the host, e-mail addresses are decoded here, and
 * other types pass through. Each conversion returns the field's own value when it fails, so a
 * failure never costs the print its content.
 */
#include "comp/veskqov2/print/formatters/VordefiniertFormatter.h"

#include "comp/veskqov2/logging/Log.h"
#include "host/api/IDefdatenHost.h"
#include "util/ResultCode.h"
#include "util/text/PermittedChars.h"
#include "util/text/Punycode.h"
#include "util/text/StringUtils.h"

namespace vesk::print2::businesslogic::formatter {
namespace {

// Null when there are no print data or when these have no host; the callers treat both as a failed
// conversion.
const iface::IDefdatenHost* findDefdaten(const FieldContext& context) {
    return context.printDaten != nullptr ? context.printDaten->getDefdaten() : nullptr;
}

std::string printSteuernummer(const DataField& field, const iface::IDefdatenHost* defdaten) {
    std::string text;
    // The converted text is used only on success. Whatever a failed call left in it is dropped,
    // and the failure is not logged here.
    if (defdaten != nullptr && defdaten->getLaenderSteuernummer(field.getWert(), text) == util::VESK_OK) {
        return text;
    }
    return field.getWert();
}

// Unlike for the tax number, a failed conversion is logged, and so is the absence of a host.
std::string printAktenzeichen(const DataField& field, const iface::IDefdatenHost* defdaten) {
    std::string text;
    if (defdaten != nullptr && defdaten->convertToBescheidEWAz(field.getWert(), text) == util::VESK_OK) {
        return text;
    }
    qov2::logError("VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld ", field.getKennung());
    return field.getWert();
}

std::string printEmailAddress(const DataField& field) {
    const std::string& address = field.getWert();
    std::string decoded;
    if (!util::utf8str::decodeEmailAddress(address, decoded)) {
        qov2::logError("VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"", address, "\" in Feld ",
                       field.getKennung(), " fehlgeschlagen.");
        return address;
    }
    // The check is made on the decoded form, since decoding can bring in characters that the
    // encoded address does not contain. In that case the encoded form is printed, with a warning
    // and not an error.
    if (!util::hasOnlyPermittedChars(decoded, /*useTable=*/true)) {
        qov2::logWarning("VordefiniertFormatter: Die E-Mail-Addresse \"", address, "\" in Feld ", field.getKennung(),
                         " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von "
                         "VDM-ZulZeich beinhaltet.");
        return address;
    }
    return decoded;
}

}  // namespace

std::string VordefiniertFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const DataField& field = context.dataField;
    const std::string& type = field.getVordefinierterTyp();
    if (type.empty()) {
        qov2::logError("Illegales Feldformat für VordefiniertFormatter: ", field.getKennung());
        setKennzahlText(kennzahlText, {});
        return field.getWert();
    }

    const bool isDate = type == "DATUM_MMJJ" || type == "DATUM_TTMMJJ";
    // This is set before the type is examined, so the Kennzahl text keeps the field's own notation
    // even where the print text is converted.
    setKennzahlText(kennzahlText, isDate ? util::removeNonDigits(field.getWert()) : field.getWert());
    if (type == "Steuernummer") {
        return printSteuernummer(field, findDefdaten(context));
    }
    if (type == "EinheitswertAktenzeichen") {
        return printAktenzeichen(field, findDefdaten(context));
    }
    if (type == "EMail") {
        return printEmailAddress(field);
    }
    return field.getWert();
}

}  // namespace vesk::print2::businesslogic::formatter
