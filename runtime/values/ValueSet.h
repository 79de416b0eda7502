#pragma once

#include <set>
#include <string>

#include "runtime/values/QOVDate.h"
#include "runtime/values/QOVRationalNumber.h"
#include "runtime/values/QOVString.h"

namespace tolvarrules_54_0 {

/// A strict weak order of rule values. Equal numbers and equal texts are one element, whatever their state.
struct ValueOrder {
    /// NaN comes last. Under the plain comparison it would pass for every other number.
    bool operator()(const QOVRationalNumber& a, const QOVRationalNumber& b) const {
        return a.isNaN() != b.isNaN() ? b.isNaN() : a < b;
    }
    bool operator()(const QOVString& a, const QOVString& b) const { return a.compare(b) < 0; }
    bool operator()(const QOVDate& a, const QOVDate& b) const { return a < b; }
};

template <typename Value>
using ValueSet = std::set<Value, ValueOrder>;

using NumberSet = ValueSet<QOVRationalNumber>;
using StringSet = ValueSet<QOVString>;
/// Plain texts, which have no state.
using TextSet = std::set<std::string>;

}  // namespace tolvarrules_54_0
