#pragma once

#include <memory>
#include <utility>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/Services.h"

namespace vesk::qov2 {

/// The base of a service with one of the host's interfaces. Owns the host context, which may be null.
template <typename Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(std::unique_ptr<iface::IHostContext> context) : context_(std::move(context)) {}

    iface::IHostContext* getContext() override { return context_.get(); }
    const iface::IHostContext* getContext() const override { return context_.get(); }

private:
    std::unique_ptr<iface::IHostContext> context_;
};

}  // namespace vesk::qov2
