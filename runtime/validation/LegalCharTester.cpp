#include "runtime/validation/LegalCharTester.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "runtime/values/Utf8.h"

namespace tolvarrules_54_0 {

namespace {

constexpr char32_t kLastOfBasicPlane = 0xFFFF;

}  // namespace

bool LegalCharTester::isLegal(std::string_view text) const {
    if (ranges_.empty() && deactivated_) {
        return true;
    }
    for (std::size_t position = 0; position < text.size();) {
        const std::optional<char32_t> codePoint = decodeUtf8(text, position);
        if (!codePoint || !allows(*codePoint)) {
            return false;
        }
    }
    return true;
}

bool LegalCharTester::allows(char32_t codePoint) const {
    if (ranges_.empty()) {
        return codePoint <= kLastOfBasicPlane;
    }
    const auto range = std::ranges::lower_bound(ranges_, codePoint, {}, &LegalCharRange::last);
    return range != ranges_.end() && range->first <= codePoint;
}

}  // namespace tolvarrules_54_0
