#pragma once

#include <string>
#include <string_view>

namespace vesk::plugin2::iface {

/// The rules' "today" as YYYYMMDDhhmmss; for test cases only.
inline constexpr std::string_view kSettingTestDatum = "test.datum";
/// An external print template: its text or its path.
inline constexpr std::string_view kSettingDruckvorlage = "druck.vorlage";
/// A truth value that switches the rule runtime's detail log on.
inline constexpr std::string_view kSettingRegelprotokoll = "regeln.protokoll";
/// The producer ids that are exempt from the release-date rules, separated by commas.
inline constexpr std::string_view kSettingAusgenommeneHersteller = "hersteller.ausgenommen";

/// The host's settings. Asked several times per block, by every thread that runs a service with these settings.
///
/// Both operations answer 0 when they have delivered `value`. A host should deliver the keys above even when they are
/// not set, as the empty text or false: a plugin logs any other answer.
class IEinstellungen {
public:
    virtual ~IEinstellungen() = default;

    virtual int getString(std::string_view key, std::string& value) const = 0;
    virtual int getBool(std::string_view key, bool& value) const = 0;
};

}  // namespace vesk::plugin2::iface
