/*
 * Pins what reporting a formal finding returns, what the finding carries and how placeholders in
 * its text are filled. The contexts come from the fixture, so findings add up in the shared
 * ergebnis within a test.
 */
#include "runtime/format/FormalError.h"
#include "tests/runtime/format/FormatFixture.h"

namespace tolvarrules_54_0 {
namespace {

using FormalErrorTest = FormatFixture;

TEST_F(FormalErrorTest, AFindingNamesItsCheckKeyAndField) {
    EXPECT_EQ(reportFormalError("key", "$<fieldName>$ <fieldName>", kontext("x", darstellung())),
              FormalResult::Invalid);

    ASSERT_EQ(ergebnis.getAnzahl(), 1);
    const Ergebnis& finding = ergebnis.getErgebnisse().front();
    EXPECT_EQ(finding.kind, ResultKind::Error);
    EXPECT_EQ(finding.regel, "formalePruefung");
    EXPECT_EQ(finding.id, "key");
    EXPECT_EQ(finding.text, "$F$ F");
    EXPECT_EQ(finding.feld, feld);
}

TEST_F(FormalErrorTest, SuppressionHidesTheFindingButNotTheResult) {
    EXPECT_EQ(reportFormalError("key", "", kontext("x", darstellung(), true)), FormalResult::Invalid);
    // The key alone turns the result into Tolerated; suppression merely keeps the finding from
    // being stored.
    EXPECT_EQ(reportFormalError("testIDNummer", "", kontext("x", darstellung(), true)), FormalResult::Tolerated);
    EXPECT_EQ(ergebnis.getAnzahl(), 0);

    EXPECT_EQ(reportFormalError("testIDNummer", "", kontext("x", darstellung())), FormalResult::Tolerated);
    EXPECT_EQ(ergebnis.getAnzahl(), 1);
}

TEST_F(FormalErrorTest, TheValueIsInsertedBeforeTheLocation) {
    // Since the value goes in first, a placeholder inside it is expanded as well: "a$Feld$" ends
    // up as "a$F$".
    EXPECT_EQ(replaceFieldPlaceholders("$Feld$: $Feld.Wert$", daten, feld, "a$Feld$"), "$F$: a$F$");
}

}  // namespace
}  // namespace tolvarrules_54_0
