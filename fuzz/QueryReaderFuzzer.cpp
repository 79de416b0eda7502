// The input is a document for the XML query reader, which answers queries, resumes a pass and transforms content, and
// reads plain documents without Xerces.

#include <string>
#include <utility>

#include <xercesc/util/PlatformUtils.hpp>

#include "fuzz/Fuzzer.h"
#include "tests/support/QueryResults.h"
#include "util/xml/Transcoding.h"
#include "util/xml/TransformationSet.h"
#include "util/xml/XmlParserContext.h"
#include "util/xml/XmlQueryReader.h"

namespace vesk::fuzz {
namespace {

using namespace util::xml;

constexpr std::int64_t kAll = XPathQuery::kUnlimited;

/// Every kind of step, with and without limits, nested and overlapping.
XPathQuery makeQueries() {
    // The header query becomes a child of the block query, so its matches are found in the nested
    // result sets of each block. A child has to be complete before it is moved into its parent.
    XPathQuery header("NutzdatenHeader", 1);
    header.addChild({"@version", kAll});
    header.addChild({"Empfaenger[1]/@id", 1});
    header.addChild({"Zusatz/Info", 2});

    XPathQuery block("/Tolvar[1]/DatenTeil/Nutzdatenblock", kAll);
    block.addChild(std::move(header));
    block.addChild({"Nutzdaten//Name", kAll});

    XPathQuery root = XPathQuery::createRoot(std::move(block));
    root.addQuery({"//", 100});
    root.addQuery({"//Steuerfall//Name[2]", kAll});
    return root;
}

// Compares addresses, not characters: a copy of the right text would fail. An empty part passes
// without a look at its address, since it may point anywhere, as the literal "" does in
// readMatches.
bool liesIn(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

/// The markup characters of the encoding in which a pass decoded the document.
struct Markup {
    std::string open = "<";
    std::string close = ">";
};

// Raw texts are bytes of the document as it was given. In little-endian UTF-16 a bracket is two
// bytes, the second of them zero, so a comparison with the single character would fail at the
// closing tag. Without a wide encoding the plain characters apply.
Markup markupIn(const WideEncoding* encoding) {
    return encoding != nullptr ? Markup{encoding->fromUtf8("<"), encoding->fromUtf8(">")} : Markup{};
}

void readMatches(std::string_view document, const XmlResultSet& results, std::size_t query, const Markup& markup) {
    std::size_t match = 0;
    for (const RawTextRange content : results.getRawTexts(query)) {
        // The counter has to advance with every content, as it is the index of the same match. A
        // match without an outer text yields "" and skips the test of the tags.
        const RawTextRange outer = results.getOuterRawText(query, match++).value_or("");
        require(liesIn(content, document) && liesIn(outer, document), "a match lies in the document");
        require(outer.empty() ||
                    (outer.starts_with(markup.open) && outer.ends_with(markup.close) && liesIn(content, outer)),
                "an element's tags enclose its content");
    }
    // Called only to see that it survives the document; the result is not compared with anything.
    results.getNamespaceDeclarations(query);
    try {
        results.getString(query);
        results.getStrings(query);
    } catch (const XmlResultSet::ParseException&) {
        // A comment or a CDATA section may hold what only looks like a character reference.
    }
}

// Walks the results along the tree of queries: the index of a child query is also the index of its
// matches, and each nested result set is read with that child as the parent. The depth is bound by
// the queries, not by the document.
void readResults(std::string_view document, const XmlResultSet& results, const XPathQuery& parent,
                 const Markup& markup = {}) {
    // Other error codes are fine, since most inputs are ill-formed. What was found before such an
    // error is still checked below.
    require(results.getErrorCode() != XmlErrorCode::HandlerFailure, "the parser's offsets fit the document");
    for (std::size_t query = 0; query < parent.getChildren().size(); ++query) {
        readMatches(document, results, query, markup);
        for (const XmlResultSet& nested : results.getResultSets(query)) {
            readResults(document, nested, parent.getChildren()[query], markup);
        }
    }
}

// Both passes share one context, so the second can resume where the first stopped at the
// DatenTeil. Their results must still lie in the same document.
void queryInTwoPasses(std::string_view document, const XPathQuery& queries) {
    const auto context = createParserContext();
    const XPathQuery header = XPathQuery::createRoot(XPathQuery("/Tolvar/TransferHeader/Testmerker", 1));
    const XmlResultSet headerResults =
        queryXml(document, header, {.stopPath = "//DatenTeil", .context = context.get()});
    // The pass has read the declaration by now, if there is one.
    const Markup markup = markupIn(context->wideEncoding.get());
    readResults(document, headerResults, header, markup);
    readResults(document, queryXml(document, queries, {.context = context.get()}), queries, markup);
}

// Only the second call gets a context, and with it the leave to do without Xerces. The context is
// a new one, because that of queryInTwoPasses has a pass behind it.
void queryWithAndWithoutXerces(std::string_view document, const XPathQuery& queries) {
    const auto context = createParserContext();
    require(test_support::describe(queryXml(document, queries), queries, document) ==
                test_support::describe(queryXml(document, queries, {.context = context.get()}), queries, document),
            "a pass that may read the document without Xerces gives what Xerces gives");
}

void queryAndTransform(std::string_view document, const XPathQuery& queries) {
    const XmlPassOptions options{.expectedEncoding = "UTF-8"};
    TransformationSet transformations;
    // The ampersand is escaped already, as a bare one in the output would make it ill-formed.
    transformations.add("//Name", "Neu &amp; anders");
    transformations.add("/Tolvar/TransferHeader", "");
    std::string output;
    const XmlResultSet results = runXmlQueryPass(document, queries, options, transformations, &output);
    // The matches are ranges of the input, not of the transformed output.
    readResults(document, results, queries);
    // An input with an error promises nothing about its output, which is then not read at all.
    // Otherwise the output is read under the same expected encoding as the input.
    require(results.hasError() || !queryXml(output, queries, options).hasError(),
            "a transformed document stays well-formed");
}

}  // namespace
}  // namespace vesk::fuzz

// libFuzzer calls this once before the first input, and Xerces must be initialized before any
// parser is made.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vesk::fuzz;
    // Built once and passed on as const, so every pass and every input meets the same queries.
    static const XPathQuery kQueries = makeQueries();
    queryInTwoPasses(asText(data, size), kQueries);
    queryWithAndWithoutXerces(asText(data, size), kQueries);
    queryAndTransform(asText(data, size), kQueries);
    return 0;
}
