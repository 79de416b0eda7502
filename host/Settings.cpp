/*
 * Holds the settings in two maps, one for texts and one for switches. The constructor enters every
 * key, `set` changes only existing entries, and the getters copy values out through `deliver`. A
 * key that the constructor leaves out can therefore be neither set nor read.
 */
#include "host/Settings.h"

#include <optional>
#include <stdexcept>

#include "util/ResultCode.h"
#include "util/text/Conversions.h"

namespace vesk::host {
namespace {

template <typename Value>
int deliver(const std::map<std::string_view, Value>& values, std::string_view key, Value& value) {
    // An unknown key leaves `value` untouched. So does a key of the other kind: `getString` finds
    // no entry for `kSettingRegelprotokoll`.
    const auto found = values.find(key);
    if (found == values.end()) {
        return util::VESK_GLOBAL_EINSTELLUNG_NAME_UNGUELTIG;
    }
    value = found->second;
    return util::VESK_OK;
}

}  // namespace

Settings::Settings()
    : texts_{{iface::kSettingTestDatum, ""},
             {iface::kSettingDruckvorlage, ""},
             {iface::kSettingAusgenommeneHersteller, ""}},
      switches_{{iface::kSettingRegelprotokoll, false}} {}

void Settings::set(std::string_view key, std::string_view value) {
    if (const auto text = texts_.find(key); text != texts_.end()) {
        text->second = value;
        return;
    }
    const auto found = switches_.find(key);
    if (found == switches_.end()) {
        throw std::invalid_argument("There is no setting '" + std::string(key) + "'");
    }
    // Parsed before anything is stored, so a rejected value leaves the switch as it was.
    const std::optional<bool> on = util::tryFromString<bool>(value);
    if (!on) {
        throw std::invalid_argument("The setting '" + std::string(key) + "' must be true or false");
    }
    found->second = *on;
}

int Settings::getString(std::string_view key, std::string& value) const {
    return deliver(texts_, key, value);
}

int Settings::getBool(std::string_view key, bool& value) const {
    return deliver(switches_, key, value);
}

}  // namespace vesk::host
