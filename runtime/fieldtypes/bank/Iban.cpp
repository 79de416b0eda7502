#include "runtime/fieldtypes/bank/Iban.h"

#include <algorithm>
#include <span>
#include <string>

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/values/PatternCache.h"

namespace tolvarrules_54_0 {
namespace {

// Each pattern begins with the code of its country, by which it is found.
constexpr std::string_view kSepaPatterns[] = {
    "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}",
    "AL[0-9]{2}[0-9]{8}[a-zA-Z0-9]{16}",
    "AT[0-9]{2}[0-9]{5}[0-9]{11}",
    "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}",
    "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}",
    "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}",
    "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}",
    "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}",
    "DE[0-9]{2}[0-9]{8}[0-9]{10}",
    "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}",
    "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}",
    "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}",
    "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}",
    "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}",
    "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}",
    "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}",
    "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}",
    "HR[0-9]{2}[0-9]{7}[0-9]{10}",
    "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}",
    "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}",
    "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}",
    "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}",
    "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}",
    "LT[0-9]{2}[0-9]{5}[0-9]{11}",
    "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}",
    "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}",
    "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}",
    "MD[0-9]{2}[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}",
    "ME[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}",
    "MK[0-9]{2}[0-9]{3}[a-zA-Z0-9]{10}[0-9]{2}",
    "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}",
    "NL[0-9]{2}[A-Z]{4}[0-9]{10}",
    "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}",
    "PL[0-9]{2}[0-9]{8}[0-9]{16}",
    "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}",
    "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}",
    "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}",
    "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}",
    "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}",
    "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}",
    "VA[0-9]{2}[0-9]{3}[0-9]{15}",
};
static_assert(std::ranges::is_sorted(kSepaPatterns));

constexpr std::string_view kOtherPatterns[] = {
    "AE[0-9]{2}[0-9]{3}[0-9]{16}",
    "AZ[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{20}",
    "BA[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{8}[0-9]{2}",
    "BH[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{14}",
    "BR[0-9]{2}[0-9]{8}[0-9]{5}[0-9]{10}[A-Z]{1}[a-zA-Z0-9]{1}",
    "BY[0-9]{2}[a-zA-Z0-9]{4}[0-9]{4}[a-zA-Z0-9]{16}",
    "CR[0-9]{2}[0-9]{4}[0-9]{14}",
    "DO[0-9]{2}[a-zA-Z0-9]{4}[0-9]{20}",
    "FO[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}",
    "GE[0-9]{2}[A-Z]{2}[0-9]{16}",
    "GL[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}",
    "GT[0-9]{2}[a-zA-Z0-9]{4}[a-zA-Z0-9]{20}",
    "IL[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{13}",
    "IQ[0-9]{2}[A-Z]{4}[0-9]{3}[0-9]{12}",
    "JO[0-9]{2}[A-Z]{4}[0-9]{4}[a-zA-Z0-9]{18}",
    "KW[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{22}",
    "KZ[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}",
    "LB[0-9]{2}[0-9]{4}[a-zA-Z0-9]{20}",
    "LC[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{24}",
    "MR[0-9]{2}[0-9]{5}[0-9]{5}[0-9]{11}[0-9]{2}",
    "MU[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{12}[0-9]{3}[A-Z]{3}",
    "PK[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}",
    "PS[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}",
    "QA[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}",
    "RS[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}",
    "SA[0-9]{2}[0-9]{2}[a-zA-Z0-9]{18}",
    "SC[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{16}[A-Z]{3}",
    "ST[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}",
    "SV[0-9]{2}[A-Z]{4}[0-9]{20}",
    "TL[0-9]{2}[0-9]{3}[0-9]{14}[0-9]{2}",
    "TN[0-9]{2}[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}",
    "TR[0-9]{2}[0-9]{5}[0-9]{1}[a-zA-Z0-9]{16}",
    "UA[0-9]{2}[0-9]{6}[a-zA-Z0-9]{19}",
    "VG[0-9]{2}[A-Z]{4}[0-9]{16}",
    "XK[0-9]{2}[0-9]{4}[0-9]{10}[0-9]{2}",
};
static_assert(std::ranges::is_sorted(kOtherPatterns));

std::string_view findPattern(std::span<const std::string_view> patterns, std::string_view country) {
    const auto found = std::ranges::lower_bound(patterns, country);
    return found != patterns.end() && found->substr(0, 2) == country ? *found : std::string_view();
}

}  // namespace

std::string_view findSepaIbanPattern(std::string_view country) {
    return findPattern(kSepaPatterns, country);
}

std::string_view findInternationalIbanPattern(std::string_view country) {
    // As an international IBAN, one of the Vatican is held to its check digits only.
    if (country == "VA") {
        return {};
    }
    const std::string_view pattern = findSepaIbanPattern(country);
    return pattern.empty() ? findPattern(kOtherPatterns, country) : pattern;
}

bool hasNationalIbanFormat(std::string_view iban, std::string_view pattern) {
    return getCachedPattern(pattern).matches(iban) && !(iban.starts_with("DE") && iban.ends_with("0000000000"));
}

bool hasValidIbanCheckDigits(std::string_view iban) {
    return passesMod97(std::string(iban.substr(4)).append(iban.substr(0, 4)));
}

}  // namespace tolvarrules_54_0
