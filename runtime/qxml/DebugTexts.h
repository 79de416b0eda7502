#pragma once

#include <string>

#include "runtime/interfaces/data/IDaten.h"
#include "runtime/interfaces/data/ISteuerungsInformation.h"

// The debug lines of the payload reader. They name occurrences, never values.
namespace tolvarrules_54_0 {

std::string describeStoredValue(const IIdentifier& feld);

/// Lists every occurrence in `daten` as a test case. When the data fail, the text says so instead.
std::string describeReadResult(const IDaten& daten, const ISteuerungsInformation& steuerung);

}  // namespace tolvarrules_54_0
