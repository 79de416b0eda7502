#pragma once

#include <string>
#include <utility>

namespace tolvarrules_54_0 {

/// A date text together with the pattern it is written in (see DatePattern.h).
struct DatumMitFormat {
    DatumMitFormat(std::string text, std::string pattern) : wert(std::move(text)), format(std::move(pattern)) {}

    bool operator==(const DatumMitFormat&) const = default;

    std::string wert;
    std::string format;
};

}  // namespace tolvarrules_54_0
