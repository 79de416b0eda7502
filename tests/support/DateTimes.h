#pragma once

#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>

namespace vesk::test {

/// The date-time of "2024-03-05" or "2024-03-05 07:08:09.5", as Boost reads it.
inline boost::posix_time::ptime at(const std::string& text) {
    return boost::posix_time::time_from_string(text.find(' ') == std::string::npos ? text + " 00:00:00" : text);
}

}  // namespace vesk::test
