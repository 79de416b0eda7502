/*
 * Adds the rules that concern the submission as a whole: the creation date, the data supplier's
 * mandatory fields and the choice between the three kinds of return. The supplier's rules come
 * from a small table, the others are written out.
 */
#include <string_view>

#include "rules/ustva2024/checks/Topics.h"

namespace vesk_ustva_2024 {
namespace {

struct SupplierField {
    const char* name;
    std::string_view id;
    std::string_view field;
};

// These rows need no message of their own, because `askFor` forms it from the field.
constexpr SupplierField kSupplierFields[] = {
    {.name = "Name_Pflichtfeld", .id = "110085075", .field = "Name_0"},
    {.name = "Strasse_Pflichtfeld", .id = "110085076", .field = "Strasse"},
    {.name = "PLZ_Pflichtfeld", .id = "110085077", .field = "PLZ_0"},
    {.name = "Ort_Pflichtfeld", .id = "110085078", .field = "Ort_0"},
};

// Fires for none as well as for two or three of the groups, since it compares the count with 1.
// Its references are copied with the condition, not shared as in the common building blocks.
Condition notExactlyOneOf(const Names& groups) {
    return [references = referencesTo(groups), one = QOVRationalNumber(1)](const RuntimeController& controller,
                                                                           const IterationState& state) {
        return numbersAre(controller.countPresent(state, references), ComparisonOperator::NotEqual, one);
    };
}

}  // namespace

void addGlobalRules(std::vector<Rule>& rules) {
    rules.push_back(Rule({
        .group = kAnmeldungssteuern,
        .name = "Erstellungsdatum_Pflichtfeld",
        .id = "110085074",
        .field = "Erstellungsdatum",
        .firesWhen = allEmpty({"Erstellungsdatum"}),
        .message = "Das Erstellungsdatum ist ein Pflichtfeld.",
    }));
    // The condition tests the field alone, without `groupPresent`, so it does not depend on
    // whether the supplier's group holds any other value.
    for (const SupplierField& row : kSupplierFields) {
        rules.push_back(Rule({
            .group = kDatenLieferant,
            .name = row.name,
            .id = row.id,
            .field = row.field,
            .firesWhen = allEmpty({row.field}),
            .message = askFor(row.field),
        }));
    }
    // The clash concerns whole groups and has no field of its own, so the rule names the tax
    // number.
    rules.push_back(Rule({
        .group = kSteuerfall,
        .name = "UStVA_Df_oder_Svz",
        .id = "110085099",
        .field = "Steuernummer_0",
        .firesWhen = notExactlyOneOf({kVoranmeldung, kDauerfristverlaengerung, kSondervorauszahlung}),
        .message = "Es darf nur entweder Umsatzsteuervoranmeldung, Dauerfristverlängerung oder "
                   "Umsatzsteuersondervorauszahlung angegeben sein.",
    }));
}

}  // namespace vesk_ustva_2024
