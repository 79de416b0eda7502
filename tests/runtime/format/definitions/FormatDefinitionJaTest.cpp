/*
 * Checks a field with a single valid value, which a display text can replace. Refusing other input
 * is the task of validation; conversion does not report it.
 */
#include "runtime/format/definitions/FormatDefinitionJa.h"
#include "tests/runtime/format/FormatFixture.h"

namespace tolvarrules_54_0 {
namespace {

using FormatDefinitionJaTest = FormatFixture;

TEST_F(FormatDefinitionJaTest, TakesOnlyItsTrueValueOrTheDisplayTextInItsPlace) {
    const FormatDefinitionJa format(FormatDeskriptorJa{"1"});
    EXPECT_EQ(error(format, "1"), "");
    EXPECT_EQ(error(format, "null"),
              "feldJaFalsch: '$F$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) eingetragen werden.");
    EXPECT_EQ(toInternal(format, "0"), "0");

    settings.setWertForKey(kWertWahr, "X");
    EXPECT_EQ(error(format, "X"), "");
    EXPECT_EQ(error(format, "1"),
              "feldJaFalsch: '$F$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden.");
    EXPECT_EQ(toDisplay(format, "1"), "X");
    // With a display text set, even "0" becomes the true value without being compared to "X";
    // empty input stays empty.
    EXPECT_EQ(toInternal(format, "0"), "1");
    EXPECT_EQ(toInternal(format, ""), "");
}

}  // namespace
}  // namespace tolvarrules_54_0
