#include "runtime/messages/UtilFehlerLookup.h"

#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {

std::string UtilFehlerLookup::getFehlertextZuErrorKey(std::string_view errorKey, FeldtypFehlerId id) const {
    std::string text = DefaultFehlerLookup::getFehlertextZuErrorKey(errorKey, id);
    const std::size_t colon = text.find(':');
    if (!text.starts_with("Feld") || colon == std::string::npos) {
        return text;
    }
    return RtString::trimLeft(std::string_view(text).substr(colon + 1), " \t\n\v\f\r");
}

}  // namespace tolvarrules_54_0
