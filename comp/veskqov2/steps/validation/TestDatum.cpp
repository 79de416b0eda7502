/*
 * Turns the digits of a test date into a moment or throws std::invalid_argument. The fields are
 * cut out at fixed positions, and readDigits gives 0 for one behind the end of the text, so that a
 * missing minute or second becomes 0. Date and time must prove to exist before the fraction is
 * added.
 */
#include "comp/veskqov2/steps/validation/TestDatum.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "runtime/values/date/Calendar.h"
#include "util/text/Conversions.h"
#include "util/text/StringUtils.h"

namespace vesk::qov2 {
namespace {

constexpr std::size_t kDateLength = 8;
constexpr std::size_t kFractionStart = 15;
constexpr std::size_t kFractionDigits = 6;

/// The value of up to `count` digits from `start` on; 0 behind the end of the text.
int readDigits(std::string_view text, std::size_t start, std::size_t count) {
    if (start >= text.size()) {
        return 0;
    }
    const std::string_view digits = text.substr(start, count);
    // Keeps a sign, as in "-1", from reaching the conversion.
    if (!std::ranges::all_of(digits, util::isAsciiDigit)) {
        throw std::invalid_argument("'" + std::string(digits) + "' ist keine Zahl");
    }
    return util::fromString<int>(digits);
}

int readMicroseconds(std::string_view text) {
    // Index 14 is skipped unread, and std::min keeps substr from throwing on a shorter text.
    // Filling up with zeros on the right makes a lone digit 5 count as 500000 microseconds.
    std::string digits(text.substr(std::min(kFractionStart, text.size()), kFractionDigits));
    digits.resize(kFractionDigits, '0');
    return readDigits(digits, 0, kFractionDigits);
}

}  // namespace

rt::DateTime parseTestDatum(std::string_view text) {
    if (text.size() <= kDateLength) {
        throw std::invalid_argument("Erwartet werden Datum und Uhrzeit in der Form JJJJMMTThhmmss");
    }
    const int year = readDigits(text, 0, 4);
    const int month = readDigits(text, 4, 2);
    const int day = readDigits(text, 6, 2);
    const int hour = readDigits(text, 8, 2);
    const int minute = readDigits(text, 10, 2);
    const int second = readDigits(text, 12, 2);

    const rt::DateTime moment =
        rt::combineDateAndTime(rt::makeDate(day, month, year), rt::makeTime(hour, minute, second));
    if (moment.is_not_a_date_time()) {
        throw std::invalid_argument("Das Datum oder die Uhrzeit gibt es nicht");
    }
    return moment + boost::posix_time::microseconds(readMicroseconds(text));
}

}  // namespace vesk::qov2
