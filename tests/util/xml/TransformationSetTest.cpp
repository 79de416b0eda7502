/*
 * Checks the replacement of element content while the bytes around it stay as they are. A pass
 * over the document finds the elements that an entry of the set matches, takes the new content
 * from a fixed text or a function, and writes the changed document to an output string. The pass
 * also records in the set where the replacements went, so the positions are read after it.
 */
#include <gmock/gmock.h>

#include "tests/util/xml/WideDocuments.h"
#include "util/xml/TransformationSet.h"
#include "util/xml/XmlQueryReader.h"

namespace vesk::util::xml {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shows in the output exactly what content a function was given; `[&lt;]` tells that it arrives
// undecoded.
class Bracketing : public ITransformationFunction {
public:
    std::string transform(const std::string& content) override { return "[" + content + "]"; }
};

std::string transformAll(std::string_view document, TransformationSet& transformations) {
    std::string output;
    EXPECT_FALSE(runXmlQueryPass(document, XPathQuery::createRoot(), {}, transformations, &output).hasError());
    return output;
}

TEST(TransformationTest, ReplacesTheContentOfEveryMatchingElement) {
    // An empty-element tag is opened up for new content but stays as it is for an empty one, and a
    // match inside replaced content disappears with it.
    const struct {
        const char *document, *path, *replacement, *expected;
    } cases[] = {
        {"<r><a>1</a><b/><a></a></r>", "/r/a", "X", "<r><a>X</a><b/><a>X</a></r>"},
        {"<r><x:b xmlns:x='a/b' /></r>", "/r/b", "Y", "<r><x:b xmlns:x='a/b' >Y</x:b></r>"},
        {"<r><b/><b>1</b></r>", "/r/b", "", "<r><b/><b></b></r>"},
        {"<?xml version='1.0'?><r><a>1</a></r>\n", "/r", "<q/>", "<?xml version='1.0'?><r><q/></r>\n"},
        {"\xEF\xBB\xBF<r>1</r>", "/r", "Q", "\xEF\xBB\xBF<r>Q</r>"},
        {"<r a='1'/>", "/r/@a", "Q", "<r a='1'/>"},
        {"<r><a>1<a>2</a>3</a></r>", "//a", "X", "<r><a>X</a></r>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(transformXml(c.document, c.path, c.replacement), c.expected);
    }
}

TEST(TransformationTest, KeepsToTheBytesOfAUtf16OrUtf32Document) {
    const std::u32string_view document = U"<r><a>1</a><x:b xmlns:x='u'/><b/></r>";
    for (const WideForm& form : kWideForms) {
        SCOPED_TRACE(form.name);
        // The replacement is inserted as bytes, so it has to be in the encoding of the document
        // already.
        EXPECT_EQ(transformXml(form.document(document), "/r/a", form.bytes(U"\u00E4")),
                  form.document(U"<r><a>\u00E4</a><x:b xmlns:x='u'/><b/></r>"));
        EXPECT_EQ(transformXml(form.document(document), "/r/b", form.bytes(U"Y")),
                  form.document(U"<r><a>1</a><x:b xmlns:x='u'>Y</x:b><b>Y</b></r>"));
    }
}

TEST(TransformationTest, RecordsWhereTheReplacementsWent) {
    Bracketing bracketing;
    TransformationSet transformations;
    const std::size_t a = transformations.add("/r/a", bracketing);
    transformations.add("/r/b", "Y");

    EXPECT_EQ(transformAll("<r><a>1</a><b/><a>&lt;</a></r>", transformations),
              "<r><a>[1]</a><b>Y</b><a>[&lt;]</a></r>");
    // Positions count in the output: the second `a` has its content at 18 in the document but at
    // 24 here.
    EXPECT_THAT(transformations.getPositions(a), ElementsAre(TextPosition{6, 3}, TextPosition{24, 6}));
    EXPECT_THAT(transformations.getPositions("/r/b"), ElementsAre(TextPosition{16, 1}));
    EXPECT_THAT(transformations.getPositions("/r"), IsEmpty());
    EXPECT_THAT(transformations.getPositions(2), IsEmpty());
}

TEST(TransformationTest, OverlappingEntriesLeaveTheDocumentWellFormed) {
    Bracketing bracketing;
    TransformationSet transformations;
    transformations.add("/r/a/b", "inner");
    transformations.add("/r/a", bracketing);
    transformations.add("//a", "X");

    // Both entries for `a` see the original content, and their results are joined in the order of
    // adding; `inner` is lost, as its `b` lies inside.
    EXPECT_EQ(transformAll("<r><a><b>1</b></a><a/></r>", transformations), "<r><a>[<b>1</b>]X</a><a>[]X</a></r>");
}

TEST(TransformationTest, AnUnreadableDocumentThrows) {
    EXPECT_THAT([] { transformXml("<r><a></r>", "/r/a", "X"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                    "Fehler beim Transformieren der XML-Daten (XPath: /r/a): Fehler beim Einlesen der XML-Daten in")));
}

}  // namespace
}  // namespace vesk::util::xml
