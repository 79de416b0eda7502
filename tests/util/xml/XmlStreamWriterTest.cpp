/*
 * Pins down the exact text that XmlStreamWriter appends to a string and the messages with which it
 * refuses a call. The fixture supplies an empty string and an unformatted writer over it; the
 * tests of line breaks put a second, formatting writer over the same string and leave the first
 * idle. Call order matters throughout: a start tag stays open for attributes and namespaces until
 * a later call finishes it.
 */
#include <utility>

#include <gmock/gmock.h>

#include "util/xml/XmlStreamWriter.h"

namespace vesk::util::xml {
namespace {

// Needs a callable to match against, so the refused calls stand in lambdas; the text must match in
// full.
auto failsWith(const char* message) {
    return testing::ThrowsMessage<XmlStreamWriterException>(testing::StrEq(message));
}

class XmlStreamWriterTest : public testing::Test {
protected:
    // Declared ahead of the writer, which is built from it.
    std::string output_;
    XmlStreamWriter writer_{output_, "UTF-8", false};
};

TEST_F(XmlStreamWriterTest, AutoFormattingIndentsTagsButNotText) {
    XmlStreamWriter writer(output_, "UTF-8", true);
    writer.setDefaultNamespace("urn:d");
    writer.writeStartDocument();
    writer.writeStartElement("Listen");
    writer.writeStartElement("Liste");
    writer.writeOptionalTextElement("Wert", "1");
    // With an empty value the optional form writes nothing, while writeTextElement still writes an
    // empty tag.
    writer.writeOptionalTextElement("Fehlt", "");
    writer.writeTextElement("Wert", "");
    writer.writeEndElement();
    writer.writeProcessingInstruction("pi");
    writer.writeStartElement("Liste");
    writer.writeEndDocument();
    EXPECT_EQ(output_,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<Listen xmlns=\"urn:d\">\r\n"
              "\t<Liste>\r\n"
              "\t\t<Wert>1</Wert>\r\n"
              "\t\t<Wert/>\r\n"
              "\t</Liste>\r\n"
              "\t<?pi?>\r\n"
              "\t<Liste></Liste>\r\n"
              "</Listen>");
}

TEST_F(XmlStreamWriterTest, AppendsToTheTextAndStartsWithoutALineBreak) {
    output_ = "kept";
    XmlStreamWriter writer(output_, "UTF-8", true);
    // Nothing is open yet, so this adds nothing; the later call finishes the pending tag of the
    // empty element.
    writer.writeEndDocument();
    writer.writeEmptyElement("a");
    writer.writeAttribute("x", "1");
    writer.writeEndDocument();
    EXPECT_EQ(output_, R"(kept<a x="1"/>)");
}

TEST_F(XmlStreamWriterTest, EscapesEachKindOfContentInItsOwnWay) {
    writer_.writeStartDocument("1.1");
    writer_.writeDTD("a");
    writer_.writeStartElement("a");
    writer_.writeAttribute("x", "<\"ä'\t&>");
    // A section cannot contain its own end mark, so the writer splits each one before the angle
    // bracket. Two end marks in the input give three sections, holding &]], then >]]], then >.
    writer_.writeCDATA("&]]>]]]>");
    writer_.writeCharacters("<\"ä'\t&>");
    writer_.writeProcessingInstruction("t", "x?>y");
    writer_.writeEmptyElement("b");
    writer_.writeRaw("<c>&amp;</c>");
    writer_.writeEndDocument();
    EXPECT_EQ(output_,
              "<?xml version=\"1.1\" encoding=\"UTF-8\"?><!DOCTYPE a>"
              "<a x=\"&lt;&quot;ä'\t&amp;&gt;\">"
              "<![CDATA[&]]]]><![CDATA[>]]]]]><![CDATA[>]]>"
              "&lt;\"ä'\t&amp;&gt;"
              "<?t x?&gt;y?><b/><c>&amp;</c></a>");
}

TEST_F(XmlStreamWriterTest, CommentsNeverHoldTwoHyphensInARow) {
    // A hyphen gets a space behind it when another hyphen or the end of the text follows, so three
    // hyphens become three pairs of hyphen and space. A leading hyphen stays, and markup
    // characters are not escaped.
    const std::pair<const char*, const char*> cases[] = {
        {"", "<!---->"},      {"-a-b <&>", "<!---a-b <&>-->"}, {"a-->b", "<!--a- ->b-->"}, {"---", "<!--- - - -->"},
        {"a-", "<!--a- -->"},
    };
    for (const auto& [text, expected] : cases) {
        output_.clear();
        writer_.writeComment(text);
        EXPECT_EQ(output_, expected);
    }
}

TEST_F(XmlStreamWriterTest, ResolvesNamespacesToTheirLatestPrefix) {
    writer_.setDefaultNamespace("urn:d");
    writer_.setPrefix("old", "urn:p");
    writer_.setPrefix("p", "urn:p");
    writer_.writeStartElement("urn:p", "a");
    writer_.writeNamespace("p", "urn:p");
    writer_.writeAttribute("urn:p", "x", "1");
    writer_.writeAttribute("urn:d", "y", "2");
    // An explicit prefix needs no earlier setPrefix, and no declaration of urn:q is added for it.
    writer_.writeAttribute("q", "urn:q", "z", "3");
    writer_.writeTextElement("urn:d", "b", "t");
    writer_.writeTextElement("urn:p", "c", "");
    writer_.writeOptionalTextElement("urn:p", "d", "t");
    // Does not throw although the namespace has no prefix, because an empty value leaves nothing
    // to write.
    writer_.writeOptionalTextElement("urn:unknown", "e", "");
    writer_.writeEmptyElement("q", "urn:q", "f");
    writer_.writeEndDocument();
    EXPECT_EQ(output_, R"(<p:a xmlns="urn:d" xmlns:p="urn:p" p:x="1" y="2" q:z="3">)"
                       "<b>t</b><p:c/><p:d>t</p:d><q:f/></p:a>");
}

TEST_F(XmlStreamWriterTest, AnEmptyPrefixLeavesNoStrayColon) {
    writer_.writeEmptyElement("", "urn:d", "a");
    writer_.writeNamespace("", "urn:d");
    writer_.writeAttribute("", "urn:d", "x", "1");
    writer_.writeEndDocument();
    EXPECT_EQ(output_, R"(<a xmlns="urn:d" x="1"/>)");
}

TEST_F(XmlStreamWriterTest, ALateDefaultNamespaceIsDeclaredOnlyOnRequest) {
    writer_.writeStartElement("a");
    // Too late for a, and b goes without it as well; resetting the flag makes the next element, c,
    // carry the declaration.
    writer_.setDefaultNamespace("urn:d");
    writer_.writeEmptyElement("b");
    writer_.setDefaultNamespaceDeclared(false);
    writer_.writeEmptyElement("c");
    writer_.writeEndDocument();
    EXPECT_EQ(output_, R"(<a><b/><c xmlns="urn:d"/></a>)");
}

TEST_F(XmlStreamWriterTest, RefusesAttributesAndEndTagsThatBelongToNoElement) {
    writer_.writeEmptyElement("a");
    // An empty element does not count as open. The refused call still finishes its tag, so the
    // attribute calls below find no element.
    EXPECT_THAT([&] { writer_.writeEndElement(); },
                failsWith("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."));

    const auto lacksElement = failsWith("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    EXPECT_THAT([&] { writer_.writeAttribute("x", "1"); }, lacksElement);
    // The missing element is reported ahead of the unknown namespace.
    EXPECT_THAT([&] { writer_.writeAttribute("urn:unknown", "x", "1"); }, lacksElement);
    EXPECT_THAT([&] { writer_.writeNamespace("p", "urn:p"); }, lacksElement);
    EXPECT_EQ(output_, "<a/>");
}

TEST_F(XmlStreamWriterTest, RefusesANamespaceWithoutARecordedPrefix) {
    writer_.setPrefix("", "urn:empty");
    writer_.writeStartElement("a");
    // Writes the declaration but records no prefix for lookup, so urn:p stays unresolved below.
    writer_.writeNamespace("p", "urn:p");

    const auto lacksPrefix = failsWith("Namensraum nicht gefunden");
    EXPECT_THAT([&] { writer_.writeStartElement("urn:p", "b"); }, lacksPrefix);
    EXPECT_THAT([&] { writer_.writeAttribute("urn:empty", "x", "1"); }, lacksPrefix);
    EXPECT_THAT([&] { writer_.writeEmptyElement("urn:p", "b"); }, lacksPrefix);
    EXPECT_EQ(output_, R"(<a xmlns:p="urn:p">)");
}

}  // namespace
}  // namespace vesk::util::xml
