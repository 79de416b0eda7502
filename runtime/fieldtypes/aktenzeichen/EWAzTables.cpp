/*
 * Supplies the constant data for EWAz numbers: one row for each federal state, found by number or
 * by abbreviation, and the ranges of accepted tax office numbers. It also translates the compact
 * display patterns into regular expression text. The rows are handed out as pointers into the
 * table, so they stay valid and are not freed by callers.
 */
#include "runtime/fieldtypes/aktenzeichen/EWAzTables.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/fieldtypes/CheckDigits.h"

namespace tolvarrules_54_0 {
namespace {

// The patterns use the alphabet of `translateDisplayPattern`, with "|" between alternatives. The
// alternatives of one pattern have equally many digits, 17 here and 16 for Niedersachsen, Hessen
// and Baden-Württemberg; they differ in where separators may stand.
constexpr std::string_view kMusterStandard = "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr std::string_view kMusterNiedersachsen = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr std::string_view kMusterHessen = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr std::string_view kMusterSteuernummer = "ZZ-ZZZ-ZZZZZ@BB";
constexpr std::string_view kMusterNrw = "ZZZ-ZZZ-Z-ZZZZZ-Z@BB";
constexpr std::string_view kMusterBadenWuerttemberg =
    "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";

// The values are positional and must follow the member order of `EWAzLand`. Number and
// abbreviation must each be unique, since a search stops at the first match.
constexpr EWAzLand kLaender[] = {
    {"BY", 9, kMusterStandard, 3, '4', 18, EWAzVerfahren::Standard},
    {"BB", 30, kMusterStandard, 3, '4', 18, EWAzVerfahren::Standard},
    {"MV", 40, kMusterStandard, 3, '4', 18, EWAzVerfahren::Standard},
    {"RP", 27, kMusterStandard, 3, '4', 18, EWAzVerfahren::Standard},
    {"SL", 10, kMusterStandard, 3, '4', 18, EWAzVerfahren::Standard},
    {"SN", 32, kMusterStandard, 3, '4', 18, EWAzVerfahren::Standard},
    {"ST", 31, kMusterStandard, 3, '4', 18, EWAzVerfahren::Standard},
    {"TH", 41, kMusterStandard, 3, '4', 18, EWAzVerfahren::Standard},
    {"BW", 28, kMusterBadenWuerttemberg, 2, '4', 18, EWAzVerfahren::Luhn},
    {"HE", 26, kMusterHessen, 2, '4', 18, EWAzVerfahren::Luhn},
    {"NI", 23, kMusterNiedersachsen, 2, '4', 18, EWAzVerfahren::Niedersachsen},
    {"BE", 11, kMusterSteuernummer, 2, '0', 12, EWAzVerfahren::Steuernummer},
    {"HB", 24, kMusterSteuernummer, 2, '0', 12, EWAzVerfahren::Steuernummer},
    {"HH", 22, kMusterSteuernummer, 2, '0', 12, EWAzVerfahren::Steuernummer},
    {"SH", 21, kMusterSteuernummer, 2, '0', 12, EWAzVerfahren::Steuernummer},
    {"NW", 5, kMusterNrw, 3, '5', 14, EWAzVerfahren::Nrw},
};

// Both ends are included, and a single number has equal ends. The ranges in `kFinanzaemter` must
// ascend without overlapping, because `isEWAzFinanzamt` looks at one range only; the assertion
// checks just the order of `last`.
struct Range {
    int first;
    int last;
};

// Each two-digit prefix begins a line.
// clang-format off
constexpr Range kFinanzaemter[] = {
    {1010, 1010}, {1055, 1055}, {1060, 1060},
    {1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199},
    {2171, 2192},
    {2216, 2216},
    {2313, 2323}, {2326, 2331}, {2333, 2336}, {2338, 2338}, {2340, 2341}, {2343, 2361}, {2363, 2370}, {2375, 2376},
    {2378, 2379}, {2388, 2388},
    {2457, 2457}, {2477, 2477},
    {2601, 2647},
    {2701, 2702}, {2706, 2706}, {2708, 2710}, {2719, 2719}, {2722, 2724}, {2726, 2727}, {2729, 2732}, {2735, 2735},
    {2740, 2744},
    {2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2865}, {2869, 2871}, {2874, 2874},
    {2876, 2891}, {2899, 2899},
    {3046, 3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065},
    {3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119},
    {3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214}, {3217, 3218}, {3220, 3220}, {3222, 3224}, {3227, 3228},
    {3232, 3232}, {3236, 3239},
    {4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090},
    {4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166}, {4171, 4171},
    {5101, 5183},
    {5201, 5283},
    {5301, 5384},
    {9102, 9115}, {9117, 9117}, {9119, 9119}, {9121, 9121}, {9123, 9127}, {9131, 9132}, {9134, 9134}, {9138, 9142},
    {9151, 9154}, {9156, 9157}, {9159, 9159}, {9161, 9163}, {9168, 9171},
    {9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235, 9235}, {9241, 9241}, {9244, 9244},
    {9247, 9249}, {9252, 9252}, {9254, 9255}, {9257, 9259},
};
// clang-format on
static_assert(std::ranges::is_sorted(kFinanzaemter, {}, &Range::last));

// The member pointer selects the column to search, so both public lookups share this code. `Key`
// is deduced from both arguments, which must therefore agree exactly in type.
template <typename Key>
const EWAzLand* findLand(Key key, Key EWAzLand::*column) {
    const auto* found = std::ranges::find(kLaender, key, column);
    return found != std::end(kLaender) ? found : nullptr;
}

}  // namespace

// Number 5 gives the row of "NW"; 6 is not listed and gives null.
const EWAzLand* findEWAzLand(int nummer) {
    return findLand(nummer, &EWAzLand::nummer);
}

// Case matters: "BY" is found, "by" gives null.
const EWAzLand* findEWAzLand(std::string_view kuerzel) {
    return findLand(kuerzel, &EWAzLand::kuerzel);
}

bool isEWAzFinanzamt(int finanzamt) {
    // Finds the first range that does not end below the number, the only one that can contain it.
    // For 1120 that is 1116 to 1127, a hit; 1115 leads to the same range but lies before its
    // start; 9300 is past all ranges.
    const auto* range = std::ranges::lower_bound(kFinanzaemter, finanzamt, {}, &Range::last);
    return range != std::end(kFinanzaemter) && range->first <= finanzamt;
}

// Works character by character, so "ZZ-Z" becomes `\d\d[ \/\.-]{0,1}\d`.
std::string translateDisplayPattern(std::string_view muster) {
    std::string pattern;
    for (const char character : muster) {
        if (character == 'Z') {
            pattern += R"(\d)";
        } else if (character == 'B') {
            pattern += "[A-Z]";
        } else if (character == '-') {
            // A separator may be a blank, slash, dot or hyphen, or be missing. The hyphen stands
            // last in the brackets so that it is taken literally and does not form a range.
            pattern += R"([ \/\.-]{0,1})";
        } else if (isOneOf(character, "0123456789@|")) {
            // The "|" stays an alternation over the whole pattern, so code that puts anything
            // before or after the result must group it first.
            pattern += character;
        } else {
            // Rejecting other characters keeps a typing error in a pattern from slipping into the
            // expression as regex syntax.
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + character +
                                    "'");
        }
    }
    return pattern;
}

}  // namespace tolvarrules_54_0
