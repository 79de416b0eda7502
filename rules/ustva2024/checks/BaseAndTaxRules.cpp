/*
 * Builds two rules for each pair of a base and the tax that the filer works out from it: an error
 * if one is given without the other, and a hint if the tax does not fit the base. The pairs, their
 * rates and their ids stand in `kTurnovers`, and `addBaseAndTaxRules` turns each row into both
 * rules. `TaxOutsideBand` serves as the condition of the hint and does the arithmetic when the
 * rule is asked.
 */
#include <string>
#include <string_view>

#include "rules/ustva2024/checks/Topics.h"

namespace vesk_ustva_2024 {
namespace {

/// A turnover whose tax the filer works out.
struct BaseAndTax {
    /// The two Kennzahlen.
    const char* base;
    const char* tax;
    /// The tax is plausible between the base times these rates, give or take `kTolerance`.
    std::string_view minRate;
    // Both rates are written for a positive base, with `minRate` not above `maxRate`.
    // `TaxOutsideBand` swaps them itself for a negative one, so a row never needs negative rates.
    std::string_view maxRate;
    /// Of the error for one without the other.
    std::string_view pairId;
    /// Of the hint at an implausible tax.
    std::string_view ratioId;
    /// Ends the message of that hint.
    const char* subject;
};

// An absolute amount, not a share of the tax, so it weighs more on small bases. For Kennzahl 35, a
// base of 100 allows any tax from -5 to 29.
constexpr std::string_view kTolerance = "10.00";

// Ends with a space because each row's `subject` is appended directly.
constexpr const char* kImplausibleTax =
    "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen Sie Ihre "
    "Eingabe zu ";

// A new row yields both rules without further code. The numbers leave out the prefix "Kz", which
// `addBaseAndTaxRules` adds.
constexpr BaseAndTax kTurnovers[] = {
    {.base = "35",
     .tax = "36",
     .minRate = "0.05",
     .maxRate = "0.19",
     .pairId = "110085065",
     .ratioId = "11085142",
     .subject = "steuerpflichtigen Umsätzen zu anderen Steuersätzen!"},
    {.base = "46",
     .tax = "47",
     .minRate = "0.05",
     .maxRate = "0.19",
     .pairId = "110085066",
     .ratioId = "11085143",
     .subject = "sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen Gemeinschaftsgebiet ansässigen "
                "Unternehmers (§ 13b Absatz 1 UStG)."},
    {.base = "73",
     .tax = "74",
     .minRate = "0.05",
     .maxRate = "0.19",
     .pairId = "110085068",
     .ratioId = "11085144",
     .subject = "Umsätzen, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG)."},
    {.base = "76",
     .tax = "80",
     .minRate = "0.053",
     .maxRate = "0.10",
     .pairId = "110085069",
     .ratioId = "11085145",
     .subject = "Umsätzen, für die eine Steuer nach § 24 UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und "
                "alkoholische Flüssigkeiten, zum Beispiel Wein)."},
    {.base = "84",
     .tax = "85",
     .minRate = "0",
     .maxRate = "0.19",
     .pairId = "110085072",
     .ratioId = "11085146",
     .subject = "anderen Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG)."},
    {.base = "94",
     .tax = "96",
     .minRate = "0.16",
     .maxRate = "0.19",
     .pairId = "110085071",
     .ratioId = "11085147",
     .subject = "steuerpflichtigen innergemeinschaftlichen Erwerben neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von "
                "Lieferern ohne Umsatzsteuer-Identifikationsnummer zum allgemeinen Steuersatz."},
    {.base = "95",
     .tax = "98",
     .minRate = "0.05",
     .maxRate = "0.19",
     .pairId = "110085070",
     .ratioId = "11085148",
     .subject = "steuerpflichtigen innergemeinschaftlichen Erwerben zu anderen Steuersätzen."},
};

/// The condition that a tax lies outside the band that its base allows. The limits belong to the band.
class TaxOutsideBand {
public:
    // Resolves the field names and converts the rates once, when the rule is built, so that asking
    // the condition only reads the two amounts and calculates.
    TaxOutsideBand(std::string_view base, std::string_view tax, const BaseAndTax& turnover)
        : base_(referenceTo(base)), tax_(referenceTo(tax)), minRate_(turnover.minRate), maxRate_(turnover.maxRate) {}

    bool operator()(const RuntimeController& controller, const IterationState& state) const {
        const QOVRationalNumber base = controller.getNumber(state, base_);
        const QOVRationalNumber tax = controller.getNumber(state, tax_);
        // With a negative base, the higher rate gives the lower limit.
        const bool negative = numbersAre(base, ComparisonOperator::Less, QOVRationalNumber(0));
        // With rates 0.05 and 0.19, a base of 1000 gives the band 40 to 200. A base of -1000 gives
        // -200 to -40: without the swap, the limits would be -60 and -180, and every tax would lie
        // outside.
        const QOVRationalNumber lowest = base * (negative ? maxRate_ : minRate_) - tolerance_;
        const QOVRationalNumber highest = base * (negative ? minRate_ : maxRate_) + tolerance_;
        // The limits themselves still count as plausible. If a value was rejected by the formal
        // check, neither comparison holds and the hint stays away.
        return numbersAre(tax, ComparisonOperator::Greater, highest) ||
               numbersAre(tax, ComparisonOperator::Less, lowest);
    }

private:
    FieldReference base_;
    FieldReference tax_;
    QOVRationalNumber minRate_;
    QOVRationalNumber maxRate_;
    QOVRationalNumber tolerance_{kTolerance};
};

}  // namespace

void addBaseAndTaxRules(std::vector<Rule>& rules) {
    for (const BaseAndTax& turnover : kTurnovers) {
        const std::string base = std::string("Kz") + turnover.base;
        const std::string tax = std::string("Kz") + turnover.tax;
        // With two fields, `partiallyPresent` means that exactly one is given and the other is
        // missing. A rejected value is neither, so a malformed tax does not also bring up this
        // error.
        rules.push_back(Rule({
            .group = kVoranmeldung,
            .name = "UStVA_" + base + "_" + turnover.tax + "_Gemeinsam",
            .id = turnover.pairId,
            .field = base,
            .firesWhen = allOf({partiallyPresent({base, tax}), groupPresent(kVoranmeldung)}),
            .message =
                "Die Felder '" + placeholder(base) + "' und '" + placeholder(tax) + "' sind gemeinsam einzugeben.",
        }));
        // `allPresent` keeps this hint apart from the error above. A missing amount counts as 0,
        // so a base of 1000 without a tax would otherwise fall below the lower limit of 40 and be
        // reported twice.
        rules.push_back(Rule({
            .group = kVoranmeldung,
            .name = "UStVA_" + base + "_und_" + turnover.tax + "_Verhaeltnis_Hinweis",
            .kind = ResultKind::Hint,
            .id = turnover.ratioId,
            .field = tax,
            .firesWhen = allOf({allPresent({base, tax}), TaxOutsideBand(base, tax, turnover)}),
            .message = kImplausibleTax + std::string(turnover.subject),
        }));
    }
}

}  // namespace vesk_ustva_2024
