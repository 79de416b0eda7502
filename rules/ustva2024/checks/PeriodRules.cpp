/*
 * Checks the period of the advance return: it must be given, and hints appear if it lies in the
 * future or is still running. Both hints use `todayComparedToPeriod` with different operators. It
 * compares the years first and leaves the month or quarter to `todayIs`, which looks the code up
 * in `kPeriods`. The result depends on the controller's date for today, so the same return can
 * bring a hint now and none later.
 */
#include <string_view>

#include "rules/ustva2024/checks/Topics.h"

namespace vesk_ustva_2024 {
namespace {

using tolvarrules_54_0::QOVDate;
using tolvarrules_54_0::QOVString;

enum class Unit { Month, Quarter };

struct Period {
    /// The value of the field "Zeitraum".
    std::string_view code;
    Unit unit;
    int number;
};

// Codes for quarters start at "41", so they cannot clash with those for months.
constexpr Period kPeriods[] = {
    {"01", Unit::Month, 1},   {"02", Unit::Month, 2},   {"03", Unit::Month, 3},   {"04", Unit::Month, 4},
    {"05", Unit::Month, 5},   {"06", Unit::Month, 6},   {"07", Unit::Month, 7},   {"08", Unit::Month, 8},
    {"09", Unit::Month, 9},   {"10", Unit::Month, 10},  {"11", Unit::Month, 11},  {"12", Unit::Month, 12},
    {"41", Unit::Quarter, 1}, {"42", Unit::Quarter, 2}, {"43", Unit::Quarter, 3}, {"44", Unit::Quarter, 4},
};

/// Whether today's month or quarter stands in this relation to the one that `code` declares, whatever the years.
bool todayIs(ComparisonOperator op, const QOVString& code, const QOVDate& today) {
    for (const Period& period : kPeriods) {
        if (holds(RuntimeController::compareString(ComparisonOperator::Equal, code, period.code))) {
            // Today is measured in the unit of the declared period. In May, the code "42" compares
            // quarter 2 with 2, and "06" compares month 5 with 6.
            const QOVRationalNumber current =
                period.unit == Unit::Month ? RuntimeController::getMonth(today) : RuntimeController::getQuarter(today);
            return numbersAre(current, op, QOVRationalNumber(period.number));
        }
    }
    // An unknown code gives no answer for any operator, so neither hint appears.
    return false;
}

/// Compares today, on the left, with the declared period: by year and, within the same year, by month or quarter.
Condition todayComparedToPeriod(ComparisonOperator op) {
    return [op, year = referenceTo("Jahr_2"), period = referenceTo("Zeitraum")](const RuntimeController& controller,
                                                                                const IterationState& state) {
        const QOVDate today = controller.getToday();
        const QOVRationalNumber currentYear = RuntimeController::getYear(today);
        const QOVRationalNumber declaredYear = RuntimeController::getYear(controller.getDate(state, year));
        // Month or quarter may decide only within the same year. Otherwise, December 2023 would
        // count as later than a declared January 2024.
        if (numbersAre(currentYear, ComparisonOperator::Equal, declaredYear)) {
            return todayIs(op, controller.getString(state, period), today);
        }
        // The years differ here, so `Equal` cannot hold, and `Less` holds exactly when the
        // declared year is still to come.
        return numbersAre(currentYear, op, declaredYear);
    };
}

}  // namespace

void addPeriodRules(std::vector<Rule>& rules) {
    // Shared by both hints, so that an absent year or period leads to no comparison.
    const Condition periodGiven = allOf({groupPresent(kVoranmeldung), allPresent({"Jahr_2", "Zeitraum"})});
    rules.push_back(Rule({
        .group = kVoranmeldung,
        .name = "UStVA_Zeitraum_Pflichtfeld",
        .id = "110085037",
        .field = "Zeitraum",
        .firesWhen = missingIn(kVoranmeldung, "Zeitraum"),
        .message = "Bitte machen Sie Angaben zum Anmeldungszeitraum.",
    }));
    // Today before the period means that it has not begun: in March, "05" fires because 3 is less
    // than 5.
    rules.push_back(Rule({
        .group = kVoranmeldung,
        .name = "UStVA_Zeitraum_Zukunft",
        .kind = ResultKind::Hint,
        .id = "11085134",
        .field = "Zeitraum",
        .firesWhen = allOf({periodGiven, todayComparedToPeriod(ComparisonOperator::Less)}),
        .message = "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die "
                   "Zukunft angemeldet werden. Bitte prüfen Sie Ihre Eingabe.",
    }));
    // Fires until the last day of the period, since any day in the same month or quarter compares
    // as equal. It never appears together with the hint above.
    rules.push_back(Rule({
        .group = kVoranmeldung,
        .name = "UStVA_Zeitraum_nicht_beendet",
        .kind = ResultKind::Hint,
        .id = "11085136",
        .field = "Zeitraum",
        .firesWhen = allOf({periodGiven, todayComparedToPeriod(ComparisonOperator::Equal)}),
        .message = "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.",
    }));
}

}  // namespace vesk_ustva_2024
