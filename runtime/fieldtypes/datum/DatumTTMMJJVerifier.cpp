#include "runtime/fieldtypes/datum/DatumTTMMJJVerifier.h"

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/values/CompiledPattern.h"
#include "runtime/values/date/Calendar.h"

namespace tolvarrules_54_0 {

FeldtypFehlerId DatumTTMMJJVerifier::check(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern pattern = CompiledPattern::compile(R"([0-9]{2}\.[0-9]{2}\.[0-9]{2})");
    if (!pattern.matches(wert)) {
        return FeldtypFehlerId::DatumUngueltig;
    }
    const int day = digitsValue(wert.substr(0, 2));
    const int month = digitsValue(wert.substr(3, 2));
    const int year = 2000 + digitsValue(wert.substr(6, 2));
    return isDayValid(day, month, year) ? FeldtypFehlerId::Valid : FeldtypFehlerId::DatumUngueltig;
}

}  // namespace tolvarrules_54_0
