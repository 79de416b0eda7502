#include "runtime/fieldtypes/bank/BICVerifier.h"

#include <algorithm>

#include "runtime/values/CompiledPattern.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::string_view kCountries[] = {
    "AD", "AL", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GF",
    "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MD", "ME", "MF", "MK",
    "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT",
};
static_assert(std::ranges::is_sorted(kCountries));

}  // namespace

FeldtypFehlerId BICVerifier::check(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern pattern = CompiledPattern::compile("[a-zA-Z]{6}[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    if (!pattern.matches(wert)) {
        return FeldtypFehlerId::BicFormat;
    }
    return std::ranges::binary_search(kCountries, wert.substr(4, 2)) ? FeldtypFehlerId::Valid
                                                                     : FeldtypFehlerId::BicLaendercode;
}

}  // namespace tolvarrules_54_0
