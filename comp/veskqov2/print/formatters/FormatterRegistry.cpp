/*
 * Maps the name of a field format to the formatter that handles it. The table is filled once, in
 * the constructor, and getFormatter only reads it afterwards. Several names can share one
 * formatter object, since formatters keep nothing between calls.
 */
#include "comp/veskqov2/print/formatters/FormatterRegistry.h"

#include <memory>

#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/formatters/DatumFormatter.h"
#include "comp/veskqov2/print/formatters/EnumerationFormatter.h"
#include "comp/veskqov2/print/formatters/JaFormatter.h"
#include "comp/veskqov2/print/formatters/VordefiniertFormatter.h"
#include "comp/veskqov2/print/formatters/ZahlFormatter.h"

namespace vesk::print2::businesslogic::formatter {

const FormatterRegistry& FormatterRegistry::instance() {
    // C++ initialises a local static once, even when several threads make the first call together;
    // the others wait until it is built.
    static const FormatterRegistry registry;
    return registry;
}

FormatterRegistry::FormatterRegistry() : default_(std::make_shared<StringFormatter>()) {
    // One object serves all predefined types. It tells them apart by the type stored in the field,
    // not by the name under which it was found here.
    const auto vordefiniert = std::make_shared<VordefiniertFormatter>();
    // The keys are views and do not own their characters. String literals live long enough; a name
    // put together at run time would not.
    formatters_ = {
        {"String", default_},
        {"Zahl", std::make_shared<ZahlFormatter>()},
        {"Datum", std::make_shared<DatumFormatter>()},
        {"DatumBereich", std::make_shared<DatumBereichFormatter>()},
        {"GeldBetragMitCent", std::make_shared<GeldMitCentFormatter>()},
        {"GeldBetragOhneCent", std::make_shared<GeldOhneCentFormatter>()},
        {"Ja", std::make_shared<JaFormatter>()},
        {"JaNein", std::make_shared<JaNeinFormatter>()},
        {"EMail", vordefiniert},
        {"IDNr", vordefiniert},
        {"EinheitswertAktenzeichen", vordefiniert},
        {"IBAN", vordefiniert},
        {"BIC", vordefiniert},
        {"Steuernummer", vordefiniert},
        {"Bundesfinanzamtsnummer", vordefiniert},
        {"Länderkürzel", vordefiniert},
        {"Laenderkuerzel", vordefiniert},
        {"UStIdNr", vordefiniert},
        {"DATUM_MMJJ", vordefiniert},
        {"DATUM_TTMMJJ", vordefiniert},
        {"Enumeration", std::make_shared<EnumerationFormatter>()},
        {"NichtAbgeschlosseneEnumeration", default_},
        {"Bundessteuernummer", default_},
        {"WirtschaftsIdentifikationsnummer", default_},
    };
}

// The caller gets a reference to an object that the registry keeps, and there is a usable
// formatter for any name.
const Formatter& FormatterRegistry::getFormatter(std::string_view feldformat) const {
    if (const auto found = formatters_.find(feldformat); found != formatters_.end()) {
        return *found->second;
    }
    qov2::logError("Unbekanntes Feldformat: ", feldformat, ". Es wird das Feldformat 'String' verwendet.");
    return *default_;
}

}  // namespace vesk::print2::businesslogic::formatter
