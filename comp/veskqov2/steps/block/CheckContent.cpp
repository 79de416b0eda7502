/*
 * Compares one text of a block, fetched through a member pointer, with a list that the constructor
 * has split once for all runs. A mismatch goes to the log and, under the block's ticket, to the
 * collector. The code returned then is not a stopping one, so later steps still run.
 */
#include "comp/veskqov2/steps/block/CheckContent.h"

#include <algorithm>
#include <utility>

#include "comp/veskqov2/logging/Log.h"
#include "util/ResultCode.h"
#include "util/text/Formatting.h"
#include "util/text/StringUtils.h"

namespace vesk::qov2 {

CheckContent::CheckContent(std::string name, QOVDaten::TextGetter getter, std::string_view allowed, int number,
                           std::string message)
    : name_(std::move(name)),
      getter_(getter),
      allowed_(util::split(allowed, ",:;")),
      number_(number),
      message_(std::move(message)) {}

int CheckContent::run(const iface::IProcessingParameters& /*parameters*/, QOVDaten& block,
                      const StepContext& /*context*/, iface::IResultCollector& results) {
    // The match is exact, including letter case: with "A;B" allowed, " A " passes and "a" does
    // not.
    if (std::ranges::find(allowed_, util::trimView((block.*getter_)())) != allowed_.end()) {
        return util::VESK_OK;
    }
    logError('"', name_, "\" ist nicht ", util::formatAlternatives(allowed_));
    results.addError(block.getNutzdatenTicket(), number_, message_);
    return util::VESK_GLOBAL_PRUEF_FEHLER;
}

}  // namespace vesk::qov2
