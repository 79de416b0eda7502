/*
 * Checks how raw XML text becomes plain text: one function resolves references and unwraps CDATA
 * sections, the other cuts comments out of a string in place. Both must recognise literal sections
 * themselves, so many cases put one sort of markup inside another.
 */
#include <gmock/gmock.h>

#include "util/xml/TextDecoding.h"
#include "util/xml/XmlResultSet.h"

namespace vesk::util::xml {
namespace {

TEST(TextDecodingTest, ResolvesReferencesOutsideLiteralSections) {
    // The result is not resolved again, so `&amp;lt;` ends as `&lt;`.
    const std::pair<const char*, const char*> cases[] = {
        {"a&amp;b&#65;&#x42;", "a&bAB"},
        {"&LT;x&Gt;&quot;&apos;", "<x>\"'"},
        {"&amp;lt;", "&lt;"},
        {"&#xE4;&#x20aC;", "ä€"},
        {"&#65601;", "\xF0\x90\x81\x81"},
        {"<!-- & &lt; -->&lt;", "<!-- & &lt; --><"},
        {"<?pi & ?><b>&lt;</b>", "<?pi & ?><b><</b>"},
    };
    for (const auto& [raw, expected] : cases) {
        EXPECT_EQ(decodeReferences(raw), expected);
    }
}

TEST(TextDecodingTest, ACdataSectionGivesItsContentAsItStands) {
    const std::pair<const char*, const char*> cases[] = {
        {"<![CDATA[9181]]>", "9181"},
        {"<![CDATA[ & &lt;&#;]]>&lt;", " & &lt;&#;<"},
        {"a<![CDATA[]]>b", "ab"},
        {"<![CDATA[<!--x--><?pi?>]]>", "<!--x--><?pi?>"},
        {"<![CDATA[]]]]><![CDATA[>]]>", "]]>"},
        {"<!--<![CDATA[x]]>--><b><![CDATA[<]]></b>", "<!--<![CDATA[x]]>--><b><</b>"},
        {"<![CDATA[cut]]", "cut]]"},
    };
    for (const auto& [raw, expected] : cases) {
        EXPECT_EQ(decodeReferences(raw), expected) << raw;
    }
}

TEST(TextDecodingTest, AnUnreadableReferenceEmptiesTheText) {
    // One bad reference discards the readable text around it as well. 4294967361 is 2^32 + 65 and
    // would pass for an `A` if the number wrapped at 32 bits.
    for (const char* raw :
         {"1 &euro; 2", "a&", "a&amp", "a&#X41;", "a&#65", "a&#12a;", "a&#-1;", "a&#x110000;", "a&#4294967361;"}) {
        EXPECT_EQ(decodeReferences(raw), "") << raw;
    }
}

TEST(TextDecodingTest, ACharacterReferenceWithoutDigitsThrows) {
    for (const char* raw : {"&#;", "a&#x;"}) {
        EXPECT_THAT([raw] { decodeReferences(raw); },
                    testing::ThrowsMessage<XmlResultSet::ParseException>(
                        testing::StrEq("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ")));
    }
}

TEST(TextDecodingTest, RemovesOnlyRealComments) {
    // An opening followed directly by `>` is a whole comment only if no later end is found; an
    // unclosed comment with text takes the rest of the string with it.
    const std::pair<std::string, const char*> cases[] = {
        {"a<!--x-->b<!---->c", "abc"},
        {"a<!--x", "a"},
        {"a<!-->b", "ab"},
        {"a<!-->x-->b", "ab"},
        {"a-->b", "a-->b"},
        {"<![CDATA[<!--x-->]]><!--<![CDATA[-->b", "<![CDATA[<!--x-->]]>b"},
    };
    for (auto [text, expected] : cases) {
        removeComments(text);
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace vesk::util::xml
