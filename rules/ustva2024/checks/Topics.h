#pragma once

#include <vector>

#include "rules/ustva2024/checks/Rule.h"

// Each function appends the rules of one topic and has the source file of that name. RuleOrder.h says when they run.

namespace vesk_ustva_2024 {

/// What every payload needs: its date, its supplier and exactly one return.
void addGlobalRules(std::vector<Rule>& rules);
/// Name and address of the adviser and of the entrepreneur.
void addAddressRules(std::vector<Rule>& rules);
/// What the three kinds of return have in common: year, tax number, Kennzahl 09 and Kennzahl 23.
void addReturnKindRules(std::vector<Rule>& rules);
/// The month or quarter of an advance return.
void addPeriodRules(std::vector<Rule>& rules);
/// The amount to be paid, and the wish to have a refund offset.
void addPaymentRules(std::vector<Rule>& rules);
/// Turnovers whose tax the filer works out: base and tax come together and fit each other.
void addBaseAndTaxRules(std::vector<Rule>& rules);
/// Input tax needs the acquisition that it stems from.
void addInputTaxRules(std::vector<Rule>& rules);
/// Amounts of zero, which only a corrected return needs.
void addZeroValueRules(std::vector<Rule>& rules);

}  // namespace vesk_ustva_2024
