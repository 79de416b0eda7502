/*
 * Holds a plain XML scanner to the behaviour of Xerces, which serves as the reference. Both turn a
 * document into a list of events, or into nullopt when they do not accept it, so their results can
 * be compared directly. One test takes documents that both must read alike, one takes documents
 * that the scanner must decline, and the last changes a seed document at random and compares
 * whatever the scanner still accepts. Declining is harmless to the comparison; accepting with
 * other events than Xerces is the failure looked for.
 */
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "tests/support/PlainXmlEvents.h"

namespace tolvarrules_54_0 {
namespace {

using namespace std::string_view_literals;
using test_support::Events;
using test_support::scanned;
using test_support::XercesRecorder;
TEST(PlainXmlScanner, GivesTheEventsOfTheParserForPlainDocuments) {
    const std::string_view documents[] = {
        "<R/>",
        "\n  <R xmlns=\"urn:a\" version=\"2024\">\n  <A>1</A><B/><C ></C ></R>\n",
        "<!-- a - b? no --><R><!---->x<!-- - -->y</R><!-- c -->",
        "<R a='1' b = \"'\" c='\"&amp;&lt;&gt;&apos;&quot;'/>",
        "<R a=' x\ty\nz\r\nw\rv ' b='&#9;&#xA;&#13;'>&#9;&#10;&#13;&#x20AC;&#128512;&#0065;</R>",
        "<R>a\r\nb\rc\n\rd\r\r\n</R>",
        "<R><![CDATA[<&>]]]]><![CDATA[\r\n]]></R>",
        "<R>ü€\xF0\x9F\x98\x80 > ] ]] ]>\"'</R>",
        "<R a=\"ü€]>\"><_x.y-1 ab.c='' xmlns=''/></R>",
        "<R xmlnsX='1' xml='2'>x</R>",
    };
    XercesRecorder xerces;
    for (const std::string_view document : documents) {
        const std::optional<Events> expected = xerces.read(document);
        // Two refusals would compare equal below, so the parser's success is asserted first.
        ASSERT_TRUE(expected) << document;
        EXPECT_EQ(scanned(document), expected) << document;
    }
}

TEST(PlainXmlScanner, LeavesEveryOtherDocumentToTheParser) {
    // The sv suffix on the entry with the zero byte keeps that byte; a plain literal would end
    // before it when turned into a string_view.
    const std::string_view documents[] = {
        // Well-formed, but not plain.
        "<?xml version=\"1.0\"?><R/>",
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
        // Malformed.
        "",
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
    for (const std::string_view document : documents) {
        EXPECT_EQ(scanned(document), std::nullopt) << document;
    }
    // The malformed ones are refused by the parser too, which then gives the reason.
    for (const std::string_view document : std::span(documents).subspan(15)) {
        // Index 15 is the empty document, the first malformed entry. The 15 entries before it are
        // well-formed and are not held to a refusal by Xerces, so an entry added there must move
        // this offset too.
        EXPECT_EQ(xerces.read(document), std::nullopt) << document;
    }
}

/// Changes a document at random places, with the bytes on which plain XML turns.
std::string mutated(std::string document, std::mt19937& random) {
    // Whole delimiters stand beside fragments, so that a change can open, close or break a
    // construct. "\xC3" and "\xA4" are malformed UTF-8 alone but form one letter when they meet.
    // The zero byte needs the sv suffix to have length 1.
    static constexpr std::string_view kPieces[] = {
        "<",         ">",
        "/",         "&",
        ";",         "'",
        "\"",        "=",
        " ",         "\r",
        "\n",        "\t",
        "]]>",       "<!--",
        "-->",       "--",
        "<![CDATA[", "&amp;",
        "&#x",       "&#",
        "xmlns",     ":",
        "\xC3",      "\xA4",
        "\xC2\x85",  "\xEF\xBF\xBF",
        "\0"sv,      "\x7F",
        "<A>",       "</A>",
        "<B/>",      "a",
        "1",         "?",
    };
    const int changes = std::uniform_int_distribution(1, 3)(random);
    for (int i = 0; i < changes; ++i) {
        // The position may equal the size: insert and replace then append the piece, and erase
        // removes nothing.
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, document.size())(random);
        const std::string_view piece =
            kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(random)];
        switch (std::uniform_int_distribution(0, 2)(random)) {
        case 0:
            document.insert(at, piece);
            break;
        case 1:
            document.erase(at, std::uniform_int_distribution<std::size_t>(1, 4)(random));
            break;
        default:
            // Overwrites at most what is left. In a document of 10 bytes, a piece of 9 bytes at
            // position 8 replaces 2 bytes and lets the document grow to 17.
            document.replace(at, std::min<std::size_t>(piece.size(), document.size() - at), piece);
        }
    }
    return document;
}

TEST(PlainXmlScanner, AcceptsOnlyWhatTheParserReadsTheSameWay) {
    const std::string seed =
        "\r\n<R xmlns=\"urn:a\" version='1' art=\"x &amp; y\">\n <A>ü &lt; 1</A>\r\n"
        " <B a='&#x20AC; b'><!-- c --><C>2</C><![CDATA[<&>]]></B><D/>\n</R>\n";
    // A constant seed repeats the same documents on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20241);
    XercesRecorder xerces;
    int accepted = 0;
    constexpr int kDocuments = 20000;
    for (int i = 0; i < kDocuments; ++i) {
        const std::string document = mutated(seed, random);
        const std::optional<Events> plain = scanned(document);
        if (plain) {
            ++accepted;
            // Xerces is asked only about documents that the scanner accepted. The first difference
            // ends the test, and PrintToString makes control bytes visible in the message.
            ASSERT_EQ(plain, xerces.read(document)) << testing::PrintToString(document);
        }
    }
    // Both kinds must be common, or the comparison says little.
    EXPECT_GT(accepted, kDocuments / 20);
    // For 20000 documents the accepted count must lie above 1000 and below 18000.
    EXPECT_LT(accepted, kDocuments * 9 / 10);
}

}  // namespace
}  // namespace tolvarrules_54_0
