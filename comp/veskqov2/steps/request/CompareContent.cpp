#include "comp/veskqov2/steps/request/CompareContent.h"

#include "comp/veskqov2/logging/Log.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {

int CompareContent::compare(const StepContext& /*context*/, const QOVDaten& first, const QOVDaten& other) const {
    const std::string& firstText = (first.*getter_)();
    const std::string& otherText = (other.*getter_)();
    if (firstText == otherText) {
        return util::VESK_OK;
    }
    logError("Die angegebenen Werte \"", firstText, "\" und: \"", otherText, "\" in ", name_,
             " sind nicht einheitlich");
    return resultCode_;
}

}  // namespace vesk::qov2
