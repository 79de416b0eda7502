#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "runtime/values/QOVValue.h"

namespace tolvarrules_54_0 {

/// A start and an end date-time as a rule value. It has a value only when neither is not-a-date-time.
class QOVDateRange final : public QOVValue {
public:
    QOVDateRange(boost::posix_time::ptime start, boost::posix_time::ptime end, bool unknown, bool invalid)
        : start_(start), end_(end), unknown_(unknown), invalid_(invalid) {}

    /// The three ranges without bounds.
    static QOVDateRange invalid() { return {{}, {}, false, true}; }
    static QOVDateRange unknown() { return {{}, {}, true, false}; }
    static QOVDateRange empty() { return {{}, {}, false, false}; }

    bool isInvalid() const override { return invalid_; }
    bool isUnknown() const override { return unknown_; }
    bool hasValue() const override { return !start_.is_not_a_date_time() && !end_.is_not_a_date_time(); }

    boost::posix_time::ptime getStart() const { return start_; }
    boost::posix_time::ptime getEnd() const { return end_; }
    QOVDateRange asUnknown() const { return {start_, end_, true, invalid_}; }

    /// Whether the bounds and the state are equal.
    bool operator==(const QOVDateRange& other) const {
        return start_ == other.start_ && end_ == other.end_ && unknown_ == other.unknown_ && invalid_ == other.invalid_;
    }

private:
    boost::posix_time::ptime start_;
    boost::posix_time::ptime end_;
    bool unknown_;
    bool invalid_;
};

}  // namespace tolvarrules_54_0
