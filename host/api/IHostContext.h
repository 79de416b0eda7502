#pragma once

namespace vesk::plugin2::iface {

/// The host's own state for one service, opaque to the plugin. The host makes one per service; the service owns it
/// and shows it to the host's factories (Factories.h), so that these know on whose behalf they are called.
class IHostContext {
public:
    virtual ~IHostContext() = default;
};

}  // namespace vesk::plugin2::iface
