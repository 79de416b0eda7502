#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/interfaces/meta/FormatDeskriptor.h"
#include "runtime/messages/FormalErrorId.h"

namespace tolvarrules_54_0 {

/// The most digits that any number may have.
inline constexpr std::int32_t kMaxNumberDigits = 15;

/// What can be wrong with the text of a number.
enum class NumberFault : std::uint8_t {
    PlusSign,
    Syntax,
    TooManyDigits,
    SignedZero,
    MinusSign,
    SeparatorPresent,
    SeparatorMissing,
    DecimalPlaces,
    IntegerDigits,
    Zero,
    LeadingZeros,
    TooShort,
    TooLong,
    TooSmall,
    TooLarge,
};

struct NumberMessage {
    std::string_view errorKey;
    FormalErrorId id;
};

/// The first rule that the text breaks, apart from the bounds. Allocates nothing.
std::optional<NumberFault> findNumberFault(std::string_view wert, char trenner, const FormatDeskriptorZahl& regeln);

/// The key of a fault, and the wording that fits the kind of number.
NumberMessage getNumberMessage(NumberFault fault, const FormatDeskriptorZahl& regeln);

/// Whether every value has the same, positive number of decimal places.
constexpr bool hasFixedDecimals(const FormatDeskriptorZahl& regeln) {
    return regeln.nachkommastellen > 0 &&
           (regeln.nachkommastellenBis == regeln.nachkommastellen || regeln.nachkommastellenBis == kNotSet);
}

}  // namespace tolvarrules_54_0
