/*
 * Runs queries against whole documents and checks the values, raw ranges, namespace declarations,
 * limits, errors and encodings that come back. A query tree goes in with the options of the pass,
 * and a result set comes out whose entries follow the order of the queries; a nested set holds the
 * answers of the child queries for one occurrence of their parent. The results refer to the bytes
 * of the document, so it must outlive them. A pass with a kept context is read by Xerces and can
 * be resumed, while one without may take a plain scanner, and some tests compare the two.
 */
#include <random>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "tests/support/PlainXmlEvents.h"
#include "tests/support/QueryResults.h"
#include "tests/util/xml/WideDocuments.h"
#include "util/xml/PlainXmlScanner.h"
#include "util/xml/XmlParserContext.h"
#include "util/xml/XmlQueryReader.h"

namespace vesk::util::xml {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// Only the last step has no index, so the blocks of a second `DatenTeil` are not matched.
constexpr const char* kBlocks = "/Tolvar[1]/DatenTeil[1]/Nutzdatenblock";
constexpr const char* kDatenTeil = "/Tolvar[1]/DatenTeil[1]";

// Builds a query without a limit. The paths of the children are relative to a match of `path`, and
// the order given here decides the index of each answer.
XPathQuery all(const char* path, std::initializer_list<XPathQuery> children = {}) {
    XPathQuery query(path, XPathQuery::kUnlimited);
    for (const XPathQuery& child : children) {
        query.addChild(child);
    }
    return query;
}

// Hangs one path below the root, so its matches are entry 0 of the result.
XmlResultSet query(std::string_view document, const char* path, const XmlPassOptions& options = {}) {
    return queryXml(document, XPathQuery::createRoot(path), options);
}

// Entry 0 has one nested set per block, in which the header is 0 and `Nutzdaten` is 1; entry 1 is
// the whole content of the first `DatenTeil`, which overlaps with the blocks.
XmlResultSet queryEnvelope(std::string_view document) {
    const XPathQuery header = all("NutzdatenHeader", {all("@version"), all("NutzdatenTicket[1]"), all("Empfaenger[1]"),
                                                      all("Empfaenger[1]/@id"), all("Zusatz/Info")});
    return queryXml(document, all("/", {all(kBlocks, {header, all("Nutzdaten")}), all(kDatenTeil)}),
                    {.expectedEncoding = "UTF-8"});
}

TEST(XmlQueryReaderTest, AnswersEveryBlockOfAnEnvelopeOnItsOwn) {
    const std::string datenTeil = R"(
        <Nutzdatenblock>
          <NutzdatenHeader version="11">
            <Empfaenger id="F">9181</Empfaenger><Empfaenger id="L">BY</Empfaenger>
            <Zusatz><Info>a</Info><Info/></Zusatz><Zusatz><Info>c&amp;</Info></Zusatz>
          </NutzdatenHeader>
          <Nutzdaten> <x><Nutzdaten>&lt;</Nutzdaten></x><!--c--></Nutzdaten>
        </Nutzdatenblock>
        <Nutzdatenblock/>
        <p:Nutzdatenblock xmlns:p="other">
          <NutzdatenHeader><NutzdatenTicket>3</NutzdatenTicket></NutzdatenHeader><Nutzdaten/><Nutzdaten>2</Nutzdaten>
        </p:Nutzdatenblock>)";
    const std::string document =
        "<Tolvar xmlns='t'><DatenTeil>" + datenTeil + "</DatenTeil><DatenTeil><Nutzdatenblock/></DatenTeil></Tolvar>";
    EXPECT_EQ(queryEnvelope(document).getRawText(kDatenTeil), datenTeil);

    // The nested sets outlive the set that they come from.
    const std::vector<XmlResultSet> blocks = queryEnvelope(document).getResultSets(0);
    ASSERT_EQ(blocks.size(), 3U);
    const XmlResultSet header = blocks[0].getResultSet("NutzdatenHeader");
    EXPECT_EQ(header.getString("@version"), "11");
    // Index 1 counts among siblings of the same name, so the second `Empfaenger` and its `id` stay
    // out.
    EXPECT_THAT(header.getStrings("Empfaenger[1]"), ElementsAre("9181"));
    EXPECT_THAT(header.getStrings("Empfaenger[1]/@id"), ElementsAre("F"));
    // Matches are gathered across both `Zusatz` elements, and the empty `Info` counts as an empty
    // value.
    EXPECT_THAT(header.getStrings("Zusatz/Info"), ElementsAre("a", "", "c&"));
    EXPECT_FALSE(header.hasMatch("NutzdatenTicket[1]"));
    // The inner `Nutzdaten` is part of the raw content and no match of its own, because the path
    // allows for no step in between.
    EXPECT_THAT(blocks[0].getRawTexts(1), ElementsAre(" <x><Nutzdaten>&lt;</Nutzdaten></x><!--c-->"));

    EXPECT_FALSE(blocks[1].hasError());
    // A missing match is `nullopt` in raw form, whereas the empty `Nutzdaten` element of the third
    // block gives an empty text.
    EXPECT_EQ(blocks[1].getRawText(1), std::nullopt);
    // A nested set that does not exist is answered by a set with an error code, on which reading
    // still works and gives empty values.
    EXPECT_EQ(blocks[1].getResultSet(0).getErrorCode(), XmlErrorCode::NoResults);
    EXPECT_EQ(blocks[1].getResultSet(0).getString("@version"), "");

    // The prefix `p` and its namespace play no part in the match.
    EXPECT_EQ(blocks[2].getResultSet(0).getString("NutzdatenTicket[1]"), "3");
    EXPECT_THAT(blocks[2].getRawTexts("Nutzdaten"), ElementsAre("", "2"));
}

TEST(XmlQueryReaderTest, RangesStayExactThroughoutALargeDocument) {
    constexpr std::size_t kBlockCount = 5000;
    // The characters take two, three and four bytes in UTF-8, and an XML parser reads `\r\n` as
    // one character, so counted characters and byte offsets drift apart. The changing number of
    // `x` varies the length from block to block.
    const auto payload = [](std::size_t i) { return "<a>ä€😀\r\n" + std::string(i % 37, 'x') + "😀</a>\r\n"; };
    for (const char* prolog : {"", "\xEF\xBB\xBF", "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\r\n<!--ä-->"}) {
        std::string document = std::string(prolog) + "<Tolvar><DatenTeil>";
        for (std::size_t i = 0; i < kBlockCount; ++i) {
            document += "<Nutzdatenblock><NutzdatenHeader ö='€'\r\nversion='" + std::to_string(i) + "'/><Nutzdaten>" +
                        payload(i) + "</Nutzdaten></Nutzdatenblock>";
        }
        document += "</DatenTeil></Tolvar>";

        const std::vector<XmlResultSet> blocks = queryEnvelope(document).getResultSets(kBlocks);
        ASSERT_EQ(blocks.size(), kBlockCount);
        for (std::size_t i = 0; i < kBlockCount; ++i) {
            ASSERT_EQ(blocks[i].getRawText("Nutzdaten"), payload(i));
            ASSERT_EQ(blocks[i].getResultSet(0).getString("@version"), std::to_string(i));
        }
    }
}

TEST(XmlQueryReaderTest, FindsValuesHoweverTheyAreWritten) {
    // A value may hold `>` and the other kind of quote, blanks may surround the `=`, and a missing
    // attribute reads as empty. The external document type is not loaded, as its absent file
    // causes no error. A comment that is spelled with `&lt;` stays in the value while a real one
    // goes, so comments have to be removed before references are resolved.
    const struct {
        const char *document, *path, *expected;
    } cases[] = {
        {"<r><a>1</a><b/><a>2</a></r>", "/r/a[2]", "2"},
        {"<r><b><c><a>1</a></c></b></r>", "//a", "1"},
        {"<e\ta='1'/>", "e/@a", "1"},
        {"<e\r\nb\n=\t\"'>=\"\ra = '\"&lt;'></e>", "e/@a", "\"<"},
        {"<!-- ' --><x:e xmlns:x='u' x:a='1'/>", "//@a", "1"},
        {"<r a=''/>", "r/@b", ""},
        {"<r>x<![CDATA[&amp;<!--]]>z</r>", "r", "x&amp;<!--z"},
        {"<r><![CDATA[]]><!--<![CDATA[-->&lt;<![CDATA[<]]></r>", "r", "<<"},
        {"<r>&lt;!-- x<!-- & -->y</r>", "r", "<!-- xy"},
        {"\xEF\xBB\xBF<r>text</r>", "r", "text"},
        {"<!DOCTYPE r [<!ELEMENT r ANY>]><r>text</r>", "r", "text"},
        {"<!DOCTYPE r SYSTEM '/no/such/file'><r>text</r>", "r", "text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getXmlValue(c.document, c.path), c.expected) << c.document;
    }
    // The three ways to read differ: the raw text is left alone, `getStrings` decodes but keeps
    // comments, and `getXmlValue` above removes them as well.
    EXPECT_EQ(getXmlRawText("<r>&lt;<!--c--><![CDATA[&]]></r>", "r"), "&lt;<!--c--><![CDATA[&]]>");
    EXPECT_THAT(query("<r>&lt;<!--&--><![CDATA[#!&]]></r>", "r").getStrings(0), ElementsAre("<<!--&-->#!&"));
}

TEST(XmlQueryReaderTest, ReadsUtf16AndUtf32InTheirOwnBytes) {
    const std::u32string_view content = U"&lt;\u00F6<!--c-->\u20AC<![CDATA[&]]>\U0001F600";
    const std::u32string body = U"<r a=\"\u00E4&amp;'\" b='1'><v>" + std::u32string(content) + U"</v><w/></r>";
    for (const WideForm& form : kWideForms) {
        SCOPED_TRACE(form.name);
        const std::string document = form.document(body);
        // Content comes back in the encoding of the document, not as UTF-8, so the expected values
        // are built with the same form.
        EXPECT_EQ(getXmlRawText(document, "r/v"), form.bytes(content));
        EXPECT_EQ(getXmlValue(document, "r/v"), form.bytes(U"<\u00F6\u20AC&\U0001F600"));
        EXPECT_EQ(getXmlValue(document, "r/@a"), form.bytes(U"\u00E4&'"));
        EXPECT_EQ(getXmlValue(document, "r/@b"), form.bytes(U"1"));
        EXPECT_EQ(getXmlRawText(document, "r/w"), "");

        // A nested set has to know the encoding too, or it could not find the references in wide
        // characters.
        const XmlResultSet nested = queryXml(document, all("/", {all("r", {all("v")})})).getResultSet(0);
        EXPECT_THAT(nested.getStrings("v"), ElementsAre(form.bytes(U"<\u00F6<!--c-->\u20AC&\U0001F600")));

        // The results are views of the document.
        const std::string brokenDocument = form.document(U"<r><v>&lt;</v><");
        const XmlResultSet broken = query(brokenDocument, "r/v");
        EXPECT_EQ(broken.getErrorCode(), XmlErrorCode::NotWellFormed);
        // The match in front of the break is still decoded in the right encoding.
        EXPECT_THAT(broken.getStrings(0), ElementsAre(form.bytes(U"<")));
    }

    // Xerces reads this name through a transcoder of the platform.
    const WideForm ucs2 = {"UCS-2", 2, false, false, U""};
    // With neither mark nor declaration, only the expected encoding names the form.
    EXPECT_EQ(query(ucs2.document(body), "r/@a", {.expectedEncoding = "UCS-2"}).getString(0), ucs2.bytes(U"\u00E4&'"));
}

TEST(XmlQueryReaderTest, GivesTheTagsAndNamespaceDeclarationsOfAMatch) {
    const XmlResultSet result =
        queryXml("<r xmlns='r'> <x:a xmlns:x='u' xmlns='d' b='1'><c xmlns:y='v'/></x:a><a/></r>",
                 all("/", {all("r/a"), all("r/a/@b")}));
    // Declarations stand in the order in which they are written, with an empty prefix for the
    // default. Those of the parent `r` and of the child `c` are not included.
    const NamespaceDeclarations first = {{"x", "u"}, {"", "d"}};
    EXPECT_THAT(result.getNamespaceDeclarations("r/a"), ElementsAre(first, IsEmpty()));
    // An attribute gives the declarations of its element.
    EXPECT_THAT(result.getNamespaceDeclarations("r/a/@b"), ElementsAre(first));
    EXPECT_EQ(result.getOuterRawText(0, 0), "<x:a xmlns:x='u' xmlns='d' b='1'><c xmlns:y='v'/></x:a>");
    EXPECT_EQ(result.getOuterRawText(0, 1), "<a/>");
    // An index out of range gives `nullopt`, while an attribute, which has no tags, gives an empty
    // text.
    EXPECT_EQ(result.getOuterRawText(0, 2), std::nullopt);
    EXPECT_EQ(result.getOuterRawText(1, 0), "");
}

TEST(XmlQueryReaderTest, UnknownAndUnmatchedQueriesReadAsEmpty) {
    const XmlResultSet result = queryXml("<r/>", all("/", {all("other"), all("r")}));
    // A query without a match is not found by its path, and its path reads as empty just like that
    // of an index out of range.
    EXPECT_EQ(result.indexOf("other"), XmlResultSet::kNotFound);
    EXPECT_EQ(result.getPath(0), "");
    EXPECT_EQ(result.getPath(1), "r");
    EXPECT_EQ(result.getPath(2), "");
    EXPECT_EQ(result.getCount(2), 0U);
    EXPECT_THAT(result.getResultSets(2), IsEmpty());
    // `r` does match, but its query has no children, so its nested set holds nothing.
    EXPECT_EQ(result.getResultSet("r").getErrorText(), "No results");
}

TEST(XmlQueryReaderTest, OnlyASingleValueNamesItsPathWhenItCannotBeDecoded) {
    // The entry is made by hand, as a parser would refuse `&#;` before it became a result.
    const XmlResultEntry entry{std::make_shared<std::string>("a[1]"), {{"&#;", "", nullptr}}, {}};
    const XmlResultSet result({entry}, "UTF-8", false);
    const auto throwsWithPath = [](const char* path) {
        return testing::Throws<XmlResultSet::ParseException>(
            testing::Field(&XmlResultSet::ParseException::xpath, path));
    };
    EXPECT_THAT([&] { result.getString(0); }, throwsWithPath("a[1]"));
    EXPECT_THAT([&] { result.getStrings(0); }, throwsWithPath(""));
}

TEST(XmlQueryReaderTest, ALimitHoldsPerOccurrenceOfTheParentAndForAllBelowIt) {
    // Two of the three `r/a` are taken, and in each the first `b`: `1` and `3`. The separate query
    // `r/a/b` is not held back by these limits and counts all four, while a limit of 0 matches
    // nothing.
    XPathQuery a("r/a", 2);
    a.addChild(XPathQuery("b", 1));
    const XmlResultSet result = queryXml("<r><a><b>1</b><b>2</b></a><a><b>3</b></a><a><b>4</b></a></r>",
                                         all("/", {a, XPathQuery("r/a", 0), all("r/a/b")}));
    const std::vector<XmlResultSet> occurrences = result.getResultSets(0);
    ASSERT_EQ(occurrences.size(), 2U);
    EXPECT_THAT(occurrences[0].getStrings("b"), ElementsAre("1"));
    EXPECT_THAT(occurrences[1].getStrings("b"), ElementsAre("3"));
    EXPECT_EQ(result.getCount(1), 0U);
    EXPECT_EQ(result.getCount(2), 4U);
}

TEST(XmlQueryReaderTest, StopsOnceAllLimitsAreReached) {
    const XmlResultSet result =
        queryXml("<r><a>1</a><b c='2'/><broken", all("/", {XPathQuery("r/a", 1), XPathQuery("r/b/@c", 1)}));
    // Both limits of 1 are used up once `c='2'` is read, so the pass ends before it meets the
    // broken tag.
    EXPECT_FALSE(result.hasError());
    EXPECT_EQ(result.getString(1), "2");
}

TEST(XmlQueryReaderTest, AKeptContextGoesOnWhereThePassStopped) {
    const std::string_view document = "<r><a>1</a><s xmlns:x='u' k='v'><a>2</a></s><t><a>3</a></t><a>4</a></r>";
    const auto context = createParserContext();
    const XmlPassOptions resume{.context = context.get()};

    // The pass stops at the attribute `k`, before the content of `s`, and the context keeps that
    // place for the next call.
    EXPECT_EQ(queryXml(document, XPathQuery::createRoot(XPathQuery("r/s/@k", 1)), resume).getString(0), "v");

    const XmlResultSet second =
        queryXml(document, all("/", {all("//a"), all("r/s")}), {.stopPath = "r/t", .context = context.get()});
    // The element `s` was entered by the pass before, yet it still matches with its whole content
    // and its declarations. The `a` with `1` lies behind already, and the stop path keeps `3` out.
    EXPECT_THAT(second.getStrings(0), ElementsAre("2"));
    EXPECT_EQ(second.getString(1), "<a>2</a>");
    EXPECT_THAT(second.getNamespaceDeclarations(1), ElementsAre(NamespaceDeclarations{{"x", "u"}}));

    // Sibling counts carry over: the `a` with `1` was passed two calls ago, which makes this one
    // the second.
    EXPECT_THAT(query(document, "r/a[2]", resume).getStrings(0), ElementsAre("4"));

    // At the end of the document, a further pass finds nothing and reports no error.
    const XmlResultSet afterTheEnd = query(document, "//a", resume);
    EXPECT_FALSE(afterTheEnd.hasError());
    EXPECT_FALSE(afterTheEnd.hasMatch(0));
}

TEST(XmlQueryReaderTest, KeepsTheMatchesInFrontOfASyntaxError) {
    const XmlResultSet result = query("<r><a>1</a>\n<a>2</r>", "r/a");
    // The end tag of `r` does not fit the second `a`, which is still open, so only the first one
    // is complete.
    EXPECT_EQ(result.getErrorCode(), XmlErrorCode::NotWellFormed);
    EXPECT_THAT(result.getErrorText(),
                MatchesRegex("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte [0-9]+\\. Nachricht: \".+\""));
    EXPECT_THAT(result.getStrings(0), ElementsAre("1"));

    // The function for a single value returns no error code, so it throws and names the path.
    EXPECT_THAT([] { getXmlValue("<r><a>", "r/a"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("Fehler beim Lesen der XML-Daten (XPath: r/a): Fehler beim Einlesen")));
}

TEST(XmlQueryReaderTest, RefusesWhatIsNotWellFormed) {
    const std::string padding(100, ' ');
    // The byte `\xF5` does not occur in UTF-8, and the padding puts it well behind the start of
    // the document.
    const std::string documents[] = {
        "", "text", "<r>", "<r/><r/>", "<r>\xE4</r>", "<r>" + padding + "\xF5\x80\x80\x80<a>1</a></r>",
    };
    for (const std::string& document : documents) {
        EXPECT_EQ(query(document, "r/a").getErrorCode(), XmlErrorCode::NotWellFormed) << document;
    }
}

TEST(XmlQueryReaderTest, ABrokenDocumentTypeLeavesNoMemoryBehind) {
    // Xerces loses the content model that the document breaks off in, unless the reader frees it; the leak sanitizer
    // tells.
    EXPECT_EQ(query("<!DOCTYPE r [<!ELEMENT r ((a,(b,c<r/>", "r").getErrorCode(), XmlErrorCode::NotWellFormed);
    // The content does not fit the declared `(a,b)`, but the document is not validated against its
    // type.
    const XmlResultSet declared = query("<!DOCTYPE r [<!ELEMENT r (a,b)><!ELEMENT a ANY>]><r>1</r>", "r");
    EXPECT_FALSE(declared.hasError());
    EXPECT_EQ(declared.getString(0), "1");
}

TEST(XmlQueryReaderTest, LeavesNothingButATerminatorUnread) {
    // A literal "\0" would be appended as an empty C string, so the zero needs a string with a
    // length.
    const std::string zero(1, '\0');
    // The lengths put the end on either side of the edge of the parser's buffer.
    for (std::size_t blanks = 16360; blanks < 16400; ++blanks) {
        // There are 25 bytes around the blanks, so the documents have 16385 to 16424 bytes.
        const std::string document = "\xEF\xBB\xBF<r>ä" + std::string(blanks, ' ') + "</r><!--😀-->\r\n";
        EXPECT_FALSE(query(document, "r").hasError());
        EXPECT_FALSE(query(document + zero, "r").hasError());
        // One zero at the end is tolerated as a terminator, but not with more content behind it.
        // `\xE2\x82` is a three-byte character without its last byte.
        EXPECT_EQ(query(document + zero + "<r/>", "r").getErrorCode(), XmlErrorCode::NotWellFormed);
        EXPECT_EQ(query(document + "\xE2\x82", "r").getErrorCode(), XmlErrorCode::NotWellFormed);
    }
}

TEST(XmlQueryReaderTest, RefusesExcessiveNesting) {
    std::string document;
    for (int depth = 0; depth < 1000000; ++depth) {
        document += "<a>";
    }
    // No tag is closed, yet the error must be the depth and not the missing end, so reading has to
    // stop at a limit before the million levels are used up.
    EXPECT_THAT(query(document, "//b").getErrorText(), HasSubstr("zu tief verschachtelt"));
}

TEST(XmlQueryReaderTest, SkipsWhatNoQueryCanMatchWithoutLosingItsPlace) {
    const std::string skipped = "<a x='1'><b/><c>t<d xmlns:q='v' y='2'><e/></d></c></a><f></f>";
    // The results are views of the document.
    const std::string document = "<r xmlns:p='u'><s>" + skipped + "</s><m k='3'><n/>v</m></r>";
    // Nothing asks for elements inside `s`, so its content may be skipped, but its range must be
    // exact and `m` must be found behind it.
    const XmlResultSet result = queryXml(document, all("/", {all("r/s"), all("r/m"), all("r/m/@k")}));
    EXPECT_FALSE(result.hasError());
    EXPECT_EQ(result.getRawText(0), skipped);
    EXPECT_EQ(result.getRawText(1), "<n/>v");
    EXPECT_EQ(result.getOuterRawText(1, 0), "<m k='3'><n/>v</m>");
    EXPECT_EQ(result.getString(2), "3");
    // Neither `p` of the parent nor `q` of the skipped content may turn up here.
    EXPECT_THAT(result.getNamespaceDeclarations(1), ElementsAre(IsEmpty()));
}

TEST(XmlQueryReaderTest, SkippedContentKeepsToTheLimits) {
    // No query leads into `s`, so `content` is skipped. The returned text is empty if the document
    // is accepted.
    const auto refusal = [](const std::string& content) {
        return query("<r><s>" + content + "</s><m/></r>", "r/m").getErrorText();
    };
    std::string deep;
    for (int depth = 0; depth < 600; ++depth) {
        deep = "<a>" + deep + "</a>";
    }
    EXPECT_THAT(refusal(deep), HasSubstr("zu tief verschachtelt"));
    std::string declarations;
    // Each level declares another prefix, so 300 declarations are in scope together.
    for (int count = 0; count < 300; ++count) {
        declarations = "<a xmlns:p" + std::to_string(count) + "='u'>" + declarations + "</a>";
    }
    EXPECT_THAT(refusal(declarations), HasSubstr("zu viele Namensraeume"));
    // Declarations that are out of scope again do not count.
    std::string siblings;
    for (int count = 0; count < 300; ++count) {
        siblings += "<a xmlns:p='u'><b/></a>";
    }
    EXPECT_EQ(refusal(siblings), "");
}

TEST(XmlQueryReaderTest, APlainPassLeavesToXercesWhatItsNamesMightRefuse) {
    // Once there are too many different names, every long tag costs. Each first case just stays below that.
    const auto document = [](int names, int namespaces, bool emptyNamespace) {
        // The root and the elements `n1`, `n2` and so on give exactly `names` different element
        // names.
        std::string document = "<r>";
        for (int name = 1; name < names; ++name) {
            document += "<n" + std::to_string(name) + "/>";
        }
        for (int uri = 0; uri < namespaces; ++uri) {
            document += "<n1 xmlns='" + (emptyNamespace ? std::string() : "u" + std::to_string(uri)) + "'/>";
        }
        // Each tag is 305 characters long and brings no new name, so the tags add cost without
        // changing the count.
        for (int tag = 0; tag < 4000; ++tag) {
            document += "<n1" + std::string(300, ' ') + "/>";
        }
        return document + "</r>";
    };
    // Up to 1000 names are accepted, counting the namespaces and, once there is a declaration, the
    // empty prefix: 998 + 1 + 1 = 1000 passes, 999 + 1 + 1 = 1001 is refused. With `xmlns=''`,
    // namespace and prefix are one name, so 999 + 1 = 1000 passes.
    struct Case {
        int names;
        int namespaces;
        bool refused;
        /// Declares `xmlns=''`, which is the empty prefix's name too.
        bool emptyNamespace = false;
    };
    // The declarations count the empty prefix too.
    for (const Case& test : {Case{1000, 0, false},
                             {1001, 0, true},
                             {998, 1, false},
                             {999, 1, true},
                             {994, 5, false},
                             {995, 5, true},
                             {999, 1, false, true},
                             {1000, 1, true, true}}) {
        const std::string text = document(test.names, test.namespaces, test.emptyNamespace);
        // A context makes the pass go through Xerces; the query without one has to come to the
        // same verdict with the same text.
        const auto context = createParserContext();
        const XmlResultSet byXerces = query(text, "r", {.context = context.get()});
        EXPECT_EQ(byXerces.hasError(), test.refused) << test.names << ' ' << test.namespaces;
        EXPECT_EQ(query(text, "r").getErrorText(), byXerces.getErrorText());
    }
}

TEST(XmlQueryReaderTest, RefusesEntityAndAttributeListDeclarations) {
    // The root element uses none of the declarations, so the declaration alone leads to the
    // refusal.
    for (const std::string declaration :
         {"<!ENTITY e 'x'>", "<!ENTITY e SYSTEM 'secret.txt'>", "<!ENTITY % e SYSTEM 'secret.dtd'>%e;",
          "<!ENTITY e SYSTEM 'a.gif' NDATA gif>", "<!ATTLIST r a CDATA 'default'>"}) {
        const std::string document = "<!DOCTYPE r [" + declaration + "]><r/>";
        const XmlResultSet result = query(document, "r");
        EXPECT_EQ(result.getErrorCode(), XmlErrorCode::NotWellFormed) << declaration;
        EXPECT_THAT(result.getErrorText(), HasSubstr("-Deklarationen sind nicht zulaessig"));
    }
}

TEST(XmlQueryReaderTest, ChecksTheDeclaredEncodingAgainstTheExpectedOne) {
    const XmlPassOptions utf8{.expectedEncoding = "UTF-8"};
    const std::string_view latin = "<?xml version='1.0' encoding='ISO-8859-1'?><r>\xFC</r>";
    // Without an expected encoding, the declared one is accepted and the value stays in its bytes.
    EXPECT_EQ(query(latin, "r").getString(0), "\xFC");
    for (const char* umlaut : {"\xFC", "\xE4"}) {
        // Neither byte is valid UTF-8 in front of an `n`. A wrong declaration is reported as such
        // and not as a malformed document; with the right declaration, the bytes themselves are
        // the error.
        const std::string rest = "<r>" + std::string(100, ' ') + umlaut + "nchen</r>";
        EXPECT_EQ(query("<?xml version='1.0' encoding='ISO-8859-1'?>" + rest, "r", utf8).getErrorCode(),
                  XmlErrorCode::Encoding);
        EXPECT_EQ(query("<?xml version='1.0' encoding='UTF-8'?>" + rest, "r", utf8).getErrorCode(),
                  XmlErrorCode::NotWellFormed);
    }

    const XmlResultSet wrong = query("<?xml version='1.0' encoding='ISO-8859-15'?><r/>", "r", utf8);
    EXPECT_EQ(wrong.getErrorCode(), XmlErrorCode::Encoding);
    EXPECT_EQ(wrong.getErrorText(),
              R"(Falsches Encoding der XML-Daten: "ISO-8859-15". Erwartetes Encoding ist "UTF-8")");
    EXPECT_TRUE(wrong.hasDeclaredEncoding());
    // The wrong encoding ends the pass before the root is matched.
    EXPECT_FALSE(wrong.hasMatch(0));

    // Encoding names are compared without regard to case.
    EXPECT_FALSE(query("<?xml version='1.0' encoding='utf-8'?><r/>", "r", utf8).hasError());
    const XmlResultSet undeclared = query("<?xml version='1.0'?><r/>", "r", utf8);
    EXPECT_FALSE(undeclared.hasError());
    // A missing declaration is no error; the caller can tell it by this flag.
    EXPECT_FALSE(undeclared.hasDeclaredEncoding());

    EXPECT_EQ(query("<r/>", "r", {.expectedEncoding = "no-such"}).getErrorCode(), XmlErrorCode::ParserFailure);
    EXPECT_EQ(XmlResultSet(XmlResultSet::Entries(), "no-such", true).getErrorText(),
              R"(Konnte Transcoder fuer "no-such" nicht initialisieren)");
}

TEST(XmlQueryReaderTest, APlainDocumentGivesWhatXercesGives) {
    const std::string seed = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- c --><Tolvar xmlns="urn:t" version="11">
  <TransferHeader version="11"><DatenArt>UStVA</DatenArt></TransferHeader>
  <DatenTeil>
    <Nutzdatenblock>
      <NutzdatenHeader version='11'><NutzdatenTicket>1 &amp; 2</NutzdatenTicket>
        <Empfaenger id="F">9181</Empfaenger><Zusatz><Info>a<![CDATA[<b>]]></Info><Info/></Zusatz>
      </NutzdatenHeader>
      <Nutzdaten><Anmeldungssteuern xmlns="urn:u" version="2024"><Name>Grü&#223;e</Name></Anmeldungssteuern></Nutzdaten>
    </Nutzdatenblock>
    <Nutzdatenblock><NutzdatenHeader/><Nutzdaten xmlns=""><Name a='1' b = "2"/></Nutzdaten></Nutzdatenblock>
  </DatenTeil>
</Tolvar>
)";
    const XPathQuery header = all("NutzdatenHeader", {all("@version"), all("NutzdatenTicket[1]"), all("Empfaenger[1]"),
                                                      all("Empfaenger[1]/@id"), all("Zusatz/Info")});
    // Stands beside an unlimited query for the same elements, which must go on after this one is
    // used up.
    XPathQuery limited("//Name", 1);
    limited.addChild(all("@a"));
    const std::pair<XPathQuery, XmlPassOptions> passes[] = {
        {all("/", {all(kBlocks, {header, all("Nutzdaten")}), all(kDatenTeil)}), {.expectedEncoding = "UTF-8"}},
        {all("/",
             {all("//Name"), all("//@version"), all("//@xmlns"), all("/Tolvar/DatenTeil/Nutzdatenblock[2]"), limited}),
         {}},
        // These end early.
        {all("/", {XPathQuery("/Tolvar[1]/TransferHeader[1]/DatenArt[1]", 1)}), {}},
        {all("/", {all("//Info")}), {.stopPath = "/Tolvar/DatenTeil/Nutzdatenblock[2]"}},
    };
    // The seed is fixed, so each run starts from the same random state.
    std::mt19937 random(1124);
    int plain = 0;
    constexpr int kDocuments = 3000;
    for (int i = 0; i < kDocuments; ++i) {
        // Round 0 takes the document unchanged, the later rounds take mutated copies of it.
        const std::string document = i == 0 ? seed : test_support::mutated(seed, random);
        plain += test_support::scanned(document) ? 1 : 0;
        for (const auto& [root, options] : passes) {
            // A context keeps its place in the document, so each comparison needs a fresh one.
            const auto context = createParserContext();
            XmlPassOptions byXerces = options;
            byXerces.context = context.get();
            ASSERT_EQ(test_support::describe(queryXml(document, root, options), root, document),
                      test_support::describe(queryXml(document, root, byXerces), root, document))
                << testing::PrintToString(document);
        }
    }
    // More than 150 of the 3000 documents have to get through the plain scanner; otherwise the
    // comparison would mostly set Xerces against itself.
    EXPECT_GT(plain, kDocuments / 20);
}

}  // namespace
}  // namespace vesk::util::xml
