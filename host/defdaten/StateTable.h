#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

// How the sixteen states write and check their tax numbers. Constant data for any thread.
namespace vesk::host {

/// How a state writes a tax number.
struct Notation {
    int officeDigits;
    int districtDigits;
    int distinguishingDigits;
    /// What stands before the office, the district, the distinguishing number and the check digit.
    std::array<std::string_view, 4> separators;
};

/// Reads a picture such as "0FF BBB UUUUP": F is one of the office's last digits, B the district, U the
/// distinguishing number and P the check digit. The separators point into `picture`.
constexpr Notation parseNotation(std::string_view picture) {
    const auto count = [picture](char letter) { return static_cast<int>(std::ranges::count(picture, letter)); };
    Notation notation{count('F'), count('B'), count('U'), {}};
    std::size_t start = 0;
    for (std::size_t i = 0; i < notation.separators.size(); ++i) {
        const char letter = "FBUP"[i];
        notation.separators[i] = picture.substr(start, picture.find(letter) - start);
        start = picture.rfind(letter) + 1;
    }
    return notation;
}

struct CheckDigitProcedure {
    std::string_view name;
    std::array<int, 12> factors;
    std::span<const int> summands = {};
};

inline constexpr CheckDigitProcedure kElferStandard{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
inline constexpr CheckDigitProcedure kElferHanse{"11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
inline constexpr CheckDigitProcedure kElferWithOffice{"11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}};
inline constexpr CheckDigitProcedure kElferWithoutOffice{"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}};
inline constexpr CheckDigitProcedure kElferModified{"modifiziertes 11er-Verfahren",
                                                    {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}};
inline constexpr CheckDigitProcedure kElferNrw{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}};
inline constexpr int kZweierSummands[] = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};
inline constexpr CheckDigitProcedure kZweier{
    "2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, kZweierSummands};

struct State {
    /// The first two digits of the 13-digit number.
    int prefix;
    std::string_view code;
    Notation notation;
    /// Holds unless `kProcedureExceptions` names the district.
    const CheckDigitProcedure& procedure;
};

inline constexpr State kStates[] = {
    {10, "SL", parseNotation("FFF/BBB/UUUUP"), kElferStandard},
    {11, "BE", parseNotation("FF/BBB/UUUUP"), kElferWithoutOffice},
    {21, "SH", parseNotation("FF/BBB/UUUUP"), kZweier},
    {22, "HH", parseNotation("FF/BBB/UUUUP"), kElferHanse},
    {23, "NI", parseNotation("FF/BBB/UUUUP"), kElferWithOffice},
    {24, "HB", parseNotation("FF BBB UUUUP"), kElferHanse},
    {26, "HE", parseNotation("0FF BBB UUUUP"), kZweier},
    {27, "RP", parseNotation("FF/BBB/UUUUP"), kElferModified},
    {28, "BW", parseNotation("FFBBB/UUUUP"), kZweier},
    {30, "BB", parseNotation("FFF/BBB/UUUUP"), kElferStandard},
    {31, "ST", parseNotation("FFF/BBB/UUUUP"), kElferStandard},
    {32, "SN", parseNotation("FFF/BBB/UUUUP"), kElferStandard},
    {40, "MV", parseNotation("FFF/BBB/UUUUP"), kElferStandard},
    {41, "TH", parseNotation("FFF/BBB/UUUUP"), kElferStandard},
    {51, "NW", parseNotation("FFF/BBBB/UUUP"), kElferNrw},
    {52, "NW", parseNotation("FFF/BBBB/UUUP"), kElferNrw},
    {53, "NW", parseNotation("FFF/BBBB/UUUP"), kElferNrw},
    {91, "BY", parseNotation("FFF/BBB/UUUUP"), kElferStandard},
    {92, "BY", parseNotation("FFF/BBB/UUUUP"), kElferStandard},
};

/// Both ends belong to the range.
struct NumberRange {
    int first;
    int last;

    constexpr bool contains(int number) const { return first <= number && number <= last; }
};

/// Districts that do not use the procedure of their state.
struct ProcedureException {
    NumberRange offices;
    NumberRange districts;
    const CheckDigitProcedure& procedure;
};

inline constexpr NumberRange kAllDistricts{0, 999};

/// Berlin has two procedures side by side.
inline constexpr ProcedureException kProcedureExceptions[] = {
    {.offices = {1113, 1114}, .districts = {201, 693}, .procedure = kElferWithOffice},
    {.offices = {1115, 1115}, .districts = kAllDistricts, .procedure = kElferWithOffice},
    {.offices = {1116, 1116}, .districts = {1, 29}, .procedure = kElferWithOffice},
    {.offices = {1116, 1116}, .districts = {875, 899}, .procedure = kElferWithOffice},
    {.offices = {1116, 1117}, .districts = {201, 693}, .procedure = kElferWithOffice},
    {.offices = {1118, 1118}, .districts = kAllDistricts, .procedure = kElferWithOffice},
    {.offices = {1119, 1119}, .districts = {201, 639}, .procedure = kElferWithOffice},
    {.offices = {1119, 1119}, .districts = {680, 684}, .procedure = kElferWithOffice},
    {.offices = {1120, 1121}, .districts = {201, 693}, .procedure = kElferWithOffice},
    {.offices = {1123, 1125}, .districts = {201, 693}, .procedure = kElferWithOffice},
    {.offices = {1131, 1138}, .districts = kAllDistricts, .procedure = kElferWithOffice},
    {.offices = {1194, 1198}, .districts = kAllDistricts, .procedure = kElferWithOffice},
};

}  // namespace vesk::host
