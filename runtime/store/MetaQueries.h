#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Questions to the meta model that the value store and the validation control share.

namespace tolvarrules_54_0 {

class IMetaDataValidierung;

/// The largest usb number of a field or container, given its unique name or its path; `kNoUsb` outside usb groups.
std::int32_t maxUsbOfPath(std::string_view nameOrPath, const IMetaDataValidierung& meta);

/// The unique name of a delivered field; for a container, its path.
std::string internalNameOf(std::string_view nameOrPath, const IMetaDataValidierung& meta);

/// The text that an enumeration value of a field has in a column; empty when either is unknown. It lives as long as
/// the model. Throws `std::invalid_argument` unless the field has a text or enumeration format.
const std::string& lookupEnumerationColumn(const IMetaDataValidierung& meta, std::string_view uniqueName,
                                           const std::string& wert, const std::string& column);

/// False for an unknown name.
bool isNumberField(std::string_view uniqueName, const IMetaDataValidierung& meta);

}  // namespace tolvarrules_54_0
