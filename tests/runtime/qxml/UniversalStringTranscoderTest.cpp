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
        utf8 += "aü€\U0001F600";
        utf16 += u"aü€\U0001F600";
    }
    EXPECT_EQ(transcoder.toUtf8(utf16.c_str()), utf8);
    EXPECT_EQ(transcoder.fromUtf8(utf8), utf16);
    EXPECT_THROW(transcoder.fromUtf8(utf8 + "\xC3<"), xercesc::XMLException);
}

}  // namespace
}  // namespace tolvarrules_54_0
