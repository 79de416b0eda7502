/*
 * Takes the year from the first two digits and the day from the fifth and sixth, which callers
 * must have checked.
 */
#include "runtime/fieldtypes/vat/BirthDate.h"

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/values/date/Calendar.h"
#include "runtime/values/date/DateText.h"

namespace tolvarrules_54_0 {

bool startsWithBirthDate(std::string_view digits, int month) {
    return isDayValid(digitsValue(digits.substr(4, 2)), month, completeTwoDigitYear(digitsValue(digits.substr(0, 2))));
}

}  // namespace tolvarrules_54_0
