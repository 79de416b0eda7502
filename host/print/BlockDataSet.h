#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/Namespaces.h"
#include "host/api/IPrintDaten.h"
#include "host/api/print/DataSetServiceVESKDataImpl.h"

namespace vesk::host::print {

/// One occurrence of a container.
struct ContainerOccurrence {
    /// The container's path with a '/' at its end.
    std::string prefix;
    /// One for each element of the path.
    std::vector<std::int32_t> indices;
    /// Negative for none.
    std::int32_t usb;

    /// Whether the field lies in another occurrence of this container.
    bool excludes(const iface::IPrintIdentifier& feld) const;
};

/// The filled fields of a block by path. `daten` must outlive it.
class BlockDataSet final : public print2::DataSetServiceVESKDataImpl {
public:
    explicit BlockDataSet(iface::IPrintDaten& daten);

    iface::IPrintDaten* getPrintDaten() const override { return &daten_; }
    print2::BaseIntrusivePtr<print2::DataField> getDataField(std::string_view path) const override;

    /// The occurrences of a field that have a value, in the block's order.
    std::span<const iface::IPrintIdentifier* const> getOccurrences(std::string_view path) const;
    /// The occurrences of a container that hold a value, by ascending indices.
    std::vector<ContainerOccurrence> getContainerOccurrences(std::string_view path) const;

    print2::BaseIntrusivePtr<print2::DataField> makeDataField(const iface::IPrintIdentifier& feld) const;

private:
    iface::IPrintDaten& daten_;
    std::map<std::string_view, std::vector<const iface::IPrintIdentifier*>> occurrences_;
};

}  // namespace vesk::host::print
