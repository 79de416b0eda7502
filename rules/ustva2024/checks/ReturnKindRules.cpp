/*
 * Writes the rules that apply alike to the three kinds of return, once for each kind. A table
 * holds the few names, ids and words that differ, and the functions below combine one of its rows
 * with the fixed part of a rule. Field names are looked up by group and element, because the same
 * element has another unique name in each kind. Each row yields seven rules, 21 in all, appended
 * row by row to the caller's list.
 */
#include <string>
#include <string_view>

#include "rules/ustva2024/checks/Topics.h"

namespace vesk_ustva_2024 {
namespace {

using namespace std::string_literals;

/// The little in which the common rules differ between the kinds of return.
struct ReturnKind {
    std::string_view group;
    /// Begins most rule names.
    const char* prefix;
    // The only id that differs by kind; the other rules here report the same id for all three.
    std::string_view wrongYearId;
    const char* taxNumberRule;
    // Needed where two kinds share a rule name. "Steuernummer_Pflichtfeld" serves two groups, so
    // the suffixes "_0" and "_1" keep the names from Rule::getName distinct, while the rule path
    // stays without them. The advance return has a name of its own and needs none.
    std::string_view taxNumberRuleSuffix{};
    // Must differ between the rows: this rule is filed under the Steuerfall group for every kind,
    // so the group cannot tell the three paths apart.
    const char* kz09LengthRule;
    /// How the message of that rule names the client.
    const char* clientWord;
};

constexpr ReturnKind kReturnKinds[] = {
    {
        .group = kVoranmeldung,
        .prefix = "UStVA",
        .wrongYearId = "110085047",
        .taxNumberRule = "UStVA_Steuernummer_Pflichtfeld",
        .kz09LengthRule = "UStVA_Laenge_Kz09",
        .clientWord = "Mandanten",
    },
    {
        .group = kDauerfristverlaengerung,
        .prefix = "Df",
        .wrongYearId = "110085130",
        .taxNumberRule = "Steuernummer_Pflichtfeld",
        .taxNumberRuleSuffix = "_0",
        .kz09LengthRule = "Df_Kz09_Laenge",
        .clientWord = "Mandanten",
    },
    {
        .group = kSondervorauszahlung,
        .prefix = "Svz",
        .wrongYearId = "110085131",
        .taxNumberRule = "Steuernummer_Pflichtfeld",
        .taxNumberRuleSuffix = "_1",
        .kz09LengthRule = "Svz_Kz09_Laenge",
        .clientWord = "Mandant",
    },
};

constexpr int kHerstellerIdLength = 5;

Condition notAssessmentYear(std::string_view field) {
    // The reference is built once, with the rule, and captured by value; a run only reads it.
    return [year = referenceTo(field)](const RuntimeController& controller, const IterationState& state) {
        return holds(RuntimeController::compareDates(ComparisonOperator::NotEqual, controller.getDate(state, year),
                                                     controller.getVZDate()));
    };
}

/// Holds for a missing field too, whose length is 0.
Condition lengthIsNot(std::string_view field, int length) {
    return [text = referenceTo(field), number = QOVRationalNumber(length)](const RuntimeController& controller,
                                                                           const IterationState& state) {
        return numbersAre(controller.getLength(state, text), ComparisonOperator::NotEqual, number);
    };
}

void addYearRules(const ReturnKind& kind, std::vector<Rule>& rules) {
    const std::string_view year = fieldIn(kind.group, "Jahr");
    rules.push_back(Rule({
        .group = kind.group,
        .name = kind.prefix + "_Jahr_Pflichtfeld"s,
        .id = "110085048",
        .field = year,
        .firesWhen = missingIn(kind.group, year),
        .message = askFor(year),
    }));
    // A missing year is left to the rule above, so allPresent comes before the comparison and one
    // return gets at most one of the two findings.
    rules.push_back(Rule({
        .group = kind.group,
        .name = kind.prefix + "_Jahr_gleich_VZ"s,
        .id = kind.wrongYearId,
        .field = year,
        .firesWhen = allOf({allPresent({year}), notAssessmentYear(year), groupPresent(kind.group)}),
        .message = "Das Jahr muss dem Veranlagungszeitraum entsprechen.",
    }));
}

void addTaxNumberRule(const ReturnKind& kind, std::vector<Rule>& rules) {
    const std::string_view taxNumber = fieldIn(kind.group, "Steuernummer");
    rules.push_back(Rule({
        .group = kind.group,
        .name = kind.taxNumberRule,
        .nameSuffix = kind.taxNumberRuleSuffix,
        .id = "110085044",
        .field = taxNumber,
        .firesWhen = missingIn(kind.group, taxNumber),
        .message = askFor(taxNumber),
    }));
}

/// Kennzahl 09 is the id of the software's producer. It may go on to name the parties, unless their groups do.
void addKz09Rules(const ReturnKind& kind, std::vector<Rule>& rules) {
    const std::string_view kz09 = fieldIn(kind.group, "Kz09");
    rules.push_back(Rule({
        .group = kind.group,
        .name = kind.prefix + "_Kz09_Pflichtfeld"s,
        .id = "110085045",
        .field = kz09,
        .firesWhen = missingIn(kind.group, kz09),
        .message = "Die Kennziffer 09 ist ein Pflichtfeld.",
    }));
    // The group test at the end matters: a Kz09 that is absent has length 0, which is not 5, so
    // without it the rules of the kinds that were not filed would fire whenever a party is named.
    // In the kind that was filed, a missing Kz09 next to a Berater group yields two findings, this
    // one and the one for the mandatory field.
    rules.push_back(Rule({
        .group = kSteuerfall,
        .name = kind.kz09LengthRule,
        .id = "110085046",
        .field = kz09,
        .firesWhen = allOf({
            anyGroupPresent({kBerater, kMandant, kUnternehmer}),
            lengthIsNot(kz09, kHerstellerIdLength),
            groupPresent(kind.group),
        }),
        .message = "Wenn Angaben zu den Bereichen Unternehmer, Berater, "s + kind.clientWord +
                   " gemacht wurden, darf das Feld '" + placeholder(kz09) +
                   "' ausschließlich die 5-stellige HerstellerID beinhalten.",
    }));
}

/// Kennzahl 23 announces further facts, which its free text states.
void addKz23Rules(const ReturnKind& kind, std::vector<Rule>& rules) {
    const std::string_view flag = fieldIn(kind.group, "Kz23");
    const std::string_view text = fieldIn(kind.group, "Kz23_Begruendung");
    // Flag and text must come together. With just one of them this rule reports an error, with
    // both the next rule gives its hint, and with neither both stay silent. The finding names the
    // flag even when the flag is what is missing.
    rules.push_back(Rule({
        .group = kind.group,
        .name = kind.prefix + "_Kz23_Begr_Gemeinsam"s,
        .id = "11085137",
        .field = flag,
        .firesWhen = partiallyPresent({flag, text}),
        .message = "Es wurde im Feld " + placeholder(flag) +
                   " angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu berücksichtigen sind. "
                   "Im Feld " +
                   placeholder(text) + " wurden jedoch keine Angaben gemacht oder umgekehrt.",
    }));
    rules.push_back(Rule({
        .group = kind.group,
        .name = kind.prefix + "_Kz23_Hinweis"s,
        .kind = ResultKind::Hint,
        .id = "110085049",
        .field = flag,
        .firesWhen = allPresent({flag, text}),
        .message =
            "Sie haben ergänzende Angaben eingetragen. Diese Eintragung ist nur zu machen, wenn über die Angaben im "
            "Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt werden sollen. "
            "Vorsorglich weisen wir Sie darauf hin, dass Angaben zu Bankverbindung, Adresse, Stundung, Verrechnung und "
            "Einspruch hier nicht berücksichtigt werden. Bitte teilen Sie diese Angaben dem Finanzamt gesondert mit.",
    }));
}

}  // namespace

void addReturnKindRules(std::vector<Rule>& rules) {
    for (const ReturnKind& kind : kReturnKinds) {
        addYearRules(kind, rules);
        addTaxNumberRule(kind, rules);
        addKz09Rules(kind, rules);
        addKz23Rules(kind, rules);
    }
}

}  // namespace vesk_ustva_2024
