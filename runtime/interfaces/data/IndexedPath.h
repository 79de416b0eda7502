#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/interfaces/data/IIdentifier.h"

namespace tolvarrules_54_0 {

/// Composes a location text such as "/[4]/P[1]/Q[]/R[3]": the usb number, then each level with its index.
class IndexedPath {
public:
    explicit IndexedPath(std::int32_t usb) { append({}, usb == kNoUsb ? std::nullopt : std::optional(usb)); }

    void append(std::string_view name, std::optional<std::int32_t> index) {
        text_.append("/").append(name).append("[");
        if (index) {
            text_.append(std::to_string(*index));
        }
        text_.append("]");
    }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace tolvarrules_54_0
