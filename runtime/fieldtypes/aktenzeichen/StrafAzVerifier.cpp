#include "runtime/fieldtypes/aktenzeichen/StrafAzVerifier.h"

#include <cstdint>

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/values/CompiledPattern.h"

namespace tolvarrules_54_0 {
namespace {

int computeCheckDigit(std::uint64_t number) {
    // The numbers in use rest on a product that wraps around at 64 bits and then counts as signed, as does its
    // remainder.
    const auto product = static_cast<std::int64_t>(number * 298'765'432U);
    return static_cast<int>((11 - product % 11) % 10);
}

}  // namespace

FeldtypFehlerId StrafAzVerifier::check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    static const CompiledPattern pattern = CompiledPattern::compile("[0-9]{4}D[0-9]{12}");
    if (!pattern.matches(wert)) {
        return FeldtypFehlerId::StrafAzFormat;
    }
    const int finanzamt = digitsValue(wert.substr(0, 4));
    if (defdaten != nullptr && !defdaten->isFinanzamtsnummerGueltig(finanzamt)) {
        return FeldtypFehlerId::StrafAzFinanzamt;
    }
    const std::uint64_t number = finanzamt * std::uint64_t{100'000'000'000} + longDigitsValue(wert.substr(5, 11));
    return checkDigitOf(wert) == computeCheckDigit(number) ? FeldtypFehlerId::Valid
                                                           : FeldtypFehlerId::StrafAzPruefziffer;
}

}  // namespace tolvarrules_54_0
