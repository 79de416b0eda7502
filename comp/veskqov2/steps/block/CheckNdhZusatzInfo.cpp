/*
 * Searches the additional header texts of a block for a forbidden beginning and stops at the first
 * hit, which is logged but not handed to the collector.
 */
#include "comp/veskqov2/steps/block/CheckNdhZusatzInfo.h"

#include "comp/veskqov2/logging/Log.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {

int CheckNdhZusatzInfo::run(const iface::IProcessingParameters& /*parameters*/, QOVDaten& block,
                            const StepContext& /*context*/, iface::IResultCollector& /*results*/) {
    for (const std::string& info : block.getZusatzInfos()) {
        // Only the very first characters count: "#!x" is refused, "x#!" passes.
        if (info.starts_with("#!")) {
            logError(
                "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\".");
            return util::VESK_IO_PARSE_FEHLER;
        }
    }
    return util::VESK_OK;
}

}  // namespace vesk::qov2
