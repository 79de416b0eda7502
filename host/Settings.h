#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/Namespaces.h"
#include "host/api/IEinstellungen.h"
#include "host/api/Visibility.h"

namespace vesk::host {

/// The values of the settings that IEinstellungen.h names; at first all are empty or false. Any number of threads may
/// read while none writes.
class VESK_API Settings final : public iface::IEinstellungen {
public:
    Settings();

    /// Throws `std::invalid_argument` for an unknown key, and for a switch whose value is no truth value.
    void set(std::string_view key, std::string_view value);

    int getString(std::string_view key, std::string& value) const override;
    int getBool(std::string_view key, bool& value) const override;

private:
    std::map<std::string_view, std::string> texts_;
    std::map<std::string_view, bool> switches_;
};

}  // namespace vesk::host
