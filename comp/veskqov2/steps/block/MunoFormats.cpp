/*
 * Judges the form of receipt ids from their text alone, without state or logging. Both public
 * functions test the length first, because the later tests rely on it when they index into the
 * text.
 */
#include "comp/veskqov2/steps/block/MunoFormats.h"

#include <algorithm>
#include <cstddef>

#include "util/text/Conversions.h"

namespace vesk::qov2 {
namespace {

constexpr std::size_t kMunoIdLength = 32;
constexpr std::string_view kMunoAlphabet = "0123456789abcdefghijkmnopqrstuvwxyz";
constexpr int kLastDayOfYear = 366;

constexpr std::size_t kUuidLength = 36;
constexpr std::size_t kUuidHyphens[] = {8, 13, 18, 23};
constexpr std::size_t kUuidVersion = 14;
constexpr std::size_t kUuidVariant = 19;

// Weights the characters before the last by 4 and 9 in turn and takes the sum modulo the 35
// characters of the alphabet. For "rc" the values are 26 and 12, so 26 * 4 + 12 * 9 = 212, and 212
// % 35 = 2 calls for the check character '2'. The text must not be empty.
bool endsWithCheckCharacter(std::string_view munoId) {
    constexpr std::size_t kWeights[] = {4, 9};
    std::size_t sum = 0;
    for (std::size_t i = 0; i + 1 < munoId.size(); ++i) {
        const std::size_t value = kMunoAlphabet.find(munoId[i]);
        if (value == std::string_view::npos) {
            return false;
        }
        sum += value * kWeights[i % 2];
    }
    return munoId.back() == kMunoAlphabet[sum % kMunoAlphabet.size()];
}

bool isOneOf(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

/// Empty for a well-formed UUID.
std::string_view findUuidFault(std::string_view text) {
    if (text.size() != kUuidLength) {
        return "Falsche Laenge";
    }
    if (std::ranges::any_of(kUuidHyphens, [text](std::size_t position) { return text[position] != '-'; })) {
        return "Bindestriche \"-\" nicht richtig gesetzt";
    }
    if (text[kUuidVersion] != '4') {
        return "Falsche UUID-Version";
    }
    const auto isNoHexDigit = [](char character) { return !isOneOf(character, "0123456789abcdefABCDEF"); };
    // The hyphens are already known to be in their four places, so exactly four characters that
    // are no hex digits means that there are no others.
    if (std::ranges::count_if(text, isNoHexDigit) != std::ssize(kUuidHyphens)) {
        return "Unerlaubte Zeichen";
    }
    if (!isOneOf(text[kUuidVariant], "89abAB")) {
        return "Falsche Variant-Bits";
    }
    return {};
}

}  // namespace

bool isValidMunoId(std::string_view munoId) {
    if (munoId.size() != kMunoIdLength || !munoId.starts_with("rc")) {
        return false;
    }
    // Text that is no number becomes 0 and fails the lower bound. Day 366 passes in any year, as
    // the id is not checked against one.
    const int day = util::fromStringOrDefault(munoId.substr(2, 3), 0);
    return day >= 1 && day <= kLastDayOfYear && endsWithCheckCharacter(munoId);
}

bool isValidUuid(std::string_view text, std::string& reason) {
    reason = findUuidFault(text);
    return reason.empty();
}

}  // namespace vesk::qov2
