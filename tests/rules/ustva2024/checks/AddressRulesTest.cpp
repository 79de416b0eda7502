/*
 * Tests the address rules, which work alike for the Berater and Unternehmer groups. Each case
 * lists the elements given, and its expected findings are written once for the Berater; the test
 * derives those of the Unternehmer from them. Each payload also holds a return without findings,
 * so whatever is reported comes from the party.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/ustva2024/PayloadCheck.h"

namespace vesk_ustva_2024::test {
namespace {

/// What a rule reports for the adviser; the entrepreneur's id is higher by 21.
struct Expected {
    // Either "error" or "hint", as describe writes it.
    const char* kind;
    // The name without its party: "Ort" stands for Berater_Ort and Unternehmer_Ort.
    const char* rule;
    int adviserId;
    // The element the finding points at. It may be missing, like Name in kName, or present, like
    // Land in kLandAusland.
    const char* element;
};

constexpr Expected kName = {"error", "Name", 110085144, "Name"};
constexpr Expected kAdresse = {"error", "Adresse", 110085145, "Str"};
constexpr Expected kAnschrift = {"error", "Anschrift", 110085147, "Str"};
constexpr Expected kOrt = {"error", "Ort", 110085149, "Ort"};
constexpr Expected kPostfachOrt = {"error", "PostfachOrt", 110085151, "PostfachOrt"};
constexpr Expected kPlz = {"error", "PLZ", 110085153, "PLZ"};
constexpr Expected kLand = {"error", "Land", 110085155, "Land"};
constexpr Expected kLandAusland = {"error", "Land_Ausland", 110085157, "Land"};
constexpr Expected kPostfach = {"error", "Postfachanschrift", 110085159, "Postfach"};
constexpr Expected kZusatz = {"error", "Hausnummerzusatz", 110085161, "HNrZusatz"};
constexpr Expected kStreet = {"hint", "Str_Hausnummer", 110085163, "Str"};

TEST(AddressRules, APartyNeedsANameAndOneCompleteAddress) {
    // The first four cases are the complete forms: a street with PLZ, a street with AuslandsPLZ
    // and Land, a post box, and GKPLZ with Ort. The rest leave parts out or mix the forms, and one
    // gap can break several rules. The expected order counts, with hints after errors.
    const struct {
        std::vector<const char*> given;
        std::vector<Expected> expected;
    } cases[] = {
        {{"Name", "Str", "Hausnummer", "HNrZusatz", "AnschriftenZusatz", "PLZ", "Ort"}, {}},
        {{"Bezeichnung", "Str", "Hausnummer", "AuslandsPLZ", "Ort", "Land"}, {}},
        {{"Name", "Postfach", "PostfachPLZ", "PostfachOrt"}, {}},
        {{"Name", "GKPLZ", "Ort"}, {}},
        {{"Telefon"}, {kName, kAdresse}},
        {{"Name", "Str", "PLZ", "Ort"}, {kStreet}},
        {{"Name", "Str", "HNrZusatz", "PLZ", "Ort"}, {kZusatz, kStreet}},
        {{"Name", "Str", "Hausnummer", "Ort"}, {kPlz}},
        {{"Name", "Str", "Hausnummer", "PLZ"}, {kOrt}},
        {{"Name", "GKPLZ"}, {kOrt}},
        {{"Name", "Str", "Hausnummer", "AuslandsPLZ", "Ort"}, {kLand}},
        {{"Name", "Str", "Hausnummer", "PLZ", "Ort", "Land"}, {kAnschrift, kLandAusland}},
        {{"Name", "Str", "Hausnummer", "PLZ", "Ort", "Postfach"}, {kAnschrift}},
        {{"Name", "GKPLZ", "Ort", "Str"}, {kAnschrift}},
        {{"Name", "Postfach", "Ort"}, {kAnschrift, kPostfachOrt, kPlz}},
        {{"Name", "Postfach", "PostfachPLZ"}, {kPostfachOrt, kPostfach}},
        {{"Name", "PostfachOrt"}, {kPlz, kPostfach}},
    };
    for (const auto& [party, idOffset] : std::map<std::string, int>{{"Berater", 0}, {"Unternehmer", 21}}) {
        for (const auto& test : cases) {
            Elements elements;
            for (const char* element : test.given) {
                // These rules ask whether an element is given, not what it says. "12345" passes
                // the formal check in all the elements listed, so no "formal" line gets in the
                // way.
                elements[element] = "12345";
            }
            Lines expected;
            for (const Expected& finding : test.expected) {
                // The parentheses build a std::string first, since two character pointers cannot
                // be added. kOrt for the Unternehmer becomes "error Unternehmer_Ort 110085170
                // Ort", from 110085149 + 21.
                expected.push_back(finding.kind + (" " + party) + "_" + finding.rule + " " +
                                   std::to_string(finding.adviserId + idOffset) + " " + finding.element);
            }
            const std::string xml = groupXml(party, elements);
            EXPECT_EQ(findingsOf(xml + returnXml(kUStVA)), expected) << xml;
        }
    }
}

TEST(AddressRules, ARejectedValueIsNeitherGivenNorMissing) {
    const Elements address = {{"Name", "Rat"}, {"Str", "Weg"}, {"Hausnummer", "1"}, {"PLZ", "x"}, {"Ort", "Ulm"}};
    // If the rejected PLZ counted as missing, the PLZ rule would report it a second time.
    EXPECT_EQ(findingsOf(groupXml("Berater", address) + returnXml(kUStVA)), Lines{"formal PLZ"});
    // If it counted as given, the missing name would be reported too, as it is for a party that
    // has only a Telefon.
    EXPECT_EQ(findingsOf(groupXml("Unternehmer", {{"PLZ", "x"}}) + returnXml(kUStVA)), Lines{"formal PLZ"});
}

TEST(AddressRules, MessagesNameTheParty) {
    const auto findings = check(payloadXml(groupXml("Unternehmer", {{"Name", "Muster"}}) + returnXml(kUStVA)));

    ASSERT_THAT(findings, testing::SizeIs(1));
    EXPECT_EQ(findings[0].regel, "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Adresse");
    EXPECT_EQ(findings[0].text,
              "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Anschrift des Unternehmers an.");
}

}  // namespace
}  // namespace vesk_ustva_2024::test
