/*
 * Converts texts between UTF-8 and UTF-16 in both directions, with long input, malformed input and
 * the border between ASCII and the rest.
 */
#include <gmock/gmock.h>

#include "runtime/qxml/UniversalStringTranscoder.h"

namespace tolvarrules_54_0 {
namespace {

TEST(UniversalStringTranscoder, ConvertsBothWaysBeyondItsBlockSize) {
    UniversalStringTranscoder transcoder;
    std::string utf8;
    std::u16string utf16;
    EXPECT_EQ(transcoder.toUtf8(nullptr), "");
    EXPECT_EQ(transcoder.fromUtf8(""), u"");
    for (int i = 0; i < 2000; ++i) {
        // Each round adds characters of 1, 2, 3 and 4 bytes: 10 bytes or 5 UTF-16 units, so 20000
        // bytes in the end.
        utf8 += "aü€\U0001F600";
        utf16 += u"aü€\U0001F600";
    }
    EXPECT_EQ(transcoder.toUtf8(utf16.c_str()), utf8);
    EXPECT_EQ(transcoder.fromUtf8(utf8), utf16);
    // The lead byte \xC3 needs a continuation byte, which "<" is not.
    EXPECT_THROW(transcoder.fromUtf8(utf8 + "\xC3<"), xercesc::XMLException);
}

TEST(UniversalStringTranscoder, ConvertsTextsAtTheEdgeOfAscii) {
    UniversalStringTranscoder transcoder;
    // U+007F is the last character of one byte, U+0080 the first of two. The literal is split
    // before "e", which would otherwise be read as part of the hex escape.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"", ""},
        {u"Kz81", "Kz81"},
        {u"\x7F", "\x7F"},
        {u"\x80", "\xC2\x80"},
        {u"Stra\u00DFe 12\x7F",
         "Stra\xC3\x9F"
         "e 12\x7F"},
    };
    for (const auto& [utf16, utf8] : cases) {
        EXPECT_EQ(transcoder.toUtf8(std::u16string_view(utf16)), utf8);
        EXPECT_EQ(transcoder.toUtf8(utf16.c_str()), utf8);
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
