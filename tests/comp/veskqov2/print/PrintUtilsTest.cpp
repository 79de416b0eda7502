#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/print/PrintUtils.h"
#include "tests/support/FakeHost.h"

namespace vesk::qov2::PrintUtils {
namespace {

TEST(PrintUtils, TheTicketEntersTheFileNameOnlyWithSeveralBlocks) {
    EXPECT_EQ(getOutputName("D:/out/%t.pdf", "A1", false, false), R"(D:\out\%t.pdf)");

    const std::pair<const char*, const char*> cases[] = {
        {R"(D:\out\ustva.pdf)", R"(D:\out\ustva_A1.pdf)"},
        {"/out/%t/%t-%t.pdf", R"(\out\A1\A1-A1.pdf)"},
        {"/ustva.2024.pdf", R"(\ustva.2024_A1.pdf)"},
        {"out.d/ustva", R"(out.d\ustva_A1)"},
        {"ustva.pdf", "ustva_A1.pdf"},
    };
    for (const auto& [pattern, name] : cases) {
        EXPECT_EQ(getOutputName(pattern, "A1", false, true), name);
    }
    EXPECT_EQ(getOutputName("%t.pdf", "%t", false, true), "%t.pdf");
}

TEST(PrintUtils, AnEmptyTicketLeavesARelativePatternRelative) {
    EXPECT_EQ(getOutputName("%t/x.pdf", "", false, true), R"(.\x.pdf)");
}

TEST(PrintUtils, OtherOutputIsNamedByTheTicketAlone) {
    EXPECT_EQ(getOutputName("ustva.pdf", "a/b", true, true), "a/b");
    EXPECT_EQ(getOutputName("ustva.pdf", "", true, false), "Uebertragungsprotokoll");
}

TEST(PrintUtils, RefusesTicketsThatCouldLeadOutOfTheFolder) {
    for (const char* ticket :
         {".", "..", "a<", "a>", "a?", "a\"", "a:", "a|", "a\\", "a/", "a*", "\xF0\x9F\x98\x80/"}) {
        EXPECT_FALSE(isUsableInFileName(ticket)) << ticket;
    }
    for (const char* ticket : {"", "1", "a..b", "Müller & Co."}) {
        EXPECT_TRUE(isUsableInFileName(ticket)) << ticket;
    }
}

TEST(PrintUtils, KeepsATextThatCannotBeConvertedAndSaysSo) {
    test_support::FakeHost host;
    EXPECT_EQ(toAnsiCodePage("Müller \xF0\x9F\x98\x80"), "Müller \xF0\x9F\x98\x80");
    EXPECT_THAT(host.logger.lines, testing::IsEmpty());

    EXPECT_EQ(getOutputName("%t", "M\xFCller", false, true), "M\xFCller");
    EXPECT_THAT(host.logger.at(3), testing::ElementsAre("Konvertierung von UTF-8 in die aktuelle ANSI-Codepage "
                                                        "fehlgeschlagen: Es wird der Originalstring beibehalten"));
}

}  // namespace
}  // namespace vesk::qov2::PrintUtils
