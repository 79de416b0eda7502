/*
 * Checks the conversion between UTF-8 and the UTF-16 units of Xerces, with a transcoder that the
 * caller makes and passes along. The cases turn on where the input ends, at a length or a zero,
 * and on what a failure mode makes of a lone surrogate.
 */
#include <gmock/gmock.h>

#include "util/xml/Transcoding.h"

namespace vesk::util::xml {
namespace {

TEST(TranscodingTest, ConvertsBetweenUtf8AndUtf16) {
    const auto utf8 = makeUtf8Transcoder();
    EXPECT_EQ(std::u16string(XmlCharBuffer("Straße 😀", *utf8).get()), u"Straße 😀");
    EXPECT_EQ(*XmlCharBuffer("", *utf8).get(), 0);
    EXPECT_EQ(transcodeToUtf8(u"Straße 😀", *utf8), "Straße 😀");
    EXPECT_EQ(transcodeToUtf8(u"äöü", 2, *utf8, TranscodeFailureMode::Throw), "äö");
    EXPECT_EQ(transcodeToUtf8(nullptr, *utf8), "");
    EXPECT_EQ(transcodeToUtf8(u"abc", 2, *utf8, TranscodeFailureMode::Throw), "ab");
    // The zero ends the result although the length covers five units.
    EXPECT_EQ(transcodeToUtf8(u"ab\0c\u00E4", 5, *utf8, TranscodeFailureMode::Throw), "ab");
}

TEST(TranscodingTest, TheFailureModeDecidesAboutAnUnconvertibleText) {
    const auto utf8 = makeUtf8Transcoder();
    const XMLCh loneSurrogate[] = {u'a', u'ä', 0xD800, 0};
    // One failing unit sends the whole text into the replacement, so the convertible `ä` becomes
    // `?` too.
    EXPECT_EQ(transcodeToUtf8(loneSurrogate, *utf8), "a??");
    // Behind a zero within the length, the units still count.
    const XMLCh behindAZero[] = {u'a', 0, 0xD800};
    EXPECT_EQ(transcodeToUtf8(behindAZero, 3, *utf8, TranscodeFailureMode::Replace), std::string("a\0?", 3));
    EXPECT_EQ(transcodeToUtf8(loneSurrogate, kZeroTerminated, *utf8, TranscodeFailureMode::Discard), "");
    EXPECT_THAT([&] { transcodeToUtf8(loneSurrogate, kZeroTerminated, *utf8, TranscodeFailureMode::Throw); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::MatchesRegex("Fehler beim Transkodieren von Unicode: \".+\" Fehlercode: [0-9]+")));
}

}  // namespace
}  // namespace vesk::util::xml
