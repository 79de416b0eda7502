#include "comp/veskqov2/services/PluginInfo.h"

#include <optional>

namespace vesk::qov2 {

iface::PluginInfo makePluginInfo(const rt::ITRValidator& validator) {
    iface::PluginInfo info;
    const auto add = [&](const char* entry, rt::MetaKey<std::string> key) {
        if (const std::optional<std::string> text = rt::findInfo(validator, key); text && !text->empty()) {
            info.try_emplace(entry, *text);
        }
    };
    add("Label-Information", rt::KEY_Version);
    add("Branch-Information", rt::KEY_BranchUrsprung);
    add("Datenart", rt::KEY_Datenart);
    if (const std::optional<bool> vzBasiert = rt::findInfo(validator, rt::KEY_VZbasiert)) {
        if (*vzBasiert) {
            add("Veranlagungszeitraum", rt::KEY_VZ);
        } else {
            add("Version", rt::KEY_AppVersion);
        }
    }
    info.try_emplace("QOV Runtime-Version", "54_0");
    return info;
}

std::string makeDruckvorlageInformation(const std::string& fileName, const std::string& version) {
    return fileName + '*' + version;
}

}  // namespace vesk::qov2
