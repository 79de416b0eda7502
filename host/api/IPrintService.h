#pragma once

#include <string>

#include "host/api/PropertyList.h"

namespace vesk::print2 {
class ObjectFactory;
}  // namespace vesk::print2

namespace vesk::plugin2::iface {

class IDataProcessingRequest;
class IPrintDaten;

/// The host's PDF renderer. Implemented and owned by the host, and called on the thread of the `print` call that it
/// was passed to.
class IPrintService {
public:
    virtual ~IPrintService() = default;

    /// Renders one block by the template text `druckvorlage` to `daten.getOutputName()`; 0 on success. The plugin's
    /// classes that the template names are made by `factory` and destroyed before the call returns. A failure may
    /// also be thrown as a `std::exception`.
    ///
    /// `severalBlocks` says that the job has further PDFs. The last two are reserved: a plugin passes null and false.
    virtual int createPdf(IDataProcessingRequest& request, IPrintDaten& daten, print2::ObjectFactory& factory,
                          const PropertyList& properties, const std::string& druckvorlage, bool severalBlocks,
                          void* reserved, bool reservedFlag) = 0;
};

}  // namespace vesk::plugin2::iface
