/*
 * Renders print templates, written as XML strings, against values held in memory and compares the
 * texts, styles and sections of the resulting document, or the message of the exception. A test
 * fills the list of daten_ and describes the varying sections of a template as Parts, from which
 * render() makes the XML, parses it and draws it. The classes that the template names are defined
 * here and created through the factory. They leave traces in variables which the templates print,
 * so the output shows which hook ran, for which field and in which order.
 */
#include <deque>

#include <gmock/gmock.h>

#include "host/print/Renderer.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakePrintState.h"

namespace vesk::host::print {
namespace {

using print2::FormatState;
using print2::variable_scope_t;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A field of the data, with its identifier and its value in one object. Where usb stays at -2, no
// Untersachbereich is announced, and ${usb} shows the global "-" of makeTemplate().
struct Value final : iface::IPrintIdentifier {
    Value(std::string fieldPath, std::vector<std::int32_t> fieldIndices, std::string text, std::int32_t fieldUsb = -2)
        : path(std::move(fieldPath)), indices(std::move(fieldIndices)), wert(std::move(text)), usb(fieldUsb) {}

    std::string path;
    std::vector<std::int32_t> indices;
    std::string wert;
    std::int32_t usb;

    const std::string& getName() const override { return path; }
    const std::vector<std::int32_t>& getIndices() const override { return indices; }
    std::int32_t getUsb() const override { return usb; }
    const std::string& getIndexLieferung() const override { return path; }
};

// Walks over the list of a Daten without copying it, so the list must neither change nor go away
// during the iteration. It stands on the first value from the start. next(), getIdentifier() and
// getWert() need a value at hand, so hasNext() has to be true before they are called.
struct ValueIterator : iface::IPrintDatenIterator {
    explicit ValueIterator(std::span<const Value> values) : rest(values) {}

    std::span<const Value> rest;

    bool hasNext() const override { return !rest.empty(); }
    void next() override { rest = rest.subspan(1); }
    const iface::IPrintIdentifier* getIdentifier() const override { return &rest.front(); }
    std::string getWert() const override { return rest.front().wert; }
};

/// Only "/R/A" has a Kennzahl.
struct Daten : test_support::FakePrintDaten {
    using FakePrintDaten::FakePrintDaten;

    std::vector<Value> list;

    std::unique_ptr<iface::IPrintDatenIterator> createIterator() const override {
        return std::make_unique<ValueIterator>(list);
    }
    std::string getWert(const iface::IPrintIdentifier& feld) const override {
        // The cast holds because the identifiers come from ValueIterator, which hands out pointers
        // to the elements of the list. An identifier of another class would make it undefined.
        return static_cast<const Value&>(feld).wert;
    }
    std::string getKennzahl(const iface::IPrintIdentifier& feld) const override {
        return feld.getName() == "/R/A" ? "81" : "";
    }
};

struct Block : iface::INutzdatenblock {
    std::string ticket;

    const std::string& getNutzdatenTicket() const override { return ticket; }
};

// Runs before the output is drawn, so its variables can already decide which alternative of a
// "bedingtevorlage" is chosen.
struct Fixation : print2::FormatFixationExternalClass {
    void exportVariables(FormatState& state, print2::BaseIntrusivePtr<print2::BaseObject> /*handle*/,
                         const print2::SimplyTypedMap& parameters, print2::SimplyTypedMap& exports) override {
        getVariables(state, variable_scope_t::Global)->setStringVariable("fixed", "ja");
        // The flag tells whether the field may be missing. Without "pflicht" it may, and export.a
        // keeps the "none" of makeTemplate(); with "pflicht" set, a missing "/R/A" ends the
        // rendering with an exception. The prefix is put before a value that exists, so "x"
        // becomes "A=x".
        exportDataField(state, "/R/A", exports, "export.a", parameters.getString("pflicht").empty(), "A=");
    }
    void finish(FormatState& /*state*/) override {}
};

/// Appends its property "zeichen" to "spur" for every field.
struct Attendant : print2::IteratorAttendant {
    // Sets the mark for the first field of the block; processDataField() takes it away again.
    void startBlock(FormatState& state) override { set(state, "erstes", "!"); }
    void startVordruck(FormatState& state, const print2::FormatTemplateInstanceAbstract& instance,
                       int number) override {
        set(state, "vordruck", instance.getTemplate().getName() + std::to_string(number));
    }
    void startUntersachbereich(FormatState& state, int number) override { set(state, "usb", std::to_string(number)); }
    void startMziBereich(FormatState& state, int number) override { set(state, "mzi", std::to_string(number)); }
    void processDataField(FormatState& state, const print2::BaseIntrusivePtr<print2::DataField>& field) override {
        // Reading "spur" before writing it lets the attendants of one field add up: "zwei" leaves
        // "2" and "eins" makes it "21". The next field begins without it, or it would show "2121".
        const auto local = state.getVariables(variable_scope_t::Local);
        set(state, "spur", local->getString("spur") + getProperties().getString("zeichen"));
        set(state, "wert", field->getWert());
        // Without a Kennzahl the variable is left alone, so that ${kz} falls through to the global
        // "-".
        if (field->hasKennzahl()) {
            set(state, "kz", field->getKennzahl());
        }
        set(state, "erstes", local->getString("erstes"));
        // The mark has just been copied to the field's own variables, and is now emptied in those
        // of the block. The second attendant still finds "!" in the field's copy, while the next
        // field of the block inherits the emptied mark.
        state.getBlockVariables(variable_scope_t::Local)->setStringVariable("erstes", "");
    }

    static void set(FormatState& state, std::string_view name, const std::string& value) {
        state.getVariables(variable_scope_t::Local)->setStringVariable(name, value);
    }
};

// Holds if the global variable that the "bedingung" names in its attribute "name" has the value
// "ja", which Fixation gives to "fixed".
struct IsSet : print2::FormatConditionalAssignmentPredicate {
    bool evaluate(FormatState& state) override {
        return state.getVariables(variable_scope_t::Global)->getString(getParameter("name")) == "ja";
    }
};

/// The sections of a template, without their tags.
struct Parts {
    std::string vorlagen = {};
    std::string vordruck = {};
    std::string fixierungen = {};
    std::string parameters = {};
    // The reverse of the order in which makeTemplate() defines the two components, so a "21" in
    // "spur" can come from this list but not from the definitions.
    std::string komponenten = "zwei, eins";
    std::string registrations = {};
};

// The name and the text go into the XML as they are, without escaping, so they must not contain a
// quote or markup by accident.
std::string vorlage(const std::string& name, const std::string& text) {
    return "<vorlage name='" + name + "'><zeile><zelle>" + text + "</zelle></zeile></vorlage>";
}

/// A template that draws these elements and nothing else.
Parts drawing(const std::string& elements, const std::string& furtherVorlagen = "") {
    // The "ausgabe" draws "v" without needing a field, so the elements appear even when the data
    // is empty. Further Vorlagen stand beside "v", where its elements can call them by name.
    return {.vorlagen = "<vorlage name='v'>" + elements + "</vorlage>" + furtherVorlagen,
            .fixierungen = "<ausgabe bereich='anfang' vorlage='v'/>"};
}

/// `parts` with a "registrierklasse" for each pair of class and element name.
Parts registering(const std::vector<std::pair<std::string, std::string>>& classes, Parts parts = {}) {
    // The pairs are written unchecked, so a test can also register an unknown class, or one
    // element name for two classes.
    for (const auto& [name, element] : classes) {
        parts.registrations.append("<registrierklasse klassenname='").append(name);
        parts.registrations.append("' elementname='").append(element).append("'/>");
    }
    return parts;
}

// Puts the sections into one complete template, with the registrations ahead of everything that
// may use their names. The fixed part holds what the tests rely on: the two attendants with their
// "zeichen", the defaults "none" for export.a and "-" for kz and usb, and "roh", whose value is
// itself written like a reference to a variable.
std::string makeTemplate(const Parts& parts) {
    return "<veskprint tr-veranlagungszeitraum='2024'>" + parts.registrations +
           "<konfigurationen><konfiguration name='swhersteller'>"
           "<komponente name='FormatTemplateRenderer'><variable name='benutzeKomponenten' wert='" +
           parts.komponenten +
           "'/></komponente>"
           "<komponente name='eins' klassenname='Attendant'><variable name='zeichen' wert='1'/></komponente>"
           "<komponente name='zwei' klassenname='Attendant'><variable name='zeichen' wert='2'/></komponente>"
           "</konfiguration></konfigurationen>"
           "<fixierungen><fixierungsklasse klassenname='Fixation'>"
           "<exportvariablen><variable name='export.a' wert='none'/><variable name='fixed'/></exportvariablen>" +
           parts.parameters +
           "</fixierungsklasse><globalevariablen><variable name='kz' wert='-'/><variable name='usb' wert='-'/>"
           "<variable name='roh' wert='${kz}'/></globalevariablen>" +
           parts.fixierungen + "</fixierungen><laufdaten><vordruck name='V'>" + parts.vordruck +
           "</vordruck></laufdaten><formatvorlagen>" + parts.vorlagen + "</formatvorlagen></veskprint>";
}

/// The text of each row, with a "^" before that of a heading.
std::vector<std::string> textsOf(const Elements& elements) {
    std::vector<std::string> texts;
    for (const Element& element : elements) {
        // Looks at the first paragraph of the first cell alone. An element that is not a row, or a
        // row without a cell or paragraph, throws and so fails the test.
        const Row& row = std::get<Row>(element);
        texts.push_back((row.keepWithNext ? "^" : "") + row.cells.at(0).paragraphs.at(0).text);
    }
    return texts;
}

class RendererTest : public testing::Test {
protected:
    RendererTest() {
        // The names are those by which the templates ask for the classes. makeTemplate() uses the
        // first two in every template, so they have to be known before anything is rendered.
        factory_.registerClass("Fixation", std::make_unique<print2::ObjectAllocator<Fixation>>());
        factory_.registerClass("Attendant", std::make_unique<print2::ObjectAllocator<Attendant>>());
        factory_.registerClass("IsSet", std::make_unique<print2::ObjectAllocator<IsSet>>());
    }

    Document renderText(const std::string& text) {
        // Template and renderer are kept until the end of the test, because the header and footer
        // functions of a document are called after render() has returned. A deque leaves its
        // elements in place when it grows, so a further call does not move those of an earlier
        // document.
        return renderers_.emplace_back(templates_.emplace_back(text), factory_, daten_, print2::PrintMode::Live)
            .render();
    }

    Document render(const Parts& parts) { return renderText(makeTemplate(parts)); }

    test_support::FakeParameters parameters_;
    Block block_;
    // Built from the two members above, which must therefore stay declared before it.
    Daten daten_{parameters_, block_};
    print2::ObjectFactory factory_;
    std::deque<PrintTemplate> templates_;
    // Declared last and thus destroyed first, while the templates, the factory and the data still
    // exist.
    std::deque<Renderer> renderers_;
};

// The data holds B before A, but the rows follow the template. The second row shows what must not
// leak from the first: no Zeilennummer, which leaves two blanks in a row, the global "-" instead
// of "81", a "spur" of "21" and no "!".
TEST_F(RendererTest, EveryFieldHasItsOwnStoreAndMeetsTheAttendantsInTheirConfiguredOrder) {
    daten_.list = {{"/R/B", {1, 1}, "b"}, {"/R/A", {1, 1}, "a"}};
    const Document document =
        render({.vorlagen = vorlage("f", "${vordruck} ${feld.zeilennummer} ${kz} ${wert} ${spur}${erstes}"),
                .vordruck = "<block vorlage='f'><feld id='/R/A' zeilennummer='7'/><feld id='/R/B'/></block>"});
    EXPECT_THAT(textsOf(document.body), ElementsAre("V1 7 81 a 21!", "V1  - b 21"));
}

// The block "empty" names one field with an empty value and one that the data lacks, and neither
// counts as filled. "outer" has no field of its own but is kept for the one in "inner". The inner
// block takes over the Vorlage "f" but not the "abschluss", so there is no "end inner". The line
// break in the text of the field is drawn as a single blank.
TEST_F(RendererTest, ABlockWithoutAFilledFieldIsLeftOutWithItsHeading) {
    daten_.list = {{"/R/A", {1, 1}, "a"}, {"/R/Leer", {1, 1}, ""}};
    const Document document = render(
        {.vorlagen = vorlage("h", "${block.text}") + vorlage("f", "${feld.text}") + vorlage("e", "end ${block.text}"),
         .vordruck = "<block text='outer' ueberschrift='h' abschluss='e' vorlage='f'>"
                     "<block text='empty' ueberschrift='h'><feld id='/R/Leer'/><feld id='/R/Fehlt'/></block>"
                     "<block text='inner' ueberschrift='h'><feld id='/R/A' text='two\n    lines'/></block></block>"});
    EXPECT_THAT(textsOf(document.body), ElementsAre("^outer", "^inner", "two lines", "end outer"));
}

// A block whose heading draws nothing, like the one with "leer", gets no section, though its field
// "b" is still printed.
TEST_F(RendererTest, TheContentOfABlockWithAHeadingIsASectionUnderThatHeading) {
    daten_.list = {{"/R/A", {1, 1}, "a"}, {"/R/B", {1, 1}, "b"}};
    const Document document = render({.vorlagen = vorlage("h", "${block.text}") + vorlage("f", "${wert}") +
                                                  vorlage("e", "end") + "<vorlage name='leer'/>",
                                      .vordruck = "<block text='outer' ueberschrift='h' abschluss='e' vorlage='f'>"
                                                  "<block text='inner' ueberschrift='h'><feld id='/R/A'/></block>"
                                                  "<block ueberschrift='leer'><feld id='/R/B'/></block></block>"});
    EXPECT_THAT(textsOf(document.body), ElementsAre("^outer", "^inner", "a", "b", "end"));
    const auto bounds = [](const Section& section) { return std::vector<std::size_t>{section.begin, section.end}; };
    ASSERT_EQ(document.sections.size(), 2U);
    // Bounds are indices into the body, with the end excluded. The outer section starts behind its
    // heading at 0 and includes the closing row at 4, hence 1 to 5; the inner one holds just the
    // "a" at index 2.
    EXPECT_THAT(bounds(document.sections[0]), ElementsAre(1, 5));
    EXPECT_THAT(textsOf(document.sections[0].heading), ElementsAre("^outer"));
    EXPECT_THAT(bounds(document.sections[1]), ElementsAre(2, 3));
    EXPECT_THAT(textsOf(document.sections[1].heading), ElementsAre("^inner"));
}

// The second index numbers the occurrences of "/R/K", and they are printed in ascending order
// although the data has 3 before 2. "/R/A" lies outside the container and is repeated in each,
// where it shows the usb of that occurrence: "-" in the second, 5 in the third. "/R/KK/X" merely
// begins with the same letters and adds no occurrence 9.
TEST_F(RendererTest, ABlockOfAContainerIsPrintedPerOccurrence) {
    daten_.list = {{"/R/A", {1, 1}, "a"},
                   {"/R/K/X", {1, 3, 1}, "x3", 5},
                   {"/R/K/X", {1, 2, 1}, "x2"},
                   {"/R/K/Y", {1, 3, 1}, "y3", 5},
                   {"/R/KK/X", {1, 9, 1}, "other"}};
    const Document document = render(
        {.vorlagen = vorlage("f", "${mzi} ${usb} ${wert}"),
         .vordruck = "<block id='/R/K' vorlage='f'><feld id='/R/K/X'/><feld id='/R/K/Y'/><feld id='/R/A'/></block>"});
    EXPECT_THAT(textsOf(document.body), ElementsAre("2 - x2", "2 - a", "3 5 x3", "3 5 y3", "3 5 a"));
}

// An expanded value is not searched again: "roh" yields the characters ${kz}, not "-". A "$"
// without a brace directly behind it is plain text.
TEST_F(RendererTest, VariablesAreExpandedOnceOnly) {
    const Parts parts = drawing(
        "<zeile><zelle>${export.a} ${roh} $ {x} ${export.meta.veranlagungszeitraum} ${vesk.print.druckmodus}</zelle>"
        "</zeile>");
    EXPECT_THAT(textsOf(render(parts).body), ElementsAre("none ${kz} $ {x} 2024 2"));
    // The value from the data ends in an open "${", which would be an error in the text of a
    // template but is printed as it is here.
    daten_.list = {{"/R/A", {1, 1}, "${roh}${"}};
    EXPECT_THAT(textsOf(render(parts).body), ElementsAre("A=${roh}${ ${kz} $ {x} 2024 2"));
}

// The second alternative is true in each case, so "first" also shows that the order decides when
// both are. An undefined variable counts as not filled and raises no error, unlike a reference to
// it in a text.
TEST_F(RendererTest, TheFirstTrueAlternativeIsDrawnAfterTheFixationHasRun) {
    const std::pair<std::string, std::string> cases[] = {
        {"auswerten='IsSet' name='fixed'", "first"},
        {"auswerten='IsSet' name='kz'", "second"},
        {"auswerten='gefuellt' variable='kz'", "first"},
        {"auswerten='gefuellt' variable='undefined'", "second"},
        {"auswerten='gleich' variable='kz' wert='-'", "first"},
        {"auswerten='gleich' variable='kz' wert=''", "second"},
    };
    for (const auto& [condition, expected] : cases) {
        const std::string alternatives = "<bedingtevorlage name='b'><bedingung " + condition +
                                         "><wasserzeichen>first</wasserzeichen></bedingung><bedingung "
                                         "auswerten='immer'><wasserzeichen>second</wasserzeichen></bedingung>"
                                         "</bedingtevorlage>";
        EXPECT_EQ(render(drawing("<aufruf vorlage='b'/>", alternatives)).watermark, expected) << condition;
    }
}

// Header and footer are functions that draw anew for the page number and page count they are
// given. Without an "ausgabe" for it, the header can still be called and answers no elements.
TEST_F(RendererTest, AFooterKnowsItsPage) {
    const Document document = render({.vorlagen = vorlage("f", "${seite.nummer}/${seite.anzahl}"),
                                      .fixierungen = "<ausgabe bereich='fusszeile' vorlage='f'/>"});
    EXPECT_THAT(textsOf(document.footer(2, 3)), ElementsAre("2/3"));
    EXPECT_TRUE(document.header(2, 3).empty());
}

// The size and the shade come from the row, the alignment from the cell, and "fett" is taken back
// by the paragraph. The shade is given in percent, so 25 becomes 0.25.
TEST_F(RendererTest, StylesAreInheritedAndBlankParagraphsDropped) {
    const Document document =
        render(drawing("<zeile groesse='7.5' fett='ja' hintergrund='25' rahmen='alle'>"
                       "<zelle breite='40' ausrichtung='rechts' rahmen='oben links'>"
                       "<absatz> </absatz><absatz fett='nein'>a\n   b</absatz></zelle></zeile>"));
    const Cell& cell = std::get<Row>(document.body.at(0)).cells.at(0);
    EXPECT_EQ(cell.width, 40);
    EXPECT_EQ(cell.style.shade, 0.25F);
    const Borders& borders = cell.style.borders;
    // The "rahmen" of the cell replaces that of the row instead of adding to it, so two of the
    // four sides are gone.
    EXPECT_TRUE(borders.top && borders.left && !borders.right && !borders.bottom);
    ASSERT_EQ(cell.paragraphs.size(), 1U);
    EXPECT_EQ(cell.paragraphs[0].text, "a b");
    EXPECT_EQ(cell.paragraphs[0].style.size, 7.5F);
    EXPECT_FALSE(cell.paragraphs[0].style.bold);
    EXPECT_EQ(cell.paragraphs[0].style.alignment, Alignment::Right);
}

// Inside "v", the element "vorlage" is a call of "b", while the one around it still defines a
// Vorlage. In the same way "block" and "zeile" are read as a row and its cell.
TEST_F(RendererTest, ARegisteredNameStandsForItsClassEvenWhenItHasAnotherMeaningElsewhere) {
    const Document document =
        render(registering({{"Row", "block"}, {"Cell", "zeile"}, {"Call", "vorlage"}},
                           drawing("<vorlage vorlage='b'/>",
                                   "<bedingtevorlage name='b'><bedingung auswerten='immer'>"
                                   "<block><zeile>text</zeile></block></bedingung></bedingtevorlage>")));
    EXPECT_THAT(textsOf(document.body), ElementsAre("text"));
}

/// Vorlagen "0" to "29", each of which calls the next twice, and "30" with `elements`.
std::string doublingVorlagen(const std::string& elements) {
    std::string vorlagen = "<vorlage name='30'>" + elements + "</vorlage>";
    // Calling "0" once would draw "30" 2^30 times, over a thousand million, although the calls are
    // nested only about 30 deep. Such a template passes the limit on depth and has to be stopped
    // by the one on steps or on text.
    for (int i = 0; i < 30; ++i) {
        const std::string call = "<aufruf vorlage='" + std::to_string(i + 1) + "'/>";
        vorlagen += "<vorlage name='" + std::to_string(i) + "'>" + call + call + "</vorlage>";
    }
    return vorlagen;
}

// The data lacks "/R/A", which the case with "pflicht" needs. The reasons come from parsing as
// well as from drawing, since renderText() does both.
TEST_F(RendererTest, AFaultyOrHostileTemplateEndsWithItsReason) {
    daten_.list = {{"/R/B", {1, 1}, "b"}};
    std::string nested;
    // The blocks are never closed, so the depth has to be refused on the way down, before the
    // missing end tags are noticed.
    for (int i = 0; i < 100'000; ++i) {
        nested += "<block>";
    }
    // Pairs of a template and a part of the expected message. Where the case is about a name or a
    // value, that part quotes it, so that the right one must be blamed.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Zeile 1"},
        {"<veskprint>\n\n<", "Zeile 3"},
        {"<!DOCTYPE veskprint [<!ENTITY e SYSTEM '/etc/passwd'>]><veskprint>&e;</veskprint>", "Dokumenttyp"},
        {"<zeile/>", "<zeile>: Das Element ist hier nicht erlaubt"},
        {makeTemplate({.vordruck = nested}), "zu tief"},
        {makeTemplate({.vordruck = "<feld/>"}), "\"id\" fehlt"},
        {makeTemplate({.vordruck = "<feld id='/R/B'/>"}), "keine Vorlage"},
        {makeTemplate({.vordruck = "<feld id='/R/Fehlt' vorlage='x'/>"}), "Vorlage \"x\" ist unbekannt"},
        {makeTemplate({.vorlagen = vorlage("a", "") + vorlage("a", "")}), "schon vergeben"},
        {makeTemplate({.vorlagen = vorlage("a", ""), .fixierungen = "<ausgabe bereich='oben' vorlage='a'/>"}),
         "\"oben\""},
        {makeTemplate({.fixierungen = "<fixierungsklasse klassenname='IsSet'/>"}), "Klasse \"IsSet\""},
        {makeTemplate({.parameters = "<variable name='pflicht' wert='ja'/>"}), "Feld \"/R/A\""},
        {makeTemplate({.komponenten = "eins,drei"}), "Komponente \"drei\""},
        {makeTemplate({.registrations = "<registrierklasse klassenname='Row'/>"}), "\"elementname\" fehlt"},
        {makeTemplate(registering({{"Circle", "kreis"}})), "Zeichenklasse \"Circle\""},
        {makeTemplate(registering({{"Row", "x"}, {"Gap", "x"}})), "\"x\" ist schon vergeben"},
        {makeTemplate(registering({{"Rule", "strich"}}, drawing("<linie/>"))), "nicht registriert"},
        {makeTemplate(drawing("<linie dicke='1'/>")), "\"dicke\" ist unbekannt"},
        {makeTemplate(drawing("<zeile>lost</zeile>")), "Text ist hier nicht erlaubt"},
        {makeTemplate(drawing("<zeile fett='sehr'/>")), "fett=\"sehr\""},
        {makeTemplate(drawing("<abstand hoehe='1e30'/>")), "keine Zahl von 0 bis 500"},
        {makeTemplate(drawing("<abstand hoehe='nan'/>")), "keine Zahl"},
        {makeTemplate(drawing("<titel>${fehlt}</titel>")), "Variable \"fehlt\""},
        {makeTemplate(drawing("<titel>${kz</titel>")), "fehlt \"}\""},
        {makeTemplate(drawing("<aufruf vorlage='v'/>")), "zu tief"},
        {makeTemplate(drawing("<aufruf vorlage='0'/>", doublingVorlagen(""))), "zu viele Schritte"},
        {makeTemplate(
             drawing("<aufruf vorlage='0'/>", doublingVorlagen("<titel>" + std::string(9999, 'x') + "</titel>"))),
         "zu viel Text"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { renderText(entry.first); }, ThrowsMessage<print2::PrintException>(HasSubstr(entry.second)));
    }
}

}  // namespace
}  // namespace vesk::host::print
