// The variables that tell which tax case a print is of.

#include <algorithm>
#include <array>

#include "comp/veskqov2/data/Empfaenger.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/PrintKeys.h"
#include "comp/veskqov2/print/fixations/BaseFixation2.h"
#include "host/api/IDefdatenHost.h"
#include "host/api/IProcessingParameters.h"
#include "util/text/Conversions.h"

namespace vesk::print2::businesslogic {
namespace {

using qov2::logError;

// This variable may hold a name or, when no name can be found, the bare recipient number.
constexpr std::string_view kFinanzamtname = "export.meta.finanzamtname";
// The whole description goes here. The sentence-wise print adds a running number to this name, as
// in "export.block103031.beschreibung.1".
constexpr std::string_view kBeschreibung = "export.block103031.beschreibung";

/// The document types whose description is printed sentence by sentence.
constexpr std::array<std::string_view, 3> kSatzweiseDokumentTypen = {keys::kDokumentTypFzd, "FZDoMStB", "KEeU"};

struct Zeitraum {
    int code;
    std::string_view text;
};

constexpr std::string_view kKalenderjahr = "Kalenderjahr";

// The codes have gaps, so an entry is found by searching for its code and not by its position.
constexpr Zeitraum kZeitraeume[] = {
    {1, "Januar"},
    {2, "Februar"},
    {3, "März"},
    {4, "April"},
    {5, "Mai"},
    {6, "Juni"},
    {7, "Juli"},
    {8, "August"},
    {9, "September"},
    {10, "Oktober"},
    {11, "November"},
    {12, "Dezember"},
    {19, kKalenderjahr},
    {41, "1. Kalendervierteljahr"},
    {42, "2. Kalendervierteljahr"},
    {43, "3. Kalendervierteljahr"},
    {44, "4. Kalendervierteljahr"},
};

// An empty period means the whole year and gives the same text as code 19. A code that is not in
// the table is logged and gives an empty text. The returned views refer to string literals, so
// they stay valid after the call.
std::string_view getZeitraumText(std::string_view zeitraum) {
    if (zeitraum.empty()) {
        return kKalenderjahr;
    }
    const auto* found = std::ranges::find(kZeitraeume, util::fromString<int>(zeitraum), &Zeitraum::code);
    if (found == std::end(kZeitraeume)) {
        logError("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", zeitraum, " - wird ignoriert");
        return {};
    }
    return found->text;
}

/// Each sentence keeps its full stop; what follows the last one is a part too, even when it is empty.
void exportSentences(std::string_view text, SimplyTypedMap& exports) {
    // The blank belongs to the separator, so a full stop at the very end of the text does not
    // split it. "A. B." gives part 1 "A." and part 2 "B.", while "A. " gives "A." and an empty
    // part 2.
    constexpr std::string_view kSentenceEnd = ". ";
    for (int number = 1;; ++number) {
        const std::string name = std::string(kBeschreibung) + '.' + std::to_string(number);
        const std::size_t end = text.find(kSentenceEnd);
        if (end == std::string_view::npos) {
            exports.setStringVariable(name, text);
            return;
        }
        // Taking one character past the position found keeps the full stop. The next step then
        // drops the blank as well, so the following part starts with its first word.
        exports.setStringVariable(name, text.substr(0, end + 1));
        text.remove_prefix(end + kSentenceEnd.size());
    }
}

}  // namespace

// Without a tax case, or with a data block of another type, the variable is not set. Past these
// two checks it is set in every case, to the office's name or to the recipient's text.
void BaseFixation2::exportFinanzamtname(const iface::IPrintDaten* daten, SimplyTypedMap& exports) {
    if (daten == nullptr) {
        logError("Steuerfall ist nicht gesetzt!");
        return;
    }
    // The cast is done on a pointer, so a block of another type gives null here and not an
    // exception.
    const auto* block = dynamic_cast<const qov2::QOVDaten*>(&daten->getNutzdatenblock());
    if (block == nullptr) {
        logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }

    const qov2::Empfaenger empfaenger(*block);
    const iface::IDefdatenHost* defdaten = daten->getDefdaten();
    iface::FinanzamtAngaben amt;
    // The order of the conditions matters: the host is asked only for a recipient that is a tax
    // office, and only when there is a host. A result of 0 means that the name was found.
    if (empfaenger.isFinanzamt() && defdaten != nullptr &&
        defdaten->getFinanzamtName(std::string(empfaenger.text), amt, /*mitAnschrift=*/false) == 0) {
        // The second part of the name is optional. Without it no blank is added, so the name does
        // not end in one.
        exports.setStringVariable(kFinanzamtname, amt.name2.empty() ? amt.name1 : amt.name1 + ' ' + amt.name2);
        return;
    }
    // This is also reached when the recipient is not a tax office or no host is available, not
    // just when the lookup fails.
    logError("Kann Namen fuer Finanzamt mit Nr=", empfaenger.text, " nicht ermitteln - vermerke Nummer");
    exports.setStringVariable(kFinanzamtname, empfaenger.text);
}

// Returns false and leaves the variable under `key` unset when there is no host or the conversion
// fails, so the caller has to decide what to print then.
bool BaseFixation2::exportSteuernummer(const iface::IDefdatenHost* defdaten, const std::string& steuernummer,
                                       const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                       std::string_view key) {
    std::string laenderformat;
    if (defdaten == nullptr || defdaten->getLaenderSteuernummer(steuernummer, laenderformat) != 0) {
        logError("Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exports.setStringVariable(key, parameters.getString("prefix.steuernummer") + laenderformat);
    return true;
}

// Puts the period's text before the year: "41" and "2024" give "1. Kalendervierteljahr 2024", an
// empty period gives "Kalenderjahr 2024". An unknown period is not reported to the caller; the
// result is true in every case.
bool BaseFixation2::exportZeitraum(SimplyTypedMap& exports, std::string_view key, std::string_view jahr,
                                   std::string_view zeitraum) {
    exports.setStringVariable(key, std::string(getZeitraumText(zeitraum)).append(" ").append(jahr));
    return true;
}

// The parts are joined without separators, in the order year, transfer name part, tax number,
// ending. Only the ending tells a preview from the final print.
void BaseFixation2::exportOutputFilename(const iface::IProcessingParameters& processing, std::string_view jahr,
                                         std::string_view steuernummer, SimplyTypedMap& exports) {
    std::string name(jahr);
    name += processing.getTransferDaten().getDateinamensteil();
    name += steuernummer;
    name += processing.isVorschau() ? "_Preview.pdf" : ".pdf";
    exports.setStringVariable("veskprint.output.filename", name);
}

// `names` holds the names of parameters, not texts; the texts are looked up in `parameters`.
// `ersteVariante` picks the first or second name of a pair, both for the description and for its
// replacement.
void BaseFixation2::exportDokumentTexte(bool mitBeschreibung, bool ersteVariante, const DokumentTextParameter& names,
                                        const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    if (!mitBeschreibung) {
        exports.setStringVariable(kBeschreibung,
                                  parameters.getString(ersteVariante ? names.ersatztext1 : names.ersatztext2));
        exports.setStringVariable("export.block1030.unterschriftlinie", parameters.getString(names.unterschriftlinie));
        return;
    }

    const std::string beschreibung = parameters.getString(ersteVariante ? names.beschreibung1 : names.beschreibung2);
    // The document type is read from the exports, so it must have been set there before this
    // method is called.
    if (std::ranges::count(kSatzweiseDokumentTypen, exports.getString(keys::kDokumentTyp)) != 0) {
        exportSentences(beschreibung, exports);
        // The text is now in the numbered variables, so the unnumbered one gets a dash in its
        // place.
        exports.setStringVariable(kBeschreibung, "-");
    } else {
        exports.setStringVariable(kBeschreibung, beschreibung);
    }
}

}  // namespace vesk::print2::businesslogic
