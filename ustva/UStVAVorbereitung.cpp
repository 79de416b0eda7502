/*
 * Prepares the variables from which the print template of a VAT return is filled. Plugin name and
 * version go to the global scope; everything else goes to the exports, mostly through the shared
 * BaseFixation2. The tax case is searched for the kind of return it contains, and the year, period
 * and tax number found there feed the later exports. Without a data set service nothing is set,
 * and without print data just the globals are.
 */
#include "ustva/UStVAVorbereitung.h"

#include <string>
#include <string_view>
#include <utility>

#include "comp/veskqov2/data/QOVIdentifier.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/PrintKeys.h"
#include "comp/veskqov2/print/fixations/BaseFixation2.h"
#include "util/Version.h"

namespace vesk::ustva {
namespace {

namespace keys = print2::keys;
using print2::SimplyTypedMap;
using print2::businesslogic::AbsenderPfade;
using print2::businesslogic::BaseFixation2;
using print2::businesslogic::DatenlieferantPfade;

// Goes into the print variables; the services are registered under a different text, "UStVA_2024".
constexpr std::string_view kModuleName = "pvoxUStVA_2024";

// Two kinds share the code 57, so the code alone does not tell them apart.
struct Anmeldungsart {
    std::string_view element;
    /// The template chooses its heading by it.
    std::string_view code;
};

/// In the order of precedence.
constexpr Anmeldungsart kAnmeldungsarten[] = {
    {.element = "Umsatzsteuervoranmeldung", .code = "58"},
    {.element = "Dauerfristverlaengerung", .code = "57"},
    {.element = "Umsatzsteuersondervorauszahlung", .code = "57"},
};

struct Anmeldung {
    // A view is enough here, since it points into the constant table; the other fields own their
    // text.
    std::string_view code = {};
    std::string jahr = {};
    std::string zeitraum = {};
    std::string steuernummer = {};
};

/// The start of the paths of the fields in an element of the tax case.
std::string getSteuerfallPrefix(std::string_view element) {
    // Ends in a slash so that callers can append the field name directly.
    return "/Anmeldungssteuern/Steuerfall/" + std::string(element) + '/';
}

/// That of the first kind which has a year; all empty when none has.
Anmeldung readAnmeldung(const iface::IPrintDaten& daten) {
    for (const Anmeldungsart& art : kAnmeldungsarten) {
        const std::string prefix = getSteuerfallPrefix(art.element);
        // Captures the prefix by reference and is therefore used within this pass of the loop
        // only.
        const auto read = [&](const char* feld) {
            return daten.getWert(qov2::QOVIdentifier(prefix + feld, {1, 1, 1, 1}));
        };
        // The year decides whether a kind is present; period and tax number may be empty. If the
        // first kind has no year and Dauerfristverlaengerung has "2024", the result is code 57
        // with that year. If both have one, the first wins with 58 and the second is never read.
        if (std::string jahr = read("Jahr"); !jahr.empty()) {
            return {.code = art.code,
                    .jahr = std::move(jahr),
                    .zeitraum = read("Zeitraum"),
                    .steuernummer = read("Steuernummer")};
        }
    }
    qov2::logError("Weder UStVA, UStDfV noch UStSV");
    // Printing is not stopped: the caller goes on with empty values.
    return {};
}

DatenlieferantPfade makeDatenlieferantPfade() {
    // The data supplier stands beside the tax case, not inside it, so getSteuerfallPrefix does not
    // fit.
    const std::string prefix = "/Anmeldungssteuern/DatenLieferant/";
    return {
        .name = prefix + "Name",
        .strasse = prefix + "Strasse",
        .plz = prefix + "PLZ",
        .ort = prefix + "Ort",
        .telefon = prefix + "Telefon",
        .email = prefix + "Email",
    };
}

// Serves entrepreneur and adviser alike, whose elements use the same field names. The street is
// called "Str" here but "Strasse" for the data supplier.
AbsenderPfade makeAbsenderPfade(std::string_view element) {
    const std::string prefix = getSteuerfallPrefix(element);
    return {
        .bezeichnung = prefix + "Bezeichnung",
        .vorname = prefix + "Vorname",
        .name = prefix + "Name",
        .strasse = prefix + "Str",
        .hausnummer = prefix + "Hausnummer",
        .hausnummerZusatz = prefix + "HNrZusatz",
        .plz = prefix + "PLZ",
        .ort = prefix + "Ort",
        .land = prefix + "Land",
        .auslandsPlz = prefix + "AuslandsPLZ",
        .postfach = prefix + "Postfach",
        .postfachPlz = prefix + "PostfachPLZ",
        .postfachOrt = prefix + "PostfachOrt",
        .grosskundenPlz = prefix + "GKPLZ",
        .telefon = prefix + "Telefon",
        .email = prefix + "Email",
    };
}

/// The blocks are numbered without a gap: the adviser takes the place of a missing entrepreneur.
void exportSenders(BaseFixation2& base, print2::FormatState& state, const SimplyTypedMap& parameters,
                   SimplyTypedMap& exports) {
    base.exportDatenlieferant(state, parameters, exports, 1,
                              parameters.getString("absender.datenlieferant.ueberschrift"), makeDatenlieferantPfade());
    // Has to run before the adviser's export, because its answer settles the number there: 3 after
    // an entrepreneur, otherwise 2.
    const bool hasUnternehmer =
        base.exportAbsender(state, parameters, exports, 2, parameters.getString("absender.unternehmer.ueberschrift"),
                            makeAbsenderPfade("Unternehmer"));
    base.exportAbsender(state, parameters, exports, hasUnternehmer ? 3 : 2,
                        parameters.getString("absender.berater.ueberschrift"), makeAbsenderPfade("Berater"));
}

}  // namespace

void UStVAVorbereitung::exportVariables(print2::FormatState& state, print2::BaseIntrusivePtr<print2::BaseObject> handle,
                                        const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    const auto service = getDataSetService(state);
    if (!service) {
        return;
    }
    // Done ahead of the check for print data, so that name and version are available even when
    // that check ends the method. A missing global scope is skipped without an error.
    if (const auto globals = getVariables(state, print2::variable_scope_t::Global)) {
        globals->setStringVariable(keys::kPluginName, kModuleName);
        globals->setStringVariable(keys::kPluginVersion, util::getProductVersion().toString());
    }
    const iface::IPrintDaten* daten = service->getPrintDaten();
    if (daten == nullptr) {
        qov2::logError("Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!");
        return;
    }

    BaseFixation2 base;
    // The handle is moved away here and must not be used further down.
    base.exportVariables(state, std::move(handle), parameters, exports);
    base.exportSteuernamen(*service, parameters, exports);
    base.exportFinanzamtname(daten, exports);
    exportSenders(base, state, parameters, exports);

    const Anmeldung anmeldung = readAnmeldung(*daten);
    // Both variables receive the same code, which is empty if no kind had a year.
    exports.setStringVariable(keys::kUnterfallart, anmeldung.code);
    exports.setStringVariable(keys::kAnmeldetyp, anmeldung.code);
    base.exportZeitraum(exports, keys::kAnmeldungszeitraum, anmeldung.jahr, anmeldung.zeitraum);
    base.exportSteuernummer(daten->getDefdaten(), anmeldung.steuernummer, parameters, exports, keys::kSteuernummer);
    // Uses the year and tax number exactly as read from the payload, not the values exported
    // above.
    base.exportOutputFilename(daten->getProcessingParameters(), anmeldung.jahr, anmeldung.steuernummer, exports);
}

}  // namespace vesk::ustva
