#pragma once

#include "runtime/values/date/DateTime.h"

namespace tolvarrules_54_0 {

/// The first and the last year that a `DateTime` can hold.
inline constexpr int kMinYear = 1400;
inline constexpr int kMaxYear = 9999;

/// The year of a value that has none, such as a pure time of day.
inline constexpr int kEpochYear = 1970;

/// 1 for a leap year, else 0.
int leapYearOffset(int year);

/// Whether the month has that day in that year; false for a month outside 1 to 12. The year may be any number.
bool isDayValid(int day, int month, int year);

/// Whether the numbers name a time from 00:00:00 to 23:59:59.
bool isTimeValid(int hour, int minute, int second);

/// Midnight of that date, or not-a-date-time when there is no such date from `kMinYear` to `kMaxYear`.
DateTime makeDate(int day, int month, int year);

/// That time of day on 1 January 1970, or not-a-date-time when there is no such time.
DateTime makeTime(int hour, int minute, int second);

/// The day of `date` at the time of day of `time`; not-a-date-time when either is missing.
DateTime combineDateAndTime(const DateTime& date, const DateTime& time);

}  // namespace tolvarrules_54_0
