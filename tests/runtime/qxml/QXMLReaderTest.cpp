/*
 * Reads small payloads through QXMLReader into a ReadTarget and compares what arrives there:
 * values, aliases, receipt references, faults and log lines. Most tests go through valuesOf, which
 * uses a fresh target for each payload, so whatever carries over between two reads must come from
 * the reader. Several tests therefore share one reader on purpose, in sequence or across threads.
 * The rest cover the constructor options, the limits on depth and path length, and how failures of
 * the payload or of the target reach the caller.
 */
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "runtime/interfaces/TolvarRulesException.h"
#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/qxml/QXMLReader.h"
#include "tests/support/ReadTarget.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::ReadTarget;
using test_support::RecordingLogger;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

// Each entry reads as the path, one occurrence number per path level, and the value behind "=".
// Without a second argument every call builds a reader of its own.
Texts valuesOf(std::string_view payload, const QXMLReader& reader = QXMLReader(true)) {
    ReadTarget target;
    target.read(payload, reader);
    return target.daten.entries;
}

std::string repeat(const std::string& text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

// Occurrences are counted per name within the same parent occurrence. In the first case the value
// 3 is the second A of the first G, hence "1 1 2", and the value 5 is the first A of the second G,
// hence "1 2 1"; the H between them does not disturb the count of G.
TEST(QXMLReader, StoresEveryLeafUnderItsPathAndOccurrenceNumbers) {
    // Text beside child elements is dropped, while a leaf keeps its whitespace. Prefixes do not
    // count, so A and p:A share one numbering. Nutzdaten adds no path level: its children count on
    // in the element around it, and inside a leaf it does not split the text. Anhaenge gets a
    // second level only as the root element with version 2.
    const std::pair<std::string, Texts> cases[] = {
        {"<R><G><A>1</A><B>2</B><A>3</A></G><H><A>4</A></H><G><A>5</A></G></R>",
         {"/R/G/A 1 1 1=1", "/R/G/B 1 1 1=2", "/R/G/A 1 1 2=3", "/R/H/A 1 1 1=4", "/R/G/A 1 2 1=5"}},
        {"<R>dropped<A/>dropped<B> x\n</B>dropped</R>", {"/R/A 1 1=", "/R/B 1 1= x\n"}},
        {"<R>ü&amp;<!-- c --><![CDATA[<]]>&#x20AC;</R>", {"/R 1=ü&<€"}},
        {"<R xmlns='urn:a' xmlns:p='urn:p'><A>1</A><p:A>2</p:A></R>", {"/R/A 1 1=1", "/R/A 1 2=2"}},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><R>\xFC</R>", {"/R 1=ü"}},
        {"<Nutzdaten><R><A/><Nutzdaten><A>2</A></Nutzdaten></R></Nutzdaten>", {"/R/A 1 1=", "/R/A 1 2=2"}},
        {"<R><Kz81>12<Nutzdaten/>34</Kz81></R>", {"/R/Kz81 1 1=1234"}},
        {"<!DOCTYPE R SYSTEM 'absent.dtd'><R>1</R>", {"/R 1=1"}},
        {"<!DOCTYPE R [<!ELEMENT R (A,B)><!ELEMENT A ANY>]><R><A>1</A><B/></R>", {"/R/A 1 1=1", "/R/B 1 1="}},
        // Plain up to the processing instruction, so read by Xerces from the start.
        {"<R><A>1</A>\r\n<?pi x?><B>2&#13;</B></R>", {"/R/A 1 1=1", "/R/B 1 1=2\r"}},
        {"<Anhaenge version='1'><X>x</X></Anhaenge>", {"/Anhaenge/X 1 1=x"}},
        {"<Anhaenge><X>x</X></Anhaenge>", {"/Anhaenge/X 1 1=x"}},
        {"<Anhaenge version='2'><X/><X/></Anhaenge>", {"/Anhaenge/Anhaenge/X 1 1 1=", "/Anhaenge/Anhaenge/X 1 1 2="}},
        {"<R><Anhaenge version='2'><X>x</X></Anhaenge></R>", {"/R/Anhaenge/X 1 1 1=x"}},
        {"<R><A><A>1</A><B><A>2</A></B><A>3</A></A><A>4</A><B><A>5</A></B></R>",
         {"/R/A/A 1 1 1=1", "/R/A/B/A 1 1 1 1=2", "/R/A/A 1 1 2=3", "/R/A 1 2=4", "/R/B/A 1 1 1=5"}},
    };
    const QXMLReader reader(true);
    for (const auto& [payload, values] : cases) {
        EXPECT_EQ(valuesOf(payload, reader), values) << payload;
    }
}

// Each face takes two UTF-16 units, so the value has 1.2 million of them. The "x" in front shifts
// all pairs by one unit: a split at any given offset within the faces falls inside a pair in one
// of the two values.
TEST(QXMLReader, KeepsSurrogatePairsWholeInLongValues) {
    const std::string faces = repeat("\U0001F600", 600'000);
    for (const std::string& value : {faces, "x" + faces}) {
        // Compares with == inside EXPECT_TRUE, so that a failure does not print megabytes of text.
        EXPECT_TRUE(valuesOf("<R>" + value + "</R>") == Texts{"/R 1=" + value});
    }
}

TEST(QXMLReader, TheOptionsShapeTheFirstLevel) {
    // Without the root level the path starts below the root element, and the A elements are
    // numbered alone. Text directly in the root then has no path left and is not stored.
    EXPECT_THAT(valuesOf("<R><A>1</A><A>2</A></R>", QXMLReader(false)), ElementsAre("/A 1=1", "/A 2=2"));
    EXPECT_THAT(valuesOf("<R>1</R>", QXMLReader(false)), IsEmpty());

    // This reader takes several top-level elements in one payload. The first one, R, is stored
    // under the name Wurzel, while Anhaenge and the later S keep their names.
    const QXMLReader wrapping("Art", "Gruppe", true, "Wurzel", true, false);
    EXPECT_THAT(valuesOf("<R><A>1</A></R><Anhaenge version='2'><X>2</X></Anhaenge><S>3</S>", wrapping),
                ElementsAre("/Wurzel/A 1 1=1", "/Anhaenge/Anhaenge/X 1 1 1=2", "/S 1=3"));
    // Anhaenge keeps its name even when it comes first.
    EXPECT_THAT(valuesOf("<Anhaenge version='1'/>", wrapping), ElementsAre("/Anhaenge 1="));
    // The renamed R and a real Wurzel share one numbering, so the second element becomes
    // occurrence 2.
    EXPECT_THAT(valuesOf("<R><A>1</A></R><Wurzel><A>2</A></Wurzel>", wrapping),
                ElementsAre("/Wurzel/A 1 1=1", "/Wurzel/A 2 1=2"));
}

TEST(QXMLReader, TakesTheArtFromTheAttributeTheDataKindOrTheRootName) {
    const auto artOf = [](std::string_view payload, const QXMLReader& reader) {
        ReadTarget target;
        target.read(payload, reader);
        EXPECT_EQ(target.version, "2024");
        return target.art;
    };
    // The art attribute wins over everything. Without it the data kind from the first argument is
    // taken if the third argument is true or the group name is not empty; otherwise the name of
    // the root element is used.
    EXPECT_EQ(artOf("<R art='X' version='2024'/>", {"Art", "", true, "", false, false}), "X");
    EXPECT_EQ(artOf("<R version='2024'/>", {"Art", "", true, "", false, false}), "Art");
    EXPECT_EQ(artOf("<R version='2024'/>", {"Art", "Gruppe", false, "", false, false}), "Art");
    EXPECT_EQ(artOf("<R version='2024'/>", {"Art", "", false, "", false, false}), "R");
    EXPECT_EQ(artOf("<R version='2024'/>", QXMLReader(true)), "R");
}

TEST(QXMLReader, ListsAttributeFaultsAndReadsOn) {
    const XMLFehlerListe::value_type noVersion{"versionNotSet", "The version information for the model is not set."};
    const XMLFehlerListe::value_type invalid{"invalidAttributesPresent",
                                             "There are XML elements with additional invalid attributes."};
    const XMLFehlerListe::value_type noAnhaengeVersion{"anhaengeVersionNotSet",
                                                       "The version for the root group 'Anhaenge' is not set."};
    // An empty version counts as missing. Invalid attributes are reported once per element, not
    // per attribute: a and b on one R give one entry, x on G and on A gives two. For Anhaenge
    // without a version only that is listed, although x is invalid there too.
    const std::pair<std::string, XMLFehlerListe> cases[] = {
        {"<R version='1' art='a' munoId='m' verifikationsId='v' xmlns:i='http://www.w3.org/2001/XMLSchema-instance' "
         "i:schemaLocation='urn:a absent.xsd'><A alias='a' referenzId='r'/></R>",
         {}},
        {"<R/>", {noVersion}},
        {"<R version='' a='' b=''/>", {noVersion, invalid}},
        {"<R version='1'><G x=''><A alias='a' referenzId='r' x=''/></G></R>", {invalid, invalid}},
        {"<R version='1'><Anhaenge version='' x=''/></R>", {noAnhaengeVersion}},
        {"<R version='1'><Anhaenge version='2' alias='a'/></R>", {invalid}},
    };
    for (const auto& [payload, fehler] : cases) {
        ReadTarget target;
        target.read(payload);
        EXPECT_EQ(target.fehler, fehler) << payload;
        // Every payload has exactly one leaf, so one entry shows that the fault did not stop the
        // read.
        EXPECT_EQ(target.daten.entries.size(), 1U) << payload;
        // A version on an Anhaenge below R is not handed out as the version of the attachments.
        EXPECT_EQ(target.anhaengeVersion, "") << payload;
    }
}

TEST(QXMLReader, HandsOutTheAliasesOfLeavesAndOnRequestTheirReceiptReferences) {
    // Only A yields an entry: B has no attributes, those of C are empty, and G is a group, not a
    // leaf. The two ids of the root element are handed out as well once receipt references are
    // requested.
    const std::string payload =
        "<R munoId='m' verifikationsId='v'><A alias='ä' referenzId='r'/><B/><C alias='' referenzId=''/>"
        "<G alias='g' referenzId='g'><Anhaenge version='1'/></G></R>";
    ReadTarget without;
    without.read(payload);
    EXPECT_THAT(without.aliases.entries, ElementsAre("/R/A 1 1=ä"));
    EXPECT_THAT(without.muno.entries, IsEmpty());

    const QXMLReader reader(true, true);
    ReadTarget with;
    with.read(payload, reader);
    EXPECT_THAT(with.muno.entries, ElementsAre("munoId=m", "verifikationsId=v", "/R/A 1 1=r"));
    // Passes the receivers by hand, naming just these two; a reader that was asked for receipt
    // references must cope with that.
    EXPECT_NO_THROW(reader.read(payload, {with, with.daten}, with.logger, with.fehler));
}

TEST(QXMLReader, MalformedPayloadsFailAndKeepWhatWasRead) {
    ReadTarget target;
    EXPECT_THAT([&] { target.read(""); },
                ThrowsMessage<std::runtime_error>(StrEq("Die uebergebenen Nutzdaten duerfen nicht leer sein")));
    // A has ended when the payload breaks off and is therefore stored; B is still open and is not.
    EXPECT_THAT([&] { target.read("<R><A>1</A><B>2"); },
                ThrowsMessage<XMLException>(StartsWith("Fehler beim Parsen des QXMLs: ")));
    EXPECT_THAT(target.daten.entries, ElementsAre("/R/A 1 1=1"));
    // Both reads share this target, yet there is one line: the empty payload throws without
    // logging an error.
    EXPECT_THAT(target.logger.lines, ElementsAre(StartsWith("error: ")));
}

TEST(QXMLReader, ABrokenDocumentTypeLeavesNoMemoryBehind) {
    // Xerces loses the content model that the payload breaks off in, unless the reader frees it; the leak sanitizer
    // tells.
    const QXMLReader reader(true);
    EXPECT_THROW(valuesOf("<!DOCTYPE R [<!ELEMENT R ((A,(B,C<R/>", reader), XMLException);
    // The same reader must accept the next document type after the failed one.
    EXPECT_THAT(valuesOf("<!DOCTYPE R><R>1</R>", reader), ElementsAre("/R 1=1"));
}

// Depth 256 is the last one accepted, and Nutzdaten counts towards it although it adds nothing to
// the path. For the path length, "/R/" and 4093 letters make 4096 characters, which pass; one
// letter more is refused. Entity declarations are refused even when nothing refers to them, be
// they general, parameter, external or unparsed.
TEST(QXMLReader, RefusesDeepNestingLongPathsAndEntityDeclarations) {
    EXPECT_NO_THROW(valuesOf(repeat("<A>", 256) + repeat("</A>", 256)));
    EXPECT_NO_THROW(valuesOf("<R><" + repeat("A", 4093) + "/></R>"));
    for (const std::string& payload : Texts{
             repeat("<A>", 257) + repeat("</A>", 257),
             repeat("<Nutzdaten>", 257) + repeat("</Nutzdaten>", 257),
             "<R><" + repeat("A", 4094) + "/></R>",
             "<!DOCTYPE R [<!ENTITY e 'x'>]><R/>",
             "<!DOCTYPE R [<!ENTITY % e 'x'>]><R/>",
             "<!DOCTYPE R [<!ENTITY e SYSTEM 'file'>]><R/>",
             "<!DOCTYPE R [<!NOTATION n SYSTEM 'n'><!ENTITY e SYSTEM 'file' NDATA n>]><R/>",
         }) {
        EXPECT_THROW(valuesOf(payload), XMLException) << payload;
    }
}

TEST(QXMLReader, EveryFailureOfTheTargetFailsTheRead) {
    ReadTarget target;
    // Captures the target by reference, so each call runs the beforeAdd hook set last.
    const auto read = [&] { target.read("<R>1</R>"); };
    target.daten.beforeAdd = [] { throw std::runtime_error("full"); };
    // The text "full" of the foreign exception does not reach the message.
    EXPECT_THAT(read, ThrowsMessage<XMLException>(StrEq("Fehler beim Parsen des QXMLs: Unexpected Exception\n")));
    target.daten.beforeAdd = [] { throw xercesc::SAXException(); };
    EXPECT_THAT(read, ThrowsMessage<XMLException>(StrEq("Fehler beim Parsen des QXMLs: ")));
    target.daten.beforeAdd = [] { throw std::bad_alloc(); };
    // Running out of memory is the exception to the wrapping: bad_alloc arrives unchanged.
    EXPECT_THROW(read(), std::bad_alloc);
}

TEST(QXMLReader, DebugLinesNameTheOccurrencesButNoValue) {
    ReadTarget target;
    target.logger.enabled = {RecordingLogger::Level::Debug};
    // These values bypass the reader, so they appear only in the final dump and not as added
    // elements. The dump shows which number goes where: for 3, 4, 5 it prints the 5 in front of
    // the path, the 3 behind the first level and the 4 behind the last, leaving the middle level
    // empty. Levels without a number get empty brackets.
    target.daten.addWert(RtExternalIdentifier("/X/Y/Z", 3, 4, 5), "");
    target.daten.addWert(RtExternalIdentifier("/Y", 3, 4, kNoUsb), "");
    target.daten.addWert(RtExternalIdentifier("/Z/A", Indices{7}, kNoUsb), "");
    target.read("<R version='7'><A>secret</A></R>");
    EXPECT_THAT(target.logger.lines,
                ElementsAre("debug: Fuege Element '/R/A' mit Indices [1,1] und Wert hinzu.",
                            R"(debug: Ergebnis des QXML-Readers (R_7): <Testfall aktiv="ja" nr="0" )"
                            R"(beschreibung="Datenartversion laut QXML-Reader: R-7" methodName="checkAll"><Daten>)"
                            R"(<Feld name="/[]/R[1]/A[1]"/><Feld name="/[5]/X[3]/Y[]/Z[4]"/>)"
                            R"(<Feld name="/[]/Y[3]/[4]"/><Feld name="/[]/Z[7]/A[]"/>)"
                            "</Daten><Ergebnis></Ergebnis></Testfall>"));
}

TEST(QXMLReader, NoPayloadLeavesATraceInTheNextRead) {
    const QXMLReader reader(true);
    // Breaks off with two elements open; none of that state may show up in the later reads.
    EXPECT_THROW(valuesOf("<R><A>", reader), XMLException);
    valuesOf("<?xml version='1.1'?><R/>", reader);
    // XML 1.1 would take U+0085 for a line end.
    EXPECT_THAT(valuesOf("<R>\xC2\x85</R>", reader), ElementsAre("/R 1=\xC2\x85"));

    // The names of earlier payloads, also when there were more of them than a parser keeps.
    std::string manyNames = "<R>";
    for (int i = 0; i < 5000; ++i) {
        manyNames += "<A" + std::to_string(i) + "/>";
    }
    for (const std::string& earlier : {std::string("<R><A1/><B/></R>"), manyNames + "</R>"}) {
        valuesOf(earlier, reader);
        // A1 and B were seen before under another parent and in another order. Here B holds an A1
        // of its own and occurs twice, so a remembered path or count would give other entries.
        EXPECT_THAT(valuesOf("<S><B><A1/></B><A1/><B/></S>", reader),
                    ElementsAre("/S/B/A1 1 1 1=", "/S/A1 1 1=", "/S/B 1 2="));
    }

    // Declares a default for version and binds the prefix p. If either survived, the next payload
    // would lack its version fault, or p:R would be read instead of refused.
    valuesOf("<!DOCTYPE R [<!ATTLIST R version CDATA '1'>]><R xmlns:p='urn:p'/>", reader);
    ReadTarget target;
    target.read("<R/>", reader);
    EXPECT_THAT(target.fehler, ElementsAre(Pair("versionNotSet", testing::_)));
    EXPECT_THROW(valuesOf("<p:R/>", reader), XMLException);
}

TEST(QXMLReader, ThreadsMayShareAReader) {
    const QXMLReader reader(true);
    // Declared after the reader, so it is destroyed first; the jthreads join there and no thread
    // outlives the reader it refers to.
    std::vector<std::jthread> threads;
    for (const std::string value : {"a", "b", "c", "d"}) {
        // The value is copied because the loop variable ends with each round, while the thread
        // runs on.
        threads.emplace_back([&reader, value] {
            for (int i = 0; i < 200; ++i) {
                ASSERT_THAT(valuesOf("<R><A>" + value + "</A></R>", reader), ElementsAre("/R/A 1 1=" + value));
            }
        });
    }
}

TEST(QXMLReader, TheReaderOfAModelAndAnUnusedReaderMayOutliveXerces) {
    {
        const QXMLReader ofModel("Art", "R", true, "R", false, false);
        const QXMLReader unused(true);
        valuesOf("<R/>", ofModel);
        // Both readers are still alive here and are destroyed only at the closing brace, after
        // Xerces has shut down. One has parsed and one has not, so both states of a reader are
        // covered.
        xercesc::XMLPlatformUtils::Terminate();
    }
    // Balances the Terminate above, so that tests running later in this process find Xerces
    // initialized.
    xercesc::XMLPlatformUtils::Initialize();
}

}  // namespace
}  // namespace tolvarrules_54_0
