/*
 * Records findings of three kinds and reads them back in the order in which they were added, each
 * with its rule, code, message and field.
 */
#include <gmock/gmock.h>

#include "runtime/interfaces/data/ErgebnisFacade.h"

namespace tolvarrules_54_0 {
namespace {

using testing::FieldsAre;

TEST(ErgebnisFacade, KeepsAndCountsFindingsOfEveryKind) {
    const RtExternalIdentifier feld("A/B", 1, 2, 3);
    ErgebnisFacade ergebnis;
    ergebnis.addHinweis("R1", "1", feld, "hint");
    ergebnis.addFehler("R2", "2", feld, "error");
    ergebnis.addInfo("R3", "3", feld, "info");

    // Hints and infos count as well, despite the method's name.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 3);
    EXPECT_THAT(ergebnis.getErgebnisse(), testing::ElementsAre(FieldsAre("1", ResultKind::Hint, "R1", "hint", feld),
                                                               FieldsAre("2", ResultKind::Error, "R2", "error", feld),
                                                               FieldsAre("3", ResultKind::Info, "R3", "info", feld)));
}

}  // namespace
}  // namespace tolvarrules_54_0
