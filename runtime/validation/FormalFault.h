#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/interfaces/data/IIdentifier.h"
#include "runtime/messages/FormalErrorId.h"

// The formal tests that every occurrence undergoes, whatever its format.

namespace tolvarrules_54_0 {

/// A failed test, ready to be reported.
struct FormalFault {
    /// With the standard text of `id`.
    FormalFault(std::string_view errorKey, FormalErrorId id);

    /// Puts `value` in place of `placeholder`.
    FormalFault& with(std::string_view placeholder, std::string_view value);
    FormalFault& with(std::string_view placeholder, std::int64_t value);
    FormalFault& withoutLogLine();

    /// One of `ErrorKey`.
    std::string_view key;
    /// Still has "<fieldName>" in place of the occurrence's location.
    std::string text;
    bool logged = true;
};

/// The first fault in the number of the indices, then in their lower bounds, then in their upper bounds.
std::optional<FormalFault> findIndexFault(const IIdentifier& occurrence, const Indices& maxima);

/// `maxUsb` is `kNoUsb` for a field outside usb groups.
std::optional<FormalFault> findUsbFault(std::int32_t usb, std::int32_t maxUsb);

}  // namespace tolvarrules_54_0
