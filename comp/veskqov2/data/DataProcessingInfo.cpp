/*
 * Reads typed settings from a list of key and value texts, where each getter looks up its key
 * through a linear search and supplies its own default. They differ on unreadable numbers:
 * getAllowMultipleData lets the conversion throw, while getIntProperty reports it through its
 * flag.
 */
#include "comp/veskqov2/data/DataProcessingInfo.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "util/text/Conversions.h"

namespace vesk::qov2 {

PropertyList makePropertyList(const PropertyList& properties) {
    constexpr const char* kIsBetaVersion = "isBetaVersion";
    PropertyList list = {{kIsBetaVersion, "false"}};
    // An incoming "isBetaVersion" of "true" is dropped, so the key stands in the list just once,
    // at the front.
    std::ranges::copy_if(properties, std::back_inserter(list),
                         [](const auto& property) { return property.first != kIsBetaVersion; });
    return list;
}

unsigned int DataProcessingInfo::getAllowMultipleData() const {
    const std::string* value = find("allowMultipleData");
    return value != nullptr ? util::fromString<unsigned int>(*value) : 1;
}

char DataProcessingInfo::getValidReceiver() const {
    const std::string* value = find("validReceiver");
    // An empty text counts as absent, because front() needs a character.
    return value != nullptr && !value->empty() ? value->front() : 'F';
}

unsigned int DataProcessingInfo::getIntProperty(std::string_view key, bool& found) const {
    const std::string* value = find(key);
    const std::optional<unsigned int> number =
        value != nullptr ? util::tryFromString<unsigned int>(*value) : std::nullopt;
    // Tells a stored "0", which is found, from the 0 that stands for no number.
    found = number.has_value();
    return number.value_or(0);
}

const std::string* DataProcessingInfo::find(std::string_view key) const {
    const auto found = std::ranges::find(properties_, key, &PropertyList::value_type::first);
    return found != properties_.end() ? &found->second : nullptr;
}

}  // namespace vesk::qov2
