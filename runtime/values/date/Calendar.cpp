#include "runtime/values/date/Calendar.h"

#include <array>

namespace tolvarrules_54_0 {

int leapYearOffset(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 1 : 0;
}

bool isDayValid(int day, int month, int year) {
    static constexpr std::array kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return false;
    }
    const int leapDay = month == boost::gregorian::Feb ? leapYearOffset(year) : 0;
    return day >= 1 && day <= kMonthLengths[month - 1] + leapDay;
}

bool isTimeValid(int hour, int minute, int second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

DateTime makeDate(int day, int month, int year) {
    // Boost narrows the numbers to 16 bits before it checks them.
    if (year < kMinYear || year > kMaxYear || !isDayValid(day, month, year)) {
        return {};
    }
    return DateTime(boost::gregorian::date(year, month, day));
}

DateTime makeTime(int hour, int minute, int second) {
    if (!isTimeValid(hour, minute, second)) {
        return {};
    }
    return makeDate(1, 1, kEpochYear) + boost::posix_time::time_duration(hour, minute, second);
}

DateTime combineDateAndTime(const DateTime& date, const DateTime& time) {
    if (date.is_not_a_date_time() || time.is_not_a_date_time()) {
        return {};
    }
    return {date.date(), time.time_of_day()};
}

}  // namespace tolvarrules_54_0
