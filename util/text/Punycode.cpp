#include "util/text/Punycode.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "util/text/CaseMapping.h"
#include "util/text/StringUtils.h"
#include "util/text/Utf8.h"

namespace vesk::util::utf8str {
namespace {

// Numbers must fit into 32 bits. They are computed in 64, so that an overflow can be seen after each step.
using Number = std::uint64_t;
constexpr Number kMaxNumber = std::numeric_limits<std::uint32_t>::max();

// The parameters of RFC 3492, section 5.
constexpr Number kBase = 36;
constexpr Number kMinThreshold = 1;
constexpr Number kMaxThreshold = 26;
constexpr Number kSkew = 38;
constexpr Number kDamp = 700;
constexpr Number kInitialBias = 72;
constexpr Number kFirstNonBasic = 128;
constexpr char kDelimiter = '-';
constexpr std::string_view kDigits = "abcdefghijklmnopqrstuvwxyz0123456789";

constexpr std::string_view kLabelPrefix = "xn--";
constexpr Number kFirstSurrogate = 0xD800;
constexpr Number kLastSurrogate = 0xDFFF;
constexpr Number kMaxCodePoint = 0xFFFF;

constexpr const char* kNonBasicSource = "Punycode decoding: Non-basic code points in source string";
constexpr const char* kInvalidSource = "Punycode decoding: Invalid source string";
constexpr const char* kDecodingOverflow = "Punycode decoding: Overflow";
constexpr const char* kEncodingOverflow = "Punycode encoding: Overflow";

void require(bool condition, const char* failure) {
    if (!condition) {
        throw PunycodeException(failure);
    }
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < kFirstNonBasic; });
}

std::u16string toCodePoints(std::string_view text) {
    std::u16string codePoints;
    for (std::size_t position = 0; position < text.size();) {
        codePoints += nextCodePoint(position, text);
    }
    return codePoints;
}

// A digit below the threshold is the last one of its number. `level` is kBase times the digit's place, from 1.
Number thresholdAt(Number level, Number bias) {
    return level <= bias ? kMinThreshold : std::min(level - bias, kMaxThreshold);
}

Number adaptBias(Number delta, Number codePointCount, bool isFirstDelta) {
    constexpr Number kDivisor = kBase - kMinThreshold;
    delta /= isFirstDelta ? kDamp : 2;
    delta += delta / codePointCount;
    Number level = 0;
    for (; delta > kDivisor * kMaxThreshold / 2; delta /= kDivisor) {
        level += kBase;
    }
    return level + (kDivisor + 1) * delta / (delta + kSkew);
}

void appendDelta(std::string& encoded, Number delta, Number bias) {
    for (Number level = kBase; delta >= thresholdAt(level, bias); level += kBase) {
        const Number threshold = thresholdAt(level, bias);
        encoded += kDigits[threshold + (delta - threshold) % (kBase - threshold)];
        delta = (delta - threshold) / (kBase - threshold);
    }
    encoded += kDigits[delta];
}

Number takeDigit(std::string_view& encoded) {
    require(!encoded.empty(), kInvalidSource);
    const char character = encoded.front();
    encoded.remove_prefix(1);
    const std::size_t digit = character >= 'A' && character <= 'Z' ? character - 'A' : kDigits.find(character);
    require(digit != std::string_view::npos, kInvalidSource);
    return digit;
}

// Takes the next delta off `encoded` and returns `index` plus that delta.
Number advanceByDelta(Number index, std::string_view& encoded, Number bias) {
    Number weight = 1;
    for (Number level = kBase;; level += kBase) {
        const Number digit = takeDigit(encoded);
        index += digit * weight;
        require(index <= kMaxNumber, kDecodingOverflow);
        const Number threshold = thresholdAt(level, bias);
        if (digit < threshold) {
            return index;
        }
        weight *= kBase - threshold;
        require(weight <= kMaxNumber, kDecodingOverflow);
    }
}

void insertEncodedCodePoints(std::u16string& codePoints, std::string_view deltas) {
    Number codePoint = kFirstNonBasic;
    Number bias = kInitialBias;
    Number index = 0;
    while (!deltas.empty()) {
        const Number advanced = advanceByDelta(index, deltas, bias);
        const Number count = codePoints.size() + 1;
        bias = adaptBias(advanced - index, count, index == 0);
        codePoint += advanced / count;
        index = advanced % count;

        // Cut down to 16 bits, the code point would spell another domain.
        require(codePoint <= kMaxCodePoint, kDecodingOverflow);
        require(codePoint < kFirstSurrogate || codePoint > kLastSurrogate, kInvalidSource);
        codePoints.insert(index, 1, static_cast<char16_t>(codePoint));
        ++index;
    }
}

}  // namespace

std::string punycodeEncode(std::string_view text) {
    const std::u16string codePoints = toCodePoints(text);
    std::string encoded;
    std::set<char16_t> nonBasic;
    for (const char16_t codePoint : codePoints) {
        if (codePoint < kFirstNonBasic) {
            encoded += static_cast<char>(codePoint);
        } else {
            nonBasic.insert(codePoint);
        }
    }
    const Number basicCount = encoded.size();
    if (basicCount > 0) {
        encoded += kDelimiter;
    }

    Number handledCount = basicCount;
    Number lowestUnhandled = kFirstNonBasic;
    Number bias = kInitialBias;
    Number delta = 0;
    for (const char16_t current : nonBasic) {
        delta += (current - lowestUnhandled) * (handledCount + 1);
        for (const char16_t codePoint : codePoints) {
            if (codePoint < current) {
                ++delta;
            } else if (codePoint == current) {
                require(delta <= kMaxNumber, kEncodingOverflow);
                appendDelta(encoded, delta, bias);
                bias = adaptBias(delta, handledCount + 1, handledCount == basicCount);
                delta = 0;
                ++handledCount;
            }
        }
        ++delta;
        lowestUnhandled = current + 1;
    }
    return encoded;
}

std::string punycodeDecode(std::string_view encoded) {
    std::u16string codePoints;
    if (const auto delimiter = encoded.rfind(kDelimiter); delimiter != std::string_view::npos) {
        const std::string_view basic = encoded.substr(0, delimiter);
        require(isAscii(basic), kNonBasicSource);
        codePoints.assign(basic.begin(), basic.end());
        encoded.remove_prefix(delimiter + 1);
    }
    insertEncodedCodePoints(codePoints, encoded);

    std::string text;
    for (const char16_t codePoint : codePoints) {
        appendUtf8(text, codePoint);
    }
    return text;
}

std::string encodeLabel(std::string_view label) {
    return isAscii(label) ? std::string(label) : std::string(kLabelPrefix) + punycodeEncode(toLower(label));
}

std::string decodeLabel(std::string_view label) {
    return label.starts_with(kLabelPrefix) ? punycodeDecode(label.substr(kLabelPrefix.size())) : std::string(label);
}

std::string transformEmailAddress(std::string_view address,
                                  const std::function<std::string(std::string_view)>& convertLabel) {
    const auto atSign = address.rfind('@');
    const std::size_t domainStart = atSign == std::string_view::npos ? 0 : atSign + 1;

    std::string result(address.substr(0, domainStart));
    std::string_view separator;
    for (const std::string& label : split(address.substr(domainStart), ".")) {
        result.append(separator).append(convertLabel(label));
        separator = ".";
    }
    return result;
}

bool decodeEmailAddress(std::string_view address, std::string& result) {
    try {
        std::string decoded = transformEmailAddress(address, decodeLabel);
        if (isValidUtf8(decoded)) {
            result = std::move(decoded);
            return true;
        }
    } catch (const PunycodeException&) {
        // Answered like an invalid outcome.
    }
    result = address;
    return false;
}

bool encodeEmailAddress(std::string_view address, std::string& result) {
    try {
        if (isValidUtf8(address)) {
            result = transformEmailAddress(address, encodeLabel);
            return true;
        }
    } catch (const PunycodeException&) {
        // Answered like an invalid address.
    }
    result.clear();
    return false;
}

}  // namespace vesk::util::utf8str
