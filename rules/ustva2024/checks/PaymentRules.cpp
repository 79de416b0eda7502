/*
 * Adds the rules for the balance of the advance return and the amount of the special prepayment,
 * both mandatory, and for Kennzahl 29 in either group. The two groups use separate fields for
 * Kennzahlen 10 and 29: those ending in "_1" belong to the advance return, those ending in "_0" to
 * the special prepayment.
 */
#include "rules/ustva2024/checks/Topics.h"

namespace vesk_ustva_2024 {

// Kennzahl 29 asks for a refund to be offset, which makes sense only where a refund can arise: from a surplus, that is
// a negative balance in Kennzahl 83, or from a corrected return, which Kennzahl 10 marks.
void addPaymentRules(std::vector<Rule>& rules) {
    rules.push_back(Rule({
        .group = kVoranmeldung,
        .name = "UStVA_Kz83_Gesamtsaldo_Pflichtfeld",
        .id = "110085064",
        .field = "Kz83",
        .firesWhen = missingIn(kVoranmeldung, "Kz83"),
        .message = askFor("Kz83"),
    }));
    // `Kz83` must be given, because a missing amount counts as 0 and would satisfy the comparison;
    // the rule above already reports that case. A balance of 0 fires, as it leaves nothing to
    // refund, while -50 does not.
    rules.push_back(Rule({
        .group = kVoranmeldung,
        .name = "UStVA_KZ29_bei_positiver_Kz83",
        .id = "11085149",
        .field = "Kz29_1",
        .firesWhen = allOf({
            allPresent({"Kz29_1", "Kz83"}),
            amountIs("Kz83", ComparisonOperator::GreaterOrEqual, "0"),
            allEmpty({"Kz10_1"}),
        }),
        .message = "Es wurde in Kennzahl 29 angegeben, dass die Verrechnung des Erstattungsbetrags erwünscht ist "
                   "beziehungsweise dass der Erstattungsbetrag abgetreten ist. Es ergibt sich aber in Kennzahl 83 kein "
                   "verbleibender Überschuss und somit kein Erstattungsbetrag und es handelt sich auch nicht um eine "
                   "berichtigte Anmeldung. Bitte die Angabe zu Kennzahl 29 entfernen.",
    }));
    // A 0 is a valid entry and satisfies this rule; only an empty field in a group that is present
    // breaks it.
    rules.push_back(Rule({
        .group = kSondervorauszahlung,
        .name = "Svz_Kz38_Pflichtfeld",
        .id = "110085143",
        .field = "Kz38",
        .firesWhen = missingIn(kSondervorauszahlung, "Kz38"),
        .message = "Bitte machen Sie Angaben im Feld '" + placeholder("Kz38") + "' (gegebenenfalls 0,-).",
    }));
    // No balance is compared here, unlike in the advance return: without the mark for a corrected
    // return, Kennzahl 29 is refused whatever the amount in `Kz38`.
    rules.push_back(Rule({
        .group = kSondervorauszahlung,
        .name = "Svz_Kz29_ohne_Kz10",
        .id = "11085150",
        .field = "Kz29_0",
        .firesWhen = allOf({allPresent({"Kz29_0"}), allEmpty({"Kz10_0"})}),
        .message = "Es wurde in Kennzahl 29 angegeben, dass die Verrechnung des Erstattungsbetrags erwünscht ist "
                   "beziehungsweise dass der Erstattungsbetrag abgetreten ist. Die Erklärung der Kennzahl 29 macht bei "
                   "der Sondervorauszahlung nur Sinn, sofern es sich um eine berichtigte Anmeldung handelt. Bitte die "
                   "Angabe zu Kennzahl 29 entfernen beziehungsweise, sofern es sich um eine berichtigte Anmeldung "
                   "handelt, die Eintragung bei Kennzahl 10 ergänzen.",
    }));
}

}  // namespace vesk_ustva_2024
