#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "runtime/qxml/PlainEventRecord.h"
#include "tests/support/ReadTarget.h"
#include "util/xml/PlainXmlScanner.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::ReadTarget;

/// The same text in two leaves, and between them where the reader drops it.
std::string payloadOf(std::string_view content) {
    const std::string text(content);
    return "<R><A>" + text + "</A>" + text + "<B>" + text + "</B></R>";
}

std::string repeat(std::string_view piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) {
        text += piece;
    }
    return text;
}

std::vector<std::string> valuesOf(std::string_view payload) {
    ReadTarget target;
    target.read(payload, QXMLReader(true));
    return target.daten.entries;
}

/// Pieces of text that the scanner gives one by one.
constexpr std::string_view kContents[] = {
    "x",
    "\r",
    "\r\n",
    "\t\r\n  ",
    "&lt;",
    "&#13;",
    "<![CDATA[x]]>",
    "<![CDATA[]]>",
    "a<!---->",
    "ab\r\ncd&amp;e<![CDATA[f\rg]]>h<!-- -->i&#x20AC;",
};

TEST(PlainEventRecord, CostsAboutWhatTheTextOfThePayloadCosts) {
    constexpr std::size_t kContentBytes = 1 << 18;
    PlainEventRecord record;
    vesk::util::xml::PlainXmlScan scan;
    for (const std::string_view content : kContents) {
        const std::string payload = payloadOf(repeat(content, kContentBytes));
        record.restart(payload);
        ASSERT_TRUE(vesk::util::xml::scanPlainXml(payload, record, scan));
        // A copy of the text at most, with the reserve of a growing string.
        EXPECT_LE(record.recordedBytes(), 2 * payload.size()) << testing::PrintToString(content);
    }
}

TEST(PlainEventRecord, TheReaderGetsTheTextThatXercesGives) {
    for (const std::string_view content : kContents) {
        const std::string payload = payloadOf(repeat(content, 100));
        // A processing instruction leaves the payload to Xerces.
        const std::vector<std::string> byXerces = valuesOf("<?pi?>" + payload);
        ASSERT_EQ(byXerces.size(), 2U);
        EXPECT_EQ(valuesOf(payload), byXerces) << testing::PrintToString(content);
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
