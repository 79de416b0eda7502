#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvarrules_54_0 {

/// How the check digit of an assessment file number is computed.
enum class EWAzVerfahren { Standard, Luhn, Niedersachsen, Steuernummer, Nrw };

/// What sets the assessment file numbers of one state apart.
struct EWAzLand {
    std::string_view kuerzel;
    /// The digits that the state's tax offices begin with: one in Bavaria and North Rhine-Westphalia, else two.
    int nummer = 0;
    /// The display form, in the notation of `translateDisplayPattern`.
    std::string_view muster;
    /// How many of the office's four digits the display form shows.
    std::size_t stellenFinanzamt = 0;
    /// The fifth digit of the internal form, which the display form leaves out.
    char festeZiffer = '0';
    /// The number of digits of the internal form without the fixed one.
    std::size_t laenge = 0;
    EWAzVerfahren verfahren = EWAzVerfahren::Standard;
};

/// The constant entry of a state; null when there is none.
const EWAzLand* findEWAzLand(int nummer);
const EWAzLand* findEWAzLand(std::string_view kuerzel);

/// Whether the tax office is known to issue assessment file numbers. The definition data may know more.
bool isEWAzFinanzamt(int finanzamt);

/// The regular expression for a notation in which "Z" is a digit, "B" a capital, "-" an optional separator and "|"
/// stands between alternatives; digits and "@" stand for themselves. Throws `std::domain_error` for anything else.
std::string translateDisplayPattern(std::string_view muster);

}  // namespace tolvarrules_54_0
