#pragma once

#include <memory>
#include <string_view>

#include "host/api/IPrintDaten.h"
#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"

namespace vesk::print2 {

/// The block that is being printed. Implemented by the host and found among the services of the `FormatState`.
class VESK_API DataSetServiceVESKDataImpl : public BaseObject {
public:
    static constexpr std::string_view getDataSetServiceName() { return "DataSetServiceVESKData"; }

    /// The state's data-set service; null when it has none, or something else under that name.
    static BaseIntrusivePtr<DataSetServiceVESKDataImpl> find(const FormatState& state) {
        return std::dynamic_pointer_cast<DataSetServiceVESKDataImpl>(state.getService(getDataSetServiceName()));
    }

    /// What `IPrintService::createPdf` was given; may be null.
    virtual plugin2::iface::IPrintDaten* getPrintDaten() const = 0;
    /// The first occurrence of the field with this path; null when the block has no value there.
    virtual BaseIntrusivePtr<DataField> getDataField(std::string_view path) const = 0;
};

}  // namespace vesk::print2
