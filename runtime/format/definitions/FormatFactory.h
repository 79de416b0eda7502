#pragma once

#include <functional>
#include <memory>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/format/ITableCache.h"

namespace tolvarrules_54_0 {

/// Builds the format that a descriptor stands for; null when it names none.
///
/// `getTableCache` is called only for a table enumeration, and may throw. The cache must outlive the format.
std::unique_ptr<IFormatDefinition> createFormatDefinition(const FormatDeskriptor& deskriptor,
                                                          const std::function<const ITableCache&()>& getTableCache);

}  // namespace tolvarrules_54_0
