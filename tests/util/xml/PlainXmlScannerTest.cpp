/*
 * Compares the plain XML scanner with Xerces, which serves as the reference. For a document the
 * scanner accepts, its events must equal those of Xerces; for others it gives nullopt, and Xerces
 * decides whether they are XML at all. Fixed samples cover accepted, refused and malformed
 * documents, and random mutations of one document look for differences nobody listed. A refusal by
 * the scanner is therefore harmless, but a wrong acceptance is an error.
 */
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "tests/support/PlainXmlEvents.h"

namespace vesk::util::xml {
namespace {

using namespace std::string_view_literals;
using test_support::Events;
using test_support::mutated;
using test_support::scanned;
using test_support::XercesRecorder;
TEST(PlainXmlScanner, GivesXercesEventsForPlainDocuments) {
    // Many samples aim at normalisation. Line ends become \n in text, and raw white space in an
    // attribute becomes blanks, while a reference such as &#9; keeps its character.
    const std::string_view documents[] = {
        "<R/>",
        "\n  <R xmlns=\"urn:a\" version=\"2024\">\n  <A>1</A><B/><C ></C ></R>\n",
        "<!-- a - b? no --><R><!---->x<!-- - -->y</R><!-- c -->",
        "<R a='1' b = \"'\" c='\"&amp;&lt;&gt;&apos;&quot;'/>",
        "<R a=' x\ty\nz\r\nw\rv ' b='&#9;&#xA;&#13;'>&#9;&#10;&#13;&#x20AC;&#128512;&#0065;</R>",
        "<R>a\r\nb\rc\n\rd\r\r\n</R>",
        "<R><![CDATA[<&>]]]]><![CDATA[\r\n]]></R>",
        "<R><![CDATA[]]><A>x<![CDATA[]]></A></R>",
        "<R>ü€\xF0\x9F\x98\x80 > ] ]] ]>\"'</R>",
        "<R a=\"ü€]>\"><_x.y-1 ab.c='' xmlns=''/></R>",
        "<R xmlnsX='1' xml='2'>x</R>",
        "<?xml version=\"1.0\"?><R/>",
        "<?xml version='1.0' encoding='UTF-8' standalone='no' ?>\n<!-- c --><R/>",
        "<?xml version = '1.0' standalone = \"yes\"?><R/>",
    };
    XercesRecorder xerces;
    for (const std::string_view document : documents) {
        const std::optional<Events> expected = xerces.read(document);
        // Without this check two empty results would compare equal, and a sample that both refuse
        // would pass unnoticed.
        ASSERT_TRUE(expected) << document;
        EXPECT_EQ(scanned(document), expected) << document;
    }
}

TEST(PlainXmlScanner, LeavesEveryOtherDocumentToXerces) {
    std::string deep;
    for (int level = 0; level < 257; ++level) {
        // Each round wraps the text so far, which gives 257 nested elements in the end.
        deep = "<A>" + deep + "</A>";
    }
    std::string wide = "<R";
    for (int attribute = 0; attribute < 65; ++attribute) {
        // The number keeps the 65 names distinct; a repeated name would make the document
        // malformed and not just too wide.
        wide += " a" + std::to_string(attribute) + "=''";
    }
    wide += "/>";
    // Xerces reads all of these, so a refusal only means that the scanner does not handle them.
    // The sample with the zero byte needs the sv suffix, because a plain literal would end at that
    // byte. The views of deep and wide rely on both strings staying unchanged from here on.
    const std::string_view notPlain[] = {
        "<?xml version=\"1.1\"?><R/>",
        "<?xml version='1.0' encoding='utf-8'?><R/>",
        "<?xml version='1.0' encoding='ISO-8859-1'?><R/>",
        "\xEF\xBB\xBF<R/>",
        "<!DOCTYPE R><R/>",
        "<R><?pi x?></R>",
        "<?pi?><R/>",
        "<p:R xmlns:p='urn:p'/>",
        "<R xmlns:p='urn:p'/>",
        "<R xml:lang='de'/>",
        "<R>\xC2\x85</R>",
        "<R>\x7F</R>",
        "<R>&#x85;</R>",
        "<R>&#00000000065;</R>",
        "<\xC3\xA4/>",
        "<R a='\xC2\x80'/>",
        // The parser takes a zero byte behind the root element for the end.
        "<R/>\0"sv,
        // Deeper or wider than plain XML goes.
        std::string_view(deep),
        std::string_view(wide),
    };
    // Here the scanner must not be more lenient than Xerces. The samples include duplicate
    // attributes, reserved namespaces, forbidden characters and broken UTF-8.
    const std::string_view malformed[] = {
        "",
        " <?xml version='1.0'?><R/>",
        "  ",
        "<R>",
        "<R></S>",
        "<R/><S/>",
        "<R/>x",
        "<R a='1' a='2'/>",
        "<R xmlns='urn:a' xmlns='urn:b'/>",
        "<R xmlns='http://www.w3.org/2000/xmlns/'/>",
        "<R xmlns='http://www.w3.org/XML/1998/namespace'/>",
        "<R a='1'b='2'/>",
        "<R a=1/>",
        "<R a='<'/>",
        "<R>]]></R>",
        "<R>&foo;</R>",
        "<R>&#0;</R>",
        "<R>&#xD800;</R>",
        "<R>&#x110000;</R>",
        "<R>&#;</R>",
        "<R>&amp</R>",
        "<R>\x01</R>",
        "<R>\xC0\xAF</R>",
        "<R>\xED\xA0\x80</R>",
        "<R>\xEF\xBF\xBE</R>",
        "<R>\xF4\x90\x80\x80</R>",
        "<R>\xC3</R>",
        "<R><!-- a--b --></R>",
        "<R><!-- a ---></R>",
        "<R><![CDATA[x]></R>",
        "<R><!ELEMENT></R>",
        "<1R/>",
        "< R/>",
        "<R / >",
    };
    XercesRecorder xerces;
    for (const std::string_view document : notPlain) {
        EXPECT_EQ(scanned(document), std::nullopt) << document;
        // Shows that the sample belongs in this list and not among the malformed ones.
        EXPECT_NE(xerces.read(document), std::nullopt) << document;
    }
    // Xerces refuses these too, and gives the reason.
    for (const std::string_view document : malformed) {
        EXPECT_EQ(scanned(document), std::nullopt) << document;
        EXPECT_EQ(xerces.read(document), std::nullopt) << document;
    }
}

TEST(PlainXmlScanner, AcceptsOnlyWhatXercesReadsTheSameWay) {
    // Holds many of the constructs the scanner knows, so that a small change hits one of them:
    // declaration, default namespace, references, comment, CDATA section and both kinds of line
    // end.
    const std::string seed =
        "<?xml version='1.0' encoding='UTF-8'?>\r\n<R xmlns=\"urn:a\" version='1' art=\"x &amp; y\">\n <A>ü &lt; "
        "1</A>\r\n"
        " <B a='&#x20AC; b'><!-- c --><C>2</C><![CDATA[<&>]]></B><D/>\n</R>\n";
    // The fixed start value repeats the same random numbers on each run, so a failure can be
    // reproduced.
    std::mt19937 random(20241);
    XercesRecorder xerces;
    int accepted = 0;
    constexpr int kDocuments = 20000;
    for (int i = 0; i < kDocuments; ++i) {
        const std::string document = mutated(seed, random);
        const std::optional<Events> plain = scanned(document);
        // Refused documents are not compared, since leaving them to Xerces is allowed.
        if (plain) {
            ++accepted;
            // Also fails when Xerces refuses the document, because an empty result never equals a
            // filled one.
            ASSERT_EQ(plain, xerces.read(document)) << testing::PrintToString(document);
        }
    }
    // Both kinds must be common, or the comparison says little.
    EXPECT_GT(accepted, kDocuments / 20);
    // Of the 20000 documents more than 1000 and fewer than 18000 have to be accepted.
    EXPECT_LT(accepted, kDocuments * 9 / 10);
}

}  // namespace
}  // namespace vesk::util::xml
