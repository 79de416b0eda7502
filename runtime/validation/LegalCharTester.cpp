#include "runtime/validation/LegalCharTester.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "runtime/values/Utf8.h"

namespace tolvarrules_54_0 {

namespace {

constexpr char32_t kLastOfBasicPlane = 0xFFFF;

}  // namespace

LegalCharTester::LegalCharTester(std::span<const LegalCharRange> ranges, bool deactivated)
    : ranges_(ranges), deactivated_(deactivated) {
    if (ranges_.empty()) {
        ascii_.set();
    }
    // As the ranges ascend and do not overlap, the search in `allows` finds a code point exactly when a range holds it.
    for (const LegalCharRange& range : ranges_) {
        for (char32_t codePoint = range.first; codePoint <= range.last && codePoint < kAsciiEnd; ++codePoint) {
            ascii_[codePoint] = true;
        }
    }
}

bool LegalCharTester::isLegal(std::string_view text) const {
    if (ranges_.empty() && deactivated_) {
        return true;
    }
    for (std::size_t position = 0; position < text.size();) {
        // A byte below 0x80 is a character of its own in UTF-8.
        if (const auto byte = static_cast<unsigned char>(text[position]); byte < kAsciiEnd) {
            if (!ascii_[byte]) {
                return false;
            }
            ++position;
            continue;
        }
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
