#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/format/display/DarstellungsInformation.h"
#include "runtime/values/date/DatumPart.h"

namespace tolvarrules_54_0 {

/// The checked date settings of a `Darstellung`, which describes the operations. Immutable.
class DatumsDarstellung {
public:
    /// Throws `UngueltigeDarstellungsInformationException` for the first setting that is not allowed.
    DatumsDarstellung(const DarstellungsInformation& information, int defaultYear);

    std::string getDisplayDatePattern(std::string_view pattern) const;
    std::string getDisplayRangeSeparator(std::string_view internalSeparator) const;
    bool useDotSeparatedDates(std::string_view pattern) const;
    /// The year of dates that name none.
    int getDefaultYear() const { return defaultYear_; }

private:
    void checkEachSeparator() const;
    void checkCombination() const;

    // Both separators and the order are set, or none of them; optional zeros need them.
    std::optional<std::string> trenner_;
    std::optional<std::string> bereichTrenner_;
    std::vector<DatumPart> reihenfolge_;
    bool nullenOptional_;
    int defaultYear_;
};

}  // namespace tolvarrules_54_0
