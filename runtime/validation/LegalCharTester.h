#pragma once

#include <span>
#include <string_view>

#include "runtime/interfaces/meta/Deskriptoren.h"

namespace tolvarrules_54_0 {

/// Decides whether a field value consists of characters that its data kind allows. Any thread may ask.
class LegalCharTester {
public:
    /// `ranges` must outlive the tester. Without ranges every code point below U+10000 is legal, or, when
    /// `deactivated` is set, every text; with ranges that flag has no effect.
    LegalCharTester(std::span<const LegalCharRange> ranges, bool deactivated)
        : ranges_(ranges), deactivated_(deactivated) {}

    /// Malformed UTF-8 is not legal.
    bool isLegal(std::string_view text) const;

private:
    bool allows(char32_t codePoint) const;

    std::span<const LegalCharRange> ranges_;
    bool deactivated_;
};

}  // namespace tolvarrules_54_0
