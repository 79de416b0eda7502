/*
 * Compares the leading digits of the tax number in a configured field with the tax office the
 * block is addressed to. A mismatch is logged and handed to the collector, and later steps still
 * run.
 */
#include "comp/veskqov2/steps/block/CheckStNr.h"

#include "comp/veskqov2/data/Empfaenger.h"
#include "comp/veskqov2/logging/Log.h"
#include "util/ResultCode.h"
#include "util/text/StringUtils.h"

namespace vesk::qov2 {
namespace {

constexpr int kErrorNumber = 80;
constexpr std::size_t kOfficeDigits = 4;

}  // namespace

int CheckStNr::run(const iface::IProcessingParameters& /*parameters*/, QOVDaten& block, const StepContext& /*context*/,
                   iface::IResultCollector& results) {
    const std::string wert = block.getWert(&feld_);
    // The view points into wert, which must therefore stay a named local.
    const std::string_view steuernummer = util::trimView(wert);
    if (steuernummer.empty()) {
        return util::VESK_OK;
    }
    const Empfaenger empfaenger(block);
    // With the recipient "1234", a number starting "1234" passes and one starting "1235" is an
    // error. A number shorter than four characters is compared whole, so "12" is an error too.
    if (!empfaenger.isFinanzamt() || steuernummer.substr(0, kOfficeDigits) == empfaenger.text) {
        return util::VESK_OK;
    }
    logError("Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
    results.addError(block.getNutzdatenTicket(), kErrorNumber,
                     "Die Steuernummer gehört nicht zum Empfaengerfinanzamt im Nutzdatenheader.");
    return util::VESK_GLOBAL_PRUEF_FEHLER;
}

}  // namespace vesk::qov2
