#pragma once

#include "host/Namespaces.h"
#include "host/api/IEinstellungen.h"
#include "host/api/IHostContext.h"

namespace vesk::host {

/// Ties a service to the settings of its caller, which must outlive it.
class HostContext final : public iface::IHostContext {
public:
    explicit HostContext(const iface::IEinstellungen& settings) : settings_(settings) {}

    const iface::IEinstellungen& getSettings() const { return settings_; }

private:
    const iface::IEinstellungen& settings_;
};

}  // namespace vesk::host
