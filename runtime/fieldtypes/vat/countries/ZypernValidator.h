#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Cyprus: eight digits that do not begin with 7, 8 or 12, and a check letter: their sum modulo 26, with every other
/// digit taken from a table.
class ZypernValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "CY"; }

    bool check(std::string_view nummer) const override {
        if (nummer.size() != 9 || !isAllDigits(withoutCheckDigit(nummer)) || isOneOf(nummer[0], "78") ||
            nummer.starts_with("12")) {
            return false;
        }
        int sum = 0;
        for (std::size_t i = 0; i < 8; i += 2) {
            sum += kSubstitutes[digitValue(nummer[i])] + digitValue(nummer[i + 1]);
        }
        return nummer.back() == 'A' + sum % 26;
    }

private:
    static constexpr int kSubstitutes[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
};

}  // namespace tolvarrules_54_0
