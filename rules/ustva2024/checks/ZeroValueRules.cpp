/*
 * Gives a hint for each amount of the advance return that is declared as zero although the return
 * corrects nothing. A table lists the amounts with their ids and message parts, and
 * addZeroValueRules turns each entry into one rule. The condition is the same for all entries and
 * differs only in whether it covers one amount or a base together with its tax. A new hint
 * therefore needs just a new table entry.
 */
#include <string>
#include <string_view>
#include <utility>

#include "rules/ustva2024/checks/Topics.h"

namespace vesk_ustva_2024 {
namespace {

/// An amount that gets a hint when it is declared as zero. Not every amount has one.
struct ZeroValueHint {
    // Serves three purposes: it is the field's unique name, the field that the finding names, and
    // a part of the rule name. That works because these amounts occur in the advance return alone
    // and so carry no "_0" or "_1"; an amount that also occurred in another group would need its
    // suffix here. It is a plain pointer because `std::string` has no `+` for a `std::string_view`
    // before C++26.
    const char* amount;
    /// Where there is one, the hint needs this tax to be declared as zero too.
    std::string_view tax{};
    // Different in every entry. The ids do not follow the order of the table, which is sorted by
    // amount, so a new id cannot be read off the neighbouring entries.
    std::string_view id;
    /// The two parts of the message.
    const char* finding;
    // Chosen entry by entry, since it does not follow from the tax member: Kz35 and Kz76 have a
    // tax but use the plain plural text, because their finding already names base and tax. The
    // text about leaving out the tax fits only entries that have one.
    const char* advice;
};

// The singular wording, used by some of the entries that test a single amount. Others, such as
// Kz21, use the plural below, so the number of amounts does not decide between the two.
constexpr const char* kZeroNotNeeded =
    "Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung eines Nullwertes nicht "
    "erforderlich.";
constexpr const char* kZerosNotNeeded =
    "Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.";
// Adjacent literals are joined without a separator, so each piece but the last ends in a space.
// This text goes with findings that speak of the base alone, such as that of Kz46, and adds that
// the tax may be left out as well.
constexpr const char* kBaseAndTaxNotNeeded =
    "Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich. "
    "Die Angabe der Steuer hierzu kann, wenn die Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls "
    "entfallen.";

constexpr ZeroValueHint kZeroValueHints[] = {
    {.amount = "Kz21",
     .id = "110085202",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für nicht steuerbare sonstige Leistungen gemäß § 18b Satz 1 "
                "Nummer 2 UStG wurde mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz35",
     .tax = "Kz36",
     .id = "110085192",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer sowie die Steuer für steuerpflichtige Umsätze zu anderen "
                "Steuersätzen wurde jeweils mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz37",
     .id = "110085217",
     .finding =
         "Bei den ergänzenden Angaben zu Minderungen nach § 17 Absatz 1 Sätze 1 und 2 in Verbindung mit Absatz 2 "
         "Nummer 1 Satz 1 UStG wurde eine Minderung der abziehbaren Vorsteuerbeträge mit dem Wert 0.00 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz39",
     .id = "110085215",
     .finding = "Der Abzug der festgesetzten Sondervorauszahlung für Dauerfristverlängerung (in der Regel nur in der "
                "letzten Voranmeldung des Besteuerungszeitraums auszufüllen) wurde mit dem Wert 0.00 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz41",
     .id = "110085186",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 "
                "Buchstabe b UStG) an Abnehmer mit Umsatzsteuer-Identifikationsnummer wurde mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.amount = "Kz42",
     .id = "110085200",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer zu Lieferungen des ersten Abnehmers bei "
                "innergemeinschaftlichen Dreiecksgeschäften (§ 25b UStG) wurde mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz43",
     .id = "110085189",
     .finding = "Die Bemessungsgrundlage zu weiteren steuerfreien Umsätzen mit Vorsteuerabzug (zum Beispiel "
                "Ausfuhrlieferungen, Umsätze nach § 4 Nummer 2 bis 7 UStG) wurde mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.amount = "Kz44",
     .id = "110085187",
     .finding =
         "Die Bemessungsgrundlage ohne Umsatzsteuer zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 Buchstabe b "
         "UStG) neuer Fahrzeuge an Abnehmer ohne Umsatzsteuer-Identifikationsnummer wurde mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.amount = "Kz45",
     .id = "110085203",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für übrige nicht steuerbare Umsätze (Leistungsort nicht im "
                "Inland) wurde mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz46",
     .tax = "Kz47",
     .id = "110085204",
     .finding = "Die Bemessungsgrundlage für sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen "
                "Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Absatz 1 UStG) wurde mit dem Wert 0 erklärt.",
     .advice = kBaseAndTaxNotNeeded},
    {.amount = "Kz48",
     .id = "110085190",
     .finding = "Die Bemessungsgrundlage zu steuerfreien Umsätzen ohne Vorsteuerabzug (zum Beispiel Umsätze nach § 4 "
                "Nummer 8 bis 29 UStG) wurde mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.amount = "Kz49",
     .id = "110085188",
     .finding = "Die Bemessungsgrundlage zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) neuer "
                "Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG) wurde mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.amount = "Kz50",
     .id = "110085216",
     .finding = "Bei den ergänzenden Angaben zu Minderungen nach § 17 Absatz 1 Sätze 1 und 2 in Verbindung mit Absatz "
                "2 Nummer 1 Satz 1 UStG wurde eine Minderung der Bemessungsgrundlage mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz59",
     .id = "110085212",
     .finding = "Der Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer Fahrzeuge außerhalb eines "
                "Unternehmens (§ 2a UStG) sowie von Kleinunternehmern im Sinne des § 19 Absatz 1 UStG (§ 15 Absatz 4a "
                "UStG) wurde mit dem Wert 0.00 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz60",
     .id = "110085201",
     .finding =
         "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige Umsätze des leistenden Unternehmers, für die "
         "der Leistungsempfänger die Steuer nach § 13b Absatz 5 UStG schuldet, wurde mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz61",
     .id = "110085207",
     .finding = "Die Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von Gegenständen (§ 15 Absatz 1 Satz 1 "
                "Nummer 3 UStG) wurden mit dem Wert 0.00 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz62",
     .id = "110085208",
     .finding =
         "Die entstandene Einfuhrumsatzsteuer (§ 15 Absatz 1 Satz 1 Nummer 2 UStG) wurde mit dem Wert 0.00 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz63",
     .id = "110085210",
     .finding = "Die Vorsteuerbeträge, die nach allgemeinen Durchschnittssätzen berechnet sind (§ 23a UStG), wurden "
                "mit dem Wert 0.00 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz64",
     .id = "110085211",
     .finding = "Die Berichtigung des Vorsteuerabzugs (§ 15a UStG) wurde mit dem Wert 0.00 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz65",
     .id = "110085213",
     .finding = "Die Steuer infolge des Wechsels der Besteuerungsform sowie Nachsteuer auf versteuerte Anzahlungen und "
                "ähnlichem wegen Steuersatzänderung wurde mit dem Wert 0.00 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz67",
     .id = "110085209",
     .finding = "Die Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG (§ 15 Absatz 1 Satz 1 Nummer 4 UStG) "
                "wurden mit dem Wert 0.00 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz69",
     .id = "110085214",
     .finding =
         "In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbeträge (§ 14c UStG) sowie Steuerbeträge, die "
         "nach § 6a Absatz 4 Satz 2, § 17 Absatz 1 Satz 6, § 25b Absatz 2 UStG oder von einem Auslagerer oder "
         "Lagerhalter nach § 13a Absatz 1 Nummer 6 UStG geschuldet werden, wurden mit dem Wert 0.00 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz73",
     .tax = "Kz74",
     .id = "110085205",
     .finding = "Die Bemessungsgrundlage für Umsätze, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG) wurde "
                "mit dem Wert 0 erklärt.",
     .advice = kBaseAndTaxNotNeeded},
    {.amount = "Kz76",
     .tax = "Kz80",
     .id = "110085194",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer sowie die Steuer für Umsätze, für die eine Steuer nach § 24 "
                "UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und alkoholische Flüssigkeiten, zum Beispiel "
                "Wein), wurde jeweils mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz77",
     .id = "110085193",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für Lieferungen land- und forstwirtschaftlicher Betriebe "
                "nach § 24 UStG an Abnehmer mit Umsatzsteuer-Identifikationsnummer wurde mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz84",
     .tax = "Kz85",
     .id = "110085206",
     .finding = "Die Bemessungsgrundlage für andere Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG) wurde mit "
                "dem Wert 0 erklärt.",
     .advice = kBaseAndTaxNotNeeded},
    {.amount = "Kz86",
     .id = "110085191",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige Umsätze zum Steuersatz von 7 % wurde "
                "mit dem Wert 0 erklärt.",
     .advice = kZeroNotNeeded},
    {.amount = "Kz89",
     .id = "110085196",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe zum "
                "Steuersatz von 19 Prozent wurde mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz91",
     .id = "110085195",
     .finding =
         "Die Bemessungsgrundlage ohne Umsatzsteuer für Erwerbe nach §§ 4b und 25c UStG wurde mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz93",
     .id = "110085197",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe zum "
                "Steuersatz von 7 Prozent wurde mit dem Wert 0 erklärt.",
     .advice = kZerosNotNeeded},
    {.amount = "Kz94",
     .tax = "Kz96",
     .id = "110085199",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe neuer "
                "Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum "
                "allgemeinen Steuersatz wurde mit dem Wert 0 erklärt.",
     .advice = kBaseAndTaxNotNeeded},
    {.amount = "Kz95",
     .tax = "Kz98",
     .id = "110085198",
     .finding = "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe zu "
                "anderen Steuersätzen wurde mit dem Wert 0 erklärt.",
     .advice = kBaseAndTaxNotNeeded},
};

/// Kennzahl 10 marks a corrected return, in which a zero takes back an amount declared before.
Condition needlessZeros(const Names& amounts) {
    // Most returns leave most amounts out, so that the test for them comes first and mostly decides alone; neither
    // test can throw, so their order changes no result.
    std::vector<Condition> tests = {allPresent(amounts), allEmpty({"Kz10_1"})};
    for (const std::string_view amount : amounts) {
        // Every amount must be zero for the hint to fire. For Kz35 with Kz36 that makes four
        // tests: both present, no correction, Kz35 zero and Kz36 zero. A base of 0 with a tax of
        // 5.00 therefore gives no hint here. The same "0" serves amounts in whole euros and those
        // with cents, whose messages write 0.00.
        tests.push_back(amountIs(amount, ComparisonOperator::Equal, "0"));
    }
    // The list is complete and not used again, so it is handed over instead of copied.
    return allOf(std::move(tests));
}

}  // namespace

void addZeroValueRules(std::vector<Rule>& rules) {
    for (const ZeroValueHint& hint : kZeroValueHints) {
        // For Kz35 this gives the rule name "UStVA_Kz35_Nullwertangabe_Hinweis", the id 110085192
        // and a finding on Kz35 only, although Kz36 is tested too. No test for the group is
        // needed, because an amount can be present only if its group is. The list of names is a
        // temporary that is gone after this statement, but the names in it are literals and
        // outlive the rules. The finding ends without a space and the advice starts without one,
        // so the message puts one between them.
        rules.push_back(Rule({
            .group = kVoranmeldung,
            .name = std::string("UStVA_") + hint.amount + "_Nullwertangabe_Hinweis",
            .kind = ResultKind::Hint,
            .id = hint.id,
            .field = hint.amount,
            .firesWhen = needlessZeros(hint.tax.empty() ? Names{hint.amount} : Names{hint.amount, hint.tax}),
            .message = std::string(hint.finding) + " " + hint.advice,
        }));
    }
}

}  // namespace vesk_ustva_2024
