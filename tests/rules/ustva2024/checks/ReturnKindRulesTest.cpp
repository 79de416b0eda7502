/*
 * Runs one list of cases against each of the three kinds of return, which check Jahr,
 * Steuernummer, Kz09 and Kz23 to the same effect under different rule names. The outer table holds
 * the findings whose text cannot be built from the prefix, and the inner one is rebuilt for each
 * kind with its names filled in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/ustva2024/PayloadCheck.h"

namespace vesk_ustva_2024::test {
namespace {

TEST(ReturnKindRules, EachKindChecksYearTaxNumberKz09AndKz23) {
    const struct {
        const char* group;
        std::string prefix;
        // Written out in full because the id differs between the kinds.
        const char* wrongYear;
        // Only the Umsatzsteuervoranmeldung has its prefix in this rule name.
        const char* noTaxNumber;
        // The order of the words in the name differs between the kinds.
        const char* longKz09;
    } kinds[] = {
        {kUStVA, "UStVA", "error UStVA_Jahr_gleich_VZ 110085047 Jahr",
         "error UStVA_Steuernummer_Pflichtfeld 110085044 Steuernummer", "error UStVA_Laenge_Kz09 110085046 Kz09"},
        {kDf, "Df", "error Df_Jahr_gleich_VZ 110085130 Jahr", "error Steuernummer_Pflichtfeld 110085044 Steuernummer",
         "error Df_Kz09_Laenge 110085046 Kz09"},
        {kSvz, "Svz", "error Svz_Jahr_gleich_VZ 110085131 Jahr",
         "error Steuernummer_Pflichtfeld 110085044 Steuernummer", "error Svz_Kz09_Laenge 110085046 Kz09"},
    };
    // Accepted as long as the payload has no party group, and an error beside a Mandant or a
    // Berater.
    const std::string kz09WithParties = "12345*a*b*c*d*e";
    const std::string client = groupXml("Mandant", {{"Name", "Muster"}});
    // A complete address, so that the Berater and Unternehmer groups bring no address findings
    // into the comparison.
    const Elements address = {{"Name", "Muster"}, {"GKPLZ", "80331"}, {"Ort", "Ulm"}};

    for (const auto& kind : kinds) {
        const std::string noKz09 = "error " + kind.prefix + "_Kz09_Pflichtfeld 110085045 Kz09";
        const std::string halfKz23 = "error " + kind.prefix + "_Kz23_Begr_Gemeinsam 11085137 Kz23";
        // The rejected Steuernummer differs from the default only in its last digit. A removed
        // Kz09 beside an Unternehmer gives two errors, the length first. Kz23 and its reason are
        // an error when either is alone and a hint when both are there.
        const struct {
            Elements changes;
            std::string party;
            Lines expected;
        } cases[] = {
            {{{"Jahr", kRemoved}}, "", {"error " + kind.prefix + "_Jahr_Pflichtfeld 110085048 Jahr"}},
            {{{"Jahr", "2023"}}, "", {kind.wrongYear}},
            {{{"Jahr", "24"}}, "", {"formal Jahr"}},
            {{{"Steuernummer", kRemoved}}, "", {kind.noTaxNumber}},
            {{{"Steuernummer", "9181081508156"}}, "", {"formal Steuernummer"}},
            {{}, client, {}},
            {{{"Kz09", kz09WithParties}}, "", {}},
            {{{"Kz09", kz09WithParties}}, client, {kind.longKz09}},
            {{{"Kz09", kz09WithParties}}, groupXml("Berater", address), {kind.longKz09}},
            {{{"Kz09", kRemoved}}, "", {noKz09}},
            {{{"Kz09", kRemoved}}, groupXml("Unternehmer", address), {kind.longKz09, noKz09}},
            {{{"Kz09", "123456"}}, client, {"formal Kz09"}},
            {{{"Kz23", "1"}}, "", {halfKz23}},
            {{{"Kz23_Begruendung", "Grund"}}, "", {halfKz23}},
            {{{"Kz23", "1"}, {"Kz23_Begruendung", "Grund"}},
             "",
             {"hint " + kind.prefix + "_Kz23_Hinweis 110085049 Kz23"}},
        };
        for (const auto& test : cases) {
            const std::string xml = test.party + returnXml(kind.group, test.changes);
            EXPECT_EQ(findingsOf(xml), test.expected) << xml;
        }
    }
}

}  // namespace
}  // namespace vesk_ustva_2024::test
