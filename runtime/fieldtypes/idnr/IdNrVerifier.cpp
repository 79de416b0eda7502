#include "runtime/fieldtypes/idnr/IdNrVerifier.h"

#include <algorithm>
#include <string>

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/values/Utf8.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::size_t kLength = 11;

bool repeatsExactlyOneDigit(std::string_view digits) {
    int repeatedDigits = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const auto count = std::ranges::count(digits, digit);
        if (count > 3 || digits.find(std::string(3, digit)) != std::string_view::npos) {
            return false;
        }
        repeatedDigits += count > 1 ? 1 : 0;
    }
    return repeatedDigits == 1;
}

}  // namespace

FeldtypFehlerId IdNrVerifier::check(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (utf8Length(wert) != kLength) {
        return FeldtypFehlerId::IdNrLaenge;
    }
    if (!isAllDigits(wert)) {
        return FeldtypFehlerId::IdNrKeineZiffer;
    }
    if (!repeatsExactlyOneDigit(withoutCheckDigit(wert))) {
        return FeldtypFehlerId::IdNrZiffernwiederholung;
    }
    if (!passesMod11And10(wert)) {
        return FeldtypFehlerId::IdNrPruefziffer;
    }
    return wert.starts_with('0') ? FeldtypFehlerId::IdNrTestnummer : FeldtypFehlerId::Valid;
}

}  // namespace tolvarrules_54_0
