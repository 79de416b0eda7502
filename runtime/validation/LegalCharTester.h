#pragma once

#include <bitset>
#include <cstddef>
#include <span>
#include <string_view>

#include "runtime/interfaces/meta/Deskriptoren.h"

namespace tolvarrules_54_0 {

/// Decides whether a field value consists of characters that its data kind allows. Any thread may ask.
class LegalCharTester {
public:
    /// `ranges` must outlive the tester. Without ranges every code point below U+10000 is legal, or, when
    /// `deactivated` is set, every text; with ranges that flag has no effect.
    LegalCharTester(std::span<const LegalCharRange> ranges, bool deactivated);

    /// Malformed UTF-8 is not legal.
    bool isLegal(std::string_view text) const;

private:
    static constexpr std::size_t kAsciiEnd = 0x80;

    bool allows(char32_t codePoint) const;

    std::span<const LegalCharRange> ranges_;
    bool deactivated_;
    /// What `allows` answers below U+0080, where nearly every character of a value lies, without a search.
    std::bitset<kAsciiEnd> ascii_;
};

}  // namespace tolvarrules_54_0
