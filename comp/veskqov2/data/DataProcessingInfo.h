#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/PropertyList.h"

namespace vesk::qov2 {

using iface::PropertyList;

/// The properties of a released plugin: "isBetaVersion" as "false", then `properties` without any of that key.
PropertyList makePropertyList(const PropertyList& properties);

/// The processing properties as the steps read them. Of several with one key the first counts. Never changes, so any
/// thread may read it.
class DataProcessingInfo {
public:
    explicit DataProcessingInfo(PropertyList properties) : properties_(std::move(properties)) {}

    const PropertyList& getProperties() const { return properties_; }

    /// How many blocks a request may have: "allowMultipleData", or 1 without it. Throws `boost::bad_lexical_cast`
    /// when it is no unsigned number.
    unsigned int getAllowMultipleData() const;
    /// The kind of recipient that the data kind expects: the first character of "validReceiver", or 'F' without one.
    char getValidReceiver() const;
    /// The property as an unsigned number. When it is absent or no such number: 0, and `found` is false.
    unsigned int getIntProperty(std::string_view key, bool& found) const;

private:
    const std::string* find(std::string_view key) const;

    PropertyList properties_;
};

}  // namespace vesk::qov2
