/*
 * Checks a text's length in characters and orders texts without regard to ASCII case. A broken
 * limit is reported at once through the validation context, and the caller gets the result of that
 * report. The two functions share no state and can be used independently.
 */
#include "runtime/format/definitions/TextChecks.h"

#include <algorithm>
#include <compare>
#include <utility>

#include "runtime/format/FormalError.h"
#include "runtime/values/RtString.h"
#include "runtime/values/Utf8.h"

namespace tolvarrules_54_0 {
namespace {

// The cast makes bytes from 0x80 up negative on every platform, so a UTF-8 text starting with "ä"
// sorts before one starting with "A".
signed char sortKey(char byte) {
    return static_cast<signed char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
}

}  // namespace

FormalResult checkTextLength(std::string_view text, std::int32_t minLaenge, std::int32_t maxLaenge,
                             const FeldValidierungsKontext& kontext) {
    // No text has more characters than bytes, so most need no counting.
    if (minLaenge <= 0 && std::cmp_less_equal(text.size(), maxLaenge)) {
        return FormalResult::Valid;
    }
    const std::size_t length = utf8Length(text);
    if (std::cmp_less(length, minLaenge)) {
        const std::string message = getFormalErrorText(FormalErrorId::StringZuKurz);
        return reportFormalError(ErrorKey::kStringZuKurz,
                                 RtString::replaceAll(message, "<minLength>", intToText(minLaenge)), kontext);
    }
    // Without the first test a limit of 0 would refuse every text that is not empty. "Grüße" has 7
    // bytes but 5 characters, so it is counted and passes a limit of 5.
    if (maxLaenge > 0 && std::cmp_greater(length, maxLaenge)) {
        const std::string message = getFormalErrorText(FormalErrorId::StringZuLang);
        return reportFormalError(ErrorKey::kStringZuLang,
                                 RtString::replaceAll(message, "<maxLength>", intToText(maxLaenge)), kontext);
    }
    return FormalResult::Valid;
}

int compareIgnoringCase(std::string_view left, std::string_view right) {
    return toSign(std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end(),
                                                         [](char a, char b) { return sortKey(a) <=> sortKey(b); }));
}

}  // namespace tolvarrules_54_0
