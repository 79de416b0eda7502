#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/api/IPrintDaten.h"
#include "host/api/IPrintService.h"

namespace test_support {

namespace iface = vesk::plugin2::iface;

/// A print service that does whatever the test says; at first it renders nothing and succeeds.
struct FakePrintService : iface::IPrintService {
    /// The arguments of one `createPdf`.
    struct Call {
        iface::IPrintDaten& daten;
        vesk::print2::ObjectFactory& factory;
        const iface::PropertyList& properties;
        const std::string& druckvorlage;
        bool severalBlocks;
    };

    std::function<int(const Call&)> print = [](const Call&) { return 0; };
    /// One for each call.
    std::vector<std::string> outputNames;

    int createPdf(iface::IDataProcessingRequest& /*request*/, iface::IPrintDaten& daten,
                  vesk::print2::ObjectFactory& factory, const iface::PropertyList& properties,
                  const std::string& druckvorlage, bool severalBlocks, void* /*reserved*/,
                  bool /*reservedFlag*/) override {
        outputNames.push_back(daten.getOutputName());
        return print({daten, factory, properties, druckvorlage, severalBlocks});
    }
};

}  // namespace test_support
