/*
 * Takes apart the field for Kennzahl 09, which holds either a bare manufacturer id or six parts
 * separated by '*'. The parts about adviser and client are spread over fields of their own in the
 * block, and the id is then compared with the one in the transfer data. Filling comes before
 * comparing, so the new fields stay in the block even when the ids differ.
 */
#include "comp/veskqov2/steps/enrichment/AnreichernKennzahl09.h"

#include <string>
#include <string_view>
#include <vector>

#include "comp/veskqov2/logging/Log.h"
#include "util/ResultCode.h"
#include "util/text/StringUtils.h"

namespace vesk::qov2 {
namespace {

constexpr int kErrorNumber = 89;
constexpr std::size_t kHerstellerIdLength = 5;

// The order is that of the parts in the text, and kPartCount must stay last, as its value 6 is the
// number of parts expected.
enum Part : std::size_t { kHerstellerId, kBeraterName, kBezeichnung, kVorwahl, kRufnummer, kMandantName, kPartCount };

// The paths passed in add two levels to the two given here, in line with the four indices.
QOVIdentifier steuerfallFeld(const char* path) {
    return {std::string("/Anmeldungssteuern/Steuerfall/") + path, {1, 1, 1, 1}};
}

void fillIfAbsent(QOVDaten& block, const char* path, const std::string& wert) {
    if (!wert.empty()) {
        block.insertWert(steuerfallFeld(path), wert);
    }
}

// Unlike fillIfAbsent, this looks at the value itself, so a field that is present but empty is
// filled as well, and an existing name is kept.
void fillIfEmpty(QOVDaten& block, const char* path, const std::string& wert) {
    if (const QOVIdentifier feld = steuerfallFeld(path); !wert.empty() && block.getWert(&feld).empty()) {
        block.addWert(feld, wert);
    }
}

void unpack(const std::vector<std::string>& parts, QOVDaten& block) {
    fillIfAbsent(block, "Berater/Name", parts[kBeraterName]);
    fillIfAbsent(block, "Berater/Bezeichnung", parts[kBezeichnung]);
    // Area code and number are joined without a separator: "030" and "1234" become "0301234".
    fillIfAbsent(block, "Berater/Telefon", parts[kVorwahl] + parts[kRufnummer]);
    fillIfEmpty(block, "Mandant/Name", parts[kMandantName]);
}

}  // namespace

int AnreichernKennzahl09::run(const iface::IProcessingParameters& parameters, QOVDaten& block,
                              const StepContext& /*context*/, iface::IResultCollector& results) {
    if (!block.hasWert(feld_)) {
        logDebug(
            "Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits in TolvarRules "
            "geprueft worden ist");
        return util::VESK_OK;
    }
    const std::string wert = block.getWert(&feld_);
    std::string herstellerId = wert;
    // A value of exactly five characters is taken as the bare id and never split.
    if (wert.size() != kHerstellerIdLength) {
        const std::vector<std::string> parts = util::split(wert, "*");
        // "12345*N*B*030*1234*M" has six parts and is unpacked. With five parts the step logs and
        // ends with VESK_OK; with seven it logs, unpacks nothing and still compares the first
        // part.
        if (parts.size() == kPartCount) {
            unpack(parts, block);
        } else {
            logError("Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
        }
        // The formal check refuses too few parts, but not too many: then the id must still be compared.
        if (parts.size() < kPartCount) {
            return util::VESK_OK;
        }
        herstellerId = parts[kHerstellerId];
    }
    if (herstellerId != parameters.getTransferDaten().getHerstellerId()) {
        results.addError(block.getNutzdatenTicket(), kErrorNumber,
                         "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) "
                         "unterscheiden sich.");
        return util::VESK_GLOBAL_PRUEF_FEHLER;
    }
    return util::VESK_OK;
}

}  // namespace vesk::qov2
