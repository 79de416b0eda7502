#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/api/INutzdaten.h"
#include "host/api/IProcessingParameters.h"

namespace vesk::plugin2::iface {

/// One transfer envelope on its way through reading, processing and printing. Implemented and owned by the host;
/// used by one thread at a time. What it returns by reference lives as long as the request.
class IDataProcessingRequest {
public:
    virtual ~IDataProcessingRequest() = default;

    /// The whole envelope as the host received it.
    virtual const std::string& getXmlDaten() const = 0;
    virtual IProcessingParameters& getProcessingParameters() = 0;

    /// What `setNutzdaten` was given; null before.
    virtual INutzdaten* getNutzdaten() = 0;
    /// Takes the blocks over. They must be destroyed before the plugin is unloaded.
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;
    /// Tells the host where the content of the element "DatenTeil" lies, as a view into `getXmlDaten()`.
    virtual void setDatenTeil(std::string_view datenTeil) = 0;
};

}  // namespace vesk::plugin2::iface
