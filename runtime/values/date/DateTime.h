#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace tolvarrules_54_0 {

/// A date and time of day in microseconds, without a zone. Not-a-date-time, the default value, is a missing date.
using DateTime = boost::posix_time::ptime;

}  // namespace tolvarrules_54_0
