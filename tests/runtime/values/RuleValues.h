#pragma once

#include <string>
#include <string_view>

#include <boost/date_time/posix_time/time_formatters.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>

#include "runtime/values/QOVDate.h"
#include "runtime/values/QOVRationalNumber.h"
#include "runtime/values/date/DateTime.h"

namespace tolvarrules_54_0 {

/// Reads a value and its flags, such as "2.5 LS": I invalid, L possibly larger, S possibly smaller, N no value.
inline QOVRationalNumber number(std::string_view text) {
    const std::string_view value = text.substr(0, text.find(' '));
    const auto has = [&](char flag) { return text.find(flag, value.size()) != std::string_view::npos; };
    return QOVRationalNumber(value == "NaN" ? RationalNumber::nan() : RationalNumber(value),
                             {has('I'), has('L'), has('S'), has('N')});
}

/// The inverse of `number`, for values of up to six places.
inline std::string show(const QOVRationalNumber& value) {
    std::string text = value.getRationalNumber().toText(6, Rounding::TowardZero, '.');
    text.erase(text.find_last_not_of('0') + 1);
    text.erase(text.find_last_not_of('.') + 1);
    const std::string flags = std::string(value.isInvalid() ? "I" : "") + (value.isPossiblyLarger() ? "L" : "") +
                              (value.isPossiblySmaller() ? "S" : "") + (value.hasValue() ? "" : "N");
    return flags.empty() ? text : text + " " + flags;
}

/// "2024-02-29", "2024-02-29T12:30:00" or "none", followed by " I" when invalid and " U" when unknown.
inline std::string show(const QOVDate& date) {
    std::string text = date.hasValue() ? boost::posix_time::to_iso_extended_string(date.getDateTime()) : "none";
    return text.substr(0, text.find("T00:00:00")) + (date.isInvalid() ? " I" : "") + (date.isUnknown() ? " U" : "");
}

/// Reads "2024-02-29" or "2024-02-29 12:30:00".
inline DateTime moment(const std::string& text) {
    return boost::posix_time::time_from_string(text.find(' ') == std::string::npos ? text + " 00:00:00" : text);
}

}  // namespace tolvarrules_54_0
