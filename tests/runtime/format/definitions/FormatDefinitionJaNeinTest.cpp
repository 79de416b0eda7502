/*
 * Checks a yes/no field whose two internal values can each get a display text. Validation then
 * takes the text and refuses the value it replaces, while conversion maps one to the other.
 */
#include "runtime/format/definitions/FormatDefinitionJaNein.h"
#include "tests/runtime/format/FormatFixture.h"

namespace tolvarrules_54_0 {
namespace {

using FormatDefinitionJaNeinTest = FormatFixture;

constexpr FormatDeskriptorJaNein kJaNein{.wahrWert = "true", .falschWert = "false"};

TEST_F(FormatDefinitionJaNeinTest, EachDisplayTextReplacesItsOwnValue) {
    const FormatDefinitionJaNein format(kJaNein);
    // Just the false side has a text now, so "true" stays valid as it is and the message mixes
    // "true" with "nein".
    settings.setWertForKey(kWertFalsch, "nein");
    EXPECT_EQ(error(format, "true"), "");
    EXPECT_EQ(error(format, "nein"), "");
    EXPECT_EQ(error(format, "false"),
              "feldJaNeinFalsch: '$F$': Unzulässiges Zeichen: Es darf nur 'true' (für Ja) oder 'nein' (für Nein) "
              "eingetragen werden.");
    EXPECT_EQ(toDisplay(format, "true"), "true");
    EXPECT_EQ(toDisplay(format, "false"), "nein");
    EXPECT_EQ(toInternal(format, "nein"), "false");
    // What matches neither side passes through unchanged.
    EXPECT_EQ(toInternal(format, "null"), "null");

    settings.setWertForKey(kWertWahr, "ja");
    EXPECT_EQ(errorKey(format, "true"), "feldJaNeinFalsch");
    EXPECT_EQ(toDisplay(format, "true"), "ja");
    EXPECT_EQ(toInternal(format, "ja"), "true");
}

TEST_F(FormatDefinitionJaNeinTest, TheTrueValueComesFirst) {
    const FormatDefinitionJaNein format(kJaNein);
    EXPECT_EQ(format.compare("true", "false"), -1);
    // Everything but the true value ranks equally, so "a" follows "true" and ties with "false".
    EXPECT_EQ(format.compare("a", "true"), 1);
    EXPECT_EQ(format.compare("a", "false"), 0);
}

}  // namespace
}  // namespace tolvarrules_54_0
