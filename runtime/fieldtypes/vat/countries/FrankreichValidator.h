#pragma once

#include <cstdint>

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// France: a key of two characters and the nine digits of the company number (SIREN). A key of digits is checked modulo
/// 97, one with a letter modulo 11.
class FrankreichValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "FR"; }

    bool check(std::string_view nummer) const override {
        if (nummer.size() != 11 || !isAllDigits(nummer.substr(2))) {
            return false;
        }
        const std::string_view key = nummer.substr(0, 2);
        const std::uint64_t siren = longDigitsValue(nummer.substr(2));
        return isAllDigits(key) ? longDigitsValue(key) == (100 * siren + 12) % 97 : fitsLetterKey(key, siren);
    }

private:
    static bool fitsLetterKey(std::string_view key, std::uint64_t siren) {
        constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
        const std::size_t first = kAlphabet.find(key[0]);
        const std::size_t second = kAlphabet.find(key[1]);
        if (first == std::string_view::npos || second == std::string_view::npos) {
            return false;
        }
        const std::size_t value = first < 10 ? 24 * first + second - 10 : 34 * first + second - 100;
        return value % 11 == (siren + value / 11 + 1) % 11;
    }
};

}  // namespace tolvarrules_54_0
