#pragma once

#include <string_view>
#include <typeinfo>

#include "comp/veskqov2/Namespaces.h"
#include "comp/veskqov2/data/QOVDaten.h"
#include "host/api/IDataProcessingRequest.h"
#include "host/api/IDefdatenHost.h"
#include "host/api/IHostContext.h"
#include "host/api/IResultCollector.h"

// The three kinds of step. A tree of steps is built for one request and run on one thread. Each step answers a result
// code, which StepResults.h gives its meaning; exceptions pass through the tree.

namespace vesk::qov2 {

/// The host's objects that hold for a whole `process` call. Both are borrowed, and either may be null.
struct StepContext {
    /// For the host's factories.
    iface::IHostContext* hostContext = nullptr;
    const iface::IDefdatenHost* defdaten = nullptr;
};

/// A node of the tree.
class IStep {
public:
    virtual ~IStep() = default;

    /// How many steps at and below this one are of the class that `typeid(...).name()` calls `typeName`.
    virtual int countSteps(std::string_view typeName) const { return typeName == typeid(*this).name() ? 1 : 0; }
};

/// Works on the request as a whole.
class IProcessingStep : public IStep {
public:
    virtual int run(iface::IDataProcessingRequest& request, const StepContext& context,
                    iface::IResultCollector& results) = 0;
};

/// Works on one block.
class INutzdatenProcessingStep : public IStep {
public:
    virtual int run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
                    iface::IResultCollector& results) = 0;
};

/// Compares the first block of a request with another.
class INutzdatenComparison : public IStep {
public:
    virtual int compare(const StepContext& context, const QOVDaten& first, const QOVDaten& other) const = 0;
};

}  // namespace vesk::qov2
