/*
 * Maps German part letters to the shared date parts, whose pattern letters differ: 'J' leads to
 * 'y' and 'T' to 'd'.
 */
#include "runtime/values/date/DatumPart.h"

#include <stdexcept>
#include <string>

namespace tolvarrules_54_0 {

DatumPart DatumPart::fromLetter(char germanLetter) {
    switch (germanLetter) {
    case 'J':
        return kYearPart;
    case 'M':
        return kMonthPart;
    case 'T':
        return kDayPart;
    default:
        throw std::runtime_error(std::string("Unerlaubte Eingabe ") + germanLetter);
    }
}

}  // namespace tolvarrules_54_0
