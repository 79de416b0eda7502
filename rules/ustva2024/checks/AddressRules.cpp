/*
 * Checks the name and address of the adviser and of the entrepreneur, using one table for both
 * because the two groups have the same elements. `addAddressRules` calls `addRulesOf` for each
 * party. That asks `addressRules` for the table, whose conditions are already bound to the fields
 * of the given group, and turns each row into a `Rule` with the party's id, name and wording. The
 * conditions are only built here; they look at a return when a caller passes them a controller and
 * a state. The rows do not know of each other, so one faulty address can break several rules.
 */
#include <string>
#include <string_view>

#include "rules/ustva2024/checks/Topics.h"
#include "runtime/values/RtString.h"

namespace vesk_ustva_2024 {
namespace {

/// A rule that adviser and entrepreneur share; their groups have the same elements.
struct AddressRule {
    /// Follows the word for the party in the rule's name.
    std::string_view name;
    // The row "Str_Hausnummer" is the one that overrides this, so a missing street or house number
    // gives a hint, while the other rows report errors.
    ResultKind kind = ResultKind::Error;
    // Each row becomes two rules, so it needs an id for either party. `addRulesOf` reads one of
    // the two members through a pointer to member. A row that leaves one out still compiles and
    // yields a rule with an empty id.
    std::string_view adviserId;
    std::string_view entrepreneurId;
    // The bare name, without its group, which `addRulesOf` adds. It is the field that the rule
    // names, not the list of what the condition tests: the row "Adresse" tests twelve elements but
    // names "Str".
    std::string_view element;
    // Already bound to the fields of one group, unlike `element`. A table built for one party
    // therefore cannot be reused for the other.
    Condition firesWhen;
    /// "<Partei>" stands for the word for the party.
    std::string_view message;
};

/// A party needs a name and one complete address of exactly one kind:
///
///     domestic         Str, Hausnummer, PLZ, Ort
///     foreign          Str, Hausnummer, AuslandsPLZ, Ort, Land
///     post-office box  Postfach, PostfachPLZ, PostfachOrt
///     large customer   GKPLZ, Ort
std::vector<AddressRule> addressRules(std::string_view group) {
    // Puts each bare element name into the party's group, so that the rows below can list elements
    // without repeating the group. A list passed to a condition without this step would name no
    // field of the party.
    const auto fields = [group](Names elements) {
        // The list was taken by value, so its entries can be replaced in place. The reference in
        // the loop matters: with a copy of each entry, the returned list would still hold the bare
        // names.
        for (std::string_view& element : elements) {
            element = fieldIn(group, element);
        }
        return elements;
    };
    // The row "Anschrift" detects mixed kinds: each branch pairs the mark of one kind with
    // elements that do not belong to it. `Ort` is left out of the lists for `PLZ`, `AuslandsPLZ`
    // and `GKPLZ`, since those kinds need it, but clashes with a post-office box. Other rows
    // demand that the elements of competing kinds are empty, which avoids follow-up messages. With
    // just `PLZ` and `Postfach` given, "Anschrift" fires, while "Ort", "PostfachOrt" and
    // "Postfachanschrift" stay silent. A new address element has to be added by hand to every list
    // that it concerns.
    return {
        {
            .name = "Name",
            .adviserId = "110085144",
            .entrepreneurId = "110085165",
            .element = "Name",
            .firesWhen = allOf({
                groupPresent(group),
                allEmpty(fields({"Bezeichnung", "Name"})),
            }),
            .message = "Sie haben Angaben zum <Partei> gemacht. Bitte geben Sie auch die Bezeichnung und/oder den "
                       "Namen des <Partei>s an.",
        },
        {
            .name = "Adresse",
            .adviserId = "110085145",
            .entrepreneurId = "110085166",
            .element = "Str",
            .firesWhen = allOf({
                groupPresent(group),
                allEmpty(fields({"Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "PLZ", "Ort", "AuslandsPLZ",
                                 "Land", "Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ"})),
            }),
            .message = "Sie haben Angaben zum <Partei> gemacht. Bitte geben Sie auch die Anschrift des <Partei>s an.",
        },
        {
            .name = "Anschrift",
            .adviserId = "110085147",
            .entrepreneurId = "110085168",
            .element = "Str",
            .firesWhen = anyOf({
                allOf({
                    allPresent(fields({"PLZ"})),
                    anyPresent(fields({"AuslandsPLZ", "Land", "Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ"})),
                }),
                allOf({
                    anyPresent(fields({"AuslandsPLZ", "Land"})),
                    anyPresent(fields({"PLZ", "Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ"})),
                }),
                allOf({
                    anyPresent(fields({"Postfach", "PostfachPLZ", "PostfachOrt"})),
                    anyPresent(fields({"Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "PLZ", "Ort",
                                       "AuslandsPLZ", "Land", "GKPLZ"})),
                }),
                allOf({
                    allPresent(fields({"GKPLZ"})),
                    anyPresent(fields({"Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "PLZ", "AuslandsPLZ",
                                       "Land", "Postfach", "PostfachPLZ", "PostfachOrt"})),
                }),
            }),
            .message = "Bitte geben Sie beim <Partei> nur eine Anschrift (Inlands-, Auslands-, Postfach- oder "
                       "Großkundenanschrift) an.",
        },
        {
            .name = "Ort",
            .adviserId = "110085149",
            .entrepreneurId = "110085170",
            .element = "Ort",
            .firesWhen = allOf({
                anyPresent(fields(
                    {"Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "PLZ", "AuslandsPLZ", "Land", "GKPLZ"})),
                allEmpty(fields({"Postfach", "PostfachPLZ", "PostfachOrt"})),
                allEmpty(fields({"Ort"})),
            }),
            .message = "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des <Partei>s "
                       "auch den Ort an.",
        },
        {
            .name = "PostfachOrt",
            .adviserId = "110085151",
            .entrepreneurId = "110085172",
            .element = "PostfachOrt",
            .firesWhen = allOf({
                anyPresent(fields({"Postfach", "PostfachPLZ"})),
                allEmpty(fields(
                    {"Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "PLZ", "AuslandsPLZ", "Land", "GKPLZ"})),
                allEmpty(fields({"PostfachOrt"})),
            }),
            .message = "Bitte geben bei der Postfachanschrift des <Partei>s auch den Ort (Postfach) an.",
        },
        {
            .name = "PLZ",
            .adviserId = "110085153",
            .entrepreneurId = "110085174",
            .element = "PLZ",
            .firesWhen = allOf({
                groupPresent(group),
                anyPresent(fields(
                    {"Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "Ort", "Land", "Postfach", "PostfachOrt"})),
                allEmpty(fields({"PLZ", "AuslandsPLZ", "PostfachPLZ", "GKPLZ"})),
            }),
            .message = "Bei der Anschrift des <Partei>s wurde keine Postleitzahl angegeben. Bitte geben Sie je nach "
                       "Anschrifttyp die Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die "
                       "Großkundenpostleitzahl an.",
        },
        {
            .name = "Land",
            .adviserId = "110085155",
            .entrepreneurId = "110085176",
            .element = "Land",
            .firesWhen = allOf({
                allPresent(fields({"AuslandsPLZ"})),
                allEmpty(fields({"PLZ", "Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ"})),
                allEmpty(fields({"Land"})),
            }),
            .message = "Beim <Partei> wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte "
                       "geben Sie auch das Land an.",
        },
        {
            .name = "Land_Ausland",
            .adviserId = "110085157",
            .entrepreneurId = "110085178",
            .element = "Land",
            .firesWhen = allOf({
                allEmpty(fields({"AuslandsPLZ"})),
                anyPresent(fields({"Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "PLZ", "Ort", "Postfach",
                                   "PostfachPLZ", "PostfachOrt", "GKPLZ"})),
                allPresent(fields({"Land"})),
            }),
            .message =
                "Die Angabe des Landes bei der Anschrift des <Partei>s ist nur bei Auslandsanschriften erlaubt. Bei "
                "Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben.",
        },
        {
            .name = "Postfachanschrift",
            .adviserId = "110085159",
            .entrepreneurId = "110085180",
            .element = "Postfach",
            .firesWhen = allOf({
                anyPresent(fields({"Postfach", "PostfachPLZ", "PostfachOrt"})),
                allEmpty(fields({"Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "PLZ", "Ort", "AuslandsPLZ",
                                 "Land", "GKPLZ"})),
                partiallyPresent(fields({"Postfach", "PostfachPLZ", "PostfachOrt"})),
            }),
            .message =
                "Die Angaben zur Postfachanschrift des <Partei>s sind unvollständig. Bei einer Postfachanschrift sind "
                "das Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben.",
        },
        {
            .name = "Hausnummerzusatz",
            .adviserId = "110085161",
            .entrepreneurId = "110085182",
            .element = "HNrZusatz",
            .firesWhen = allOf({
                allPresent(fields({"HNrZusatz"})),
                allEmpty(fields({"Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ"})),
                allEmpty(fields({"Hausnummer"})),
            }),
            .message = "Die Angabe eines Hausnummerzusatzes bei der Adresse des <Partei>s kann nur erfolgen, wenn auch "
                       "eine Hausnummer angegeben wurde.",
        },
        {
            .name = "Str_Hausnummer",
            .kind = ResultKind::Hint,
            .adviserId = "110085163",
            .entrepreneurId = "110085184",
            .element = "Str",
            .firesWhen = allOf({
                anyPresent(fields(
                    {"Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "PLZ", "AuslandsPLZ", "Ort", "Land"})),
                allEmpty(fields({"Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ"})),
                anyEmpty(fields({"Str", "Hausnummer"})),
            }),
            .message = "Beim <Partei> wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur "
                       "Straße beziehungsweise Hausnummer.",
        },
    };
}

// Appends one rule per table row for a single party. `id` selects the column that holds this
// party's ids, and `word` goes into both the rule names and the messages, so it must read well
// with a genitive "s" attached.
void addRulesOf(std::string_view group, const std::string& word, std::string_view AddressRule::*id,
                std::vector<Rule>& rules) {
    // The table is a temporary that lives until the loop ends, and `row` refers into it. Rows may
    // overlap: if `Postfach` is the only address element given, "PostfachOrt", "PLZ" and
    // "Postfachanschrift" all fire, because the town and every postal code are missing and the box
    // address is incomplete.
    for (const AddressRule& row : addressRules(group)) {
        // For the adviser, the row "Ort" becomes the rule "Berater_Ort", and "<Partei>s" in its
        // message becomes "Beraters". For the entrepreneur, the same row gives "Unternehmer_Ort"
        // and "Unternehmers".
        rules.push_back(Rule({
            .group = group,
            .name = word + "_" + std::string(row.name),
            .kind = row.kind,
            .id = row.*id,
            .field = fieldIn(group, row.element),
            .firesWhen = row.firesWhen,
            .message = tolvarrules_54_0::RtString::replaceAll(row.message, "<Partei>", word),
        }));
    }
}

}  // namespace

void addAddressRules(std::vector<Rule>& rules) {
    // Group, word and id column have to belong to the same party. The compiler cannot notice a
    // mix-up, because both columns have the same type; the rules would then report under the other
    // party's ids.
    addRulesOf(kBerater, "Berater", &AddressRule::adviserId, rules);
    addRulesOf(kUnternehmer, "Unternehmer", &AddressRule::entrepreneurId, rules);
}

}  // namespace vesk_ustva_2024
