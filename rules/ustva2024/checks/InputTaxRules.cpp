/*
 * Adds a hint for input tax claimed on intra-Community acquisitions when none of the fields for
 * such acquisitions is filled in.
 */
#include "rules/ustva2024/checks/Topics.h"

namespace vesk_ustva_2024 {

void addInputTaxRules(std::vector<Rule>& rules) {
    // An entry of 0 in Kz61 claims nothing and brings no hint. One entry in Kz89, Kz93 or Kz95 is
    // enough to silence it, even a 0 or a value that the formal check rejected, as neither counts
    // as missing.
    rules.push_back(Rule({
        .group = kVoranmeldung,
        .name = "UstVA_Kz61_ohne_Kz89_Kz93_Kz95",
        .kind = ResultKind::Hint,
        .id = "11085152",
        .field = "Kz61",
        .firesWhen = allOf({
            allPresent({"Kz61"}),
            amountIs("Kz61", ComparisonOperator::NotEqual, "0"),
            allEmpty({"Kz89", "Kz93", "Kz95"}),
        }),
        .message =
            "Es wurde Vorsteuer aus dem innergemeinschaftlichen Erwerb von Gegenständen in Feld '" +
            placeholder("Kz61") + "' eingetragen, ohne dass ein Eintrag zu innergemeinschaftlichen Erwerben (Felder '" +
            placeholder("Kz89") + "', '" + placeholder("Kz93") + "', '" + placeholder("Kz95") + "') erfolgt ist.",
    }));
}

}  // namespace vesk_ustva_2024
