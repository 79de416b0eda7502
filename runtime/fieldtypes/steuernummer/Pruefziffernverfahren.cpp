/*
 * Recomputes the check digit of a tax number and compares it with the thirteenth digit. The
 * definition data supply the name of the procedure, twelve factors and, for one procedure,
 * summands; the name selects one of four formulas. Callers must have made sure of the 13 digits,
 * since two of the formulas index them directly.
 */
#include "runtime/fieldtypes/steuernummer/Pruefziffernverfahren.h"

#include <span>
#include <stdexcept>

#include "runtime/fieldtypes/CheckDigits.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::size_t kFaktorenCount = 12;
constexpr const char* kWrongFaktorenCount =
    "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.";

// A weighted sum of 25 leaves 3, so the check digit must be 8.
bool check11erVerfahren(std::string_view wert, int pruefziffer, std::span<const int> faktoren) {
    // A remainder of 1 asks for a 10, which no digit equals: such numbers are not issued.
    const int remainder = weightedSum(wert, faktoren) % 11;
    return pruefziffer == (remainder == 0 ? 0 : 11 - remainder);
}

// For a digit 7, a summand 9 and a factor 4, 16 is cut to 6, and the product 24 adds 6 to the sum.
bool check2erVerfahren(std::string_view wert, int pruefziffer, std::span<const int> faktoren,
                       std::span<const int> summanden) {
    // The loop runs over the summands, so more of them than factors would read past the factors.
    if (summanden.size() > faktoren.size()) {
        throw std::runtime_error(kWrongFaktorenCount);
    }
    int sum = 0;
    for (std::size_t i = 0; i < summanden.size(); ++i) {
        sum += iteratedDigitSum(lastDigit(digitValue(wert[i]) + summanden[i]) * faktoren[i]);
    }
    return pruefziffer == complementToMultiple(sum, 10);
}

bool checkModifiziertes11erVerfahren(std::string_view wert, int pruefziffer, std::span<const int> faktoren) {
    int sum = 0;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        const int product = digitValue(wert[i]) * faktoren[i];
        // A product from 10 up counts as its last digit plus 1, whatever its tens: 14 gives 5 and
        // 27 gives 8.
        sum += product < 10 ? product : product % 10 + 1;
    }
    return pruefziffer == complementToMultiple(sum, 10);
}

// The remainder itself is the check digit here; a remainder of 10 matches no digit.
bool check11erVerfahrenNRW(std::string_view wert, int pruefziffer, std::span<const int> faktoren) {
    return pruefziffer == weightedSum(wert, faktoren) % 11;
}

}  // namespace

bool hasValidPruefziffer(std::string_view steuernummer, const IPruefziffernverfahrenDefinition& verfahren) {
    const std::span<const int> faktoren = verfahren.getFaktoren();
    if (faktoren.size() != kFaktorenCount) {
        throw std::runtime_error(kWrongFaktorenCount);
    }
    const int pruefziffer = digitValue(steuernummer.at(kFaktorenCount));
    const std::string_view name = verfahren.getName();
    if (name == "11er-Verfahren") {
        return check11erVerfahren(steuernummer, pruefziffer, faktoren);
    }
    if (name == "2er-Verfahren") {
        return check2erVerfahren(steuernummer, pruefziffer, faktoren, verfahren.getSummanden());
    }
    if (name == "modifiziertes 11er-Verfahren") {
        return checkModifiziertes11erVerfahren(steuernummer, pruefziffer, faktoren);
    }
    if (name == "11er-Verfahren-NRW") {
        return check11erVerfahrenNRW(steuernummer, pruefziffer, faktoren);
    }
    return false;
}

}  // namespace tolvarrules_54_0
