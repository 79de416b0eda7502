/*
 * Writes values into payloads with QXMLWriter and compares the exact text, including the order of
 * elements and attributes. The helper write carries a list of values into a DatenImpl, builds a
 * synthetic model from tables and runs the writer on both. Tests shape the result by changing the
 * tables before the call: root name, namespace, wrapping of the root group, attachments or
 * annotations. One test closes the circle by reading the written payload back, and the last ones
 * name the message for each refused input.
 */
#include <gmock/gmock.h>

#include "runtime/qxml/QXMLWriter.h"
#include "tests/support/ReadTarget.h"
#include "tests/support/SyntheticModel.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::ReadTarget;
using test_support::SyntheticModel;
using test_support::SyntheticTables;
using testing::StrEq;
using testing::ThrowsMessage;

// Indices hold one number per path level, so "/Akte/Kind/Alter" with {1, 2, 1} is the Alter of the
// second Kind. The default text serves tests in which only the structure matters.
struct Value {
    std::string path;
    Indices indices;
    std::string text = "x";
};

constexpr const char* kRootTag = R"(<Akte xmlns="urn:test:akte" version="7">)";

std::string inRoot(const std::string& content) {
    return kRootTag + content + "</Akte>";
}

std::string write(const std::vector<Value>& values, const SyntheticTables& tables = {},
                  const IMunoDaten* munoDaten = nullptr, const XMLWriterParameter& parameter = {}) {
    DatenImpl daten;
    for (const Value& value : values) {
        daten.addWert(RtExternalIdentifier(value.path, value.indices, kNoUsb), value.text);
    }
    // A named variable, so that the model outlives the writer built from its datenart.
    const SyntheticModel model(tables);
    return QXMLWriter(model.datenart()).write(daten, {}, munoDaten, parameter);
}

SyntheticTables withAnhaenge() {
    SyntheticTables tables;
    tables.container.push_back({.pfad = "/Anhaenge"});
    tables.container.push_back({.pfad = "/Anhaenge/Anhaenge"});
    const auto* text = &test_support::synthetic::kText;
    // Both fields write an element named Datei, one on each Anhaenge level; their unique names
    // keep them apart in the model.
    tables.felder.push_back({.uniqueName = "Datei_0", .pfad = "/Anhaenge/Anhaenge/Datei", .format = text});
    tables.felder.push_back({.uniqueName = "Datei_1", .pfad = "/Anhaenge/Datei", .format = text});
    return tables;
}

TEST(QXMLWriter, WritesAShuffledPayloadInModelOrderAndItReadsBackToTheSameValues) {
    ReadTarget first;
    // Neither the fields nor the groups stand in model order here, but occurrences do have an
    // order: Posten with Art B comes first, and within it Text b before Text a. The output must
    // keep that while it sorts the names.
    first.read(
        inRoot("<Kind><Alter>3</Alter><Vorname>Zoë</Vorname></Kind>"
               "<Posten><Teil><Menge>2</Menge></Teil><Text>b</Text><Art>B</Art><Text>a</Text></Posten>"
               "<Code/><Posten><Art>A</Art></Posten><Name> &lt;&amp;'\"> </Name>"));
    const SyntheticModel model;

    const std::string written = QXMLWriter(model.datenart()).write(first.daten, {}, nullptr, {});

    // Quotes and ">" come back escaped although the input had them bare, and the empty Code gets a
    // start and an end tag.
    EXPECT_EQ(written, inRoot("<Name> &lt;&amp;&apos;&quot;&gt; </Name><Code></Code>"
                              "<Posten><Art>B</Art><Text>b</Text><Text>a</Text><Teil><Menge>2</Menge></Teil></Posten>"
                              "<Posten><Art>A</Art></Posten><Kind><Vorname>Zoë</Vorname><Alter>3</Alter></Kind>"));
    ReadTarget second;
    second.read(written);
    // Compared without order, because the first read delivers the shuffled sequence and the second
    // the model's.
    EXPECT_THAT(second.daten.entries, testing::UnorderedElementsAreArray(first.daten.entries));
}

TEST(QXMLWriter, OrdersGroupsByIndexWhateverTheOrderOfTheData) {
    // The second Kind is added first, yet it is written behind the first one.
    EXPECT_EQ(write({{"/Akte/Kind/Alter", {1, 2, 1}, "2"}, {"/Akte/Kind/Vorname", {1, 1, 1}, "1"}}),
              inRoot("<Kind><Vorname>1</Vorname></Kind><Kind><Alter>2</Alter></Kind>"));
}

TEST(QXMLWriter, LeavesOutContainersAndTransientFields) {
    // The root element is written even if none of the values may appear in it.
    EXPECT_EQ(write({{"/Akte/Posten", {1, 1}}, {"/Akte/Intern", {1, 1}}}), inRoot(""));
}

TEST(QXMLWriter, WritesValuesAsTheyAreWhenEscapingIsOff) {
    EXPECT_EQ(write({{"/Akte/Name", {1, 1}, "a<b&c"}}, {}, nullptr, {.vorsatz = "", .escapeValues = false}),
              inRoot("<Name>a<b&c</Name>"));
}

TEST(QXMLWriter, RenamesOrWrapsTheRootGroupAsTheModelSays) {
    SyntheticTables tables;
    tables.datenart.rootElementName = "R";
    tables.datenart.dvlNamespace = "";
    // The values keep the path /Akte although the element is now called R, and the empty namespace
    // drops the xmlns attribute.
    EXPECT_EQ(write({{"/Akte/Name", {1, 1}}}, tables), R"(<R version="7"><Name>x</Name></R>)");

    // With this flag off, R becomes an additional element around the root groups. Akte is written
    // before Anlage although the data come the other way round.
    tables.datenart.rootGroupLevelAsRoot = false;
    EXPECT_EQ(write({{"/Anlage/Nr", {1, 1}}, {"/Akte/Name", {1, 1}}}, tables),
              R"(<R version="7"><Akte><Name>x</Name></Akte><Anlage><Nr>x</Nr></Anlage></R>)");
}

TEST(QXMLWriter, WritesAttachmentsOfEitherShapeBehindTheMainElement) {
    const Value inner{"/Anhaenge/Anhaenge/Datei", {1, 1, 1}};
    const Value outer{"/Anhaenge/Datei", {1, 1}};
    const std::string startTag = R"(<Anhaenge xmlns="urn:test:anhaenge" version="1">)";
    const std::string anhaenge = startTag + "<Datei>x</Datei></Anhaenge>";
    SyntheticTables tables = withAnhaenge();

    // With values on the inner level only, both Anhaenge levels collapse into one element, which
    // gives the same text as the outer field alone.
    EXPECT_EQ(write({inner, {"/Akte/Name", {1, 1}}}, tables), inRoot("<Name>x</Name>") + anhaenge);
    EXPECT_EQ(write({outer}, tables), anhaenge);
    // Once the outer level has a value of its own, both levels are written, and the outer Datei
    // precedes the nested group.
    EXPECT_EQ(write({inner, outer}, tables),
              startTag + "<Datei>x</Datei><Anhaenge><Datei>x</Datei></Anhaenge></Anhaenge>");

    tables.datenart.rootGroupLevelAsRoot = false;
    // The main element now appears, empty, even though only attachments have values.
    EXPECT_EQ(write({inner}, tables), inRoot("") + anhaenge);

    // Under this schema version the same value keeps both levels, and the attachments take the
    // namespace of the main element. The tables still carry the change made above.
    tables.datenart.schemaSpecificationVersion = "1.8";
    EXPECT_EQ(
        write({inner}, tables),
        inRoot("") + R"(<Anhaenge xmlns="urn:test:akte" version="1"><Anhaenge><Datei>x</Datei></Anhaenge></Anhaenge>)");
}

TEST(QXMLWriter, WritesEscapedReceiptReferencesOnlyForAnAnnotatedModel) {
    // Each result contains characters that need escaping in an attribute. The empty string for
    // fields other than Name must lead to no referenzId at all.
    struct References : test_support::RecordingMunoDaten {
        std::string getWert(const IIdentifier* feld) const override {
            return feld->getName() == "/Akte/Name" ? "r<" : "";
        }
        std::string getMunoId() const override { return "m\">"; }
        std::string getVerifikationsId() const override { return "v&"; }
    } references;
    const std::vector<Value> values{{"/Akte/Name", {1, 1}}, {"/Akte/Code", {1, 1}}};
    const std::string plain = inRoot("<Name>x</Name><Code>x</Code>");
    SyntheticTables tables;
    EXPECT_EQ(write(values, tables, &references), plain);

    const AnnotationEintrag annotations[] = {{.key = "MUNO_DV"}};
    tables.datenart.annotationen = annotations;
    // The annotation alone changes nothing; the references have to be passed as well.
    EXPECT_EQ(write(values, tables), plain);
    // Switching off the escaping concerns values only: the references are still escaped.
    EXPECT_EQ(write(values, tables, &references, {.vorsatz = "", .escapeValues = false}),
              R"(<Akte xmlns="urn:test:akte" version="7" munoId="m&quot;&gt;" verifikationsId="v&amp;">)"
              R"(<Name referenzId="r&lt;">x</Name><Code>x</Code></Akte>)");
}

TEST(QXMLWriter, RefusesDataThatDoNotFitTheModel) {
    // Occurrence numbers must run from 1 without holes: Notiz has 1 and 3 but no 2, while Kind and
    // Anlage start at 2. For a missing group the message names the path of the group, not that of
    // the field in it.
    const std::pair<std::vector<Value>, std::string> cases[] = {
        {{{"/Akte/Fremd", {1, 1}}}, "The field identifier '/Akte/Fremd' is not modelled in the meta data."},
        {{{"Name", {1, 1}}}, "The field identifier 'Name' is not modelled in the meta data."},
        {{{"/Akte/Name", {}}}, "The field identifier '/Akte/Name' has no indices."},
        {{{"/Akte/Notiz", {1, 1}}, {"/Akte/Notiz", {1, 3}}}, "The given data contains gaps (see /Akte/Notiz)."},
        {{{"/Akte/Kind/Alter", {1, 2, 1}}}, "The given data contains gaps (see /Akte/Kind)."},
        {{{"/Anlage/Nr", {2, 1}}}, "The given data contains gaps (see /Anlage)."},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { write(entry.first); }, ThrowsMessage<std::invalid_argument>(StrEq(entry.second)));
    }
}

TEST(QXMLWriter, RefusesWhatAPayloadHasNoPlaceFor) {
    const SyntheticModel model;
    const QXMLWriter writer(model.datenart());
    const ZusatzDaten zusatzDaten{{"a", "b"}};
    // The data are empty in both calls, so only the parameter under test can cause the refusal.
    EXPECT_THAT([&] { writer.write(DatenImpl(), zusatzDaten, nullptr, {}); },
                ThrowsMessage<std::invalid_argument>(StrEq("The parameter 'zusatzDaten' must be empty or null.")));
    EXPECT_THAT([&] { writer.write(DatenImpl(), {}, nullptr, {.vorsatz = "v"}); },
                ThrowsMessage<std::invalid_argument>(
                    StrEq("The parameter 'vorsatz' inside the parameter 'parameter' must be empty.")));
}

TEST(QXMLWriter, RefusesAModelThatIsNotW29DV) {
    SyntheticTables tables;
    tables.datenart.w29dv = false;
    EXPECT_THAT(
        [&] { write({}, tables); },
        ThrowsMessage<std::invalid_argument>(StrEq("The given IMetaDatenartVZApp must not correspond to an H model.")));
}

}  // namespace
}  // namespace tolvarrules_54_0
