/*
 * Feeds single delivered values into a CheckedBlock and looks at what the formal check leaves
 * behind: findings, log lines, stored values and faulty marks. The order of the checks shows in
 * which key is reported when a value breaks several rules. Later cases cover conversion, tolerated
 * errors, unknown names, the presence of containers and the mapping from delivered to internal
 * usbs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/validation/FormalCheck.h"
#include "tests/support/CheckedBlock.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::CheckedBlock;
using test_support::SyntheticTables;
using test_support::Value;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

RtInternalIdentifier at(std::string name, Indices indices = {1, 1}, std::int32_t usb = kNoUsb) {
    return {std::move(name), std::move(indices), usb};
}

std::vector<std::string> keysOf(const CheckedBlock& block) {
    std::vector<std::string> keys;
    for (const Ergebnis& finding : block.findings()) {
        keys.push_back(finding.id);
    }
    return keys;
}

// Searches for the phrase that the log line of a formal error contains, so setup lines in the log
// do not matter.
bool loggedAFault(CheckedBlock& block) {
    return testing::Matches(Contains(HasSubstr("hat formalen Fehler")))(block.logger().lines);
}

TEST(FormalCheckTest, AnOccurrenceOutsideTheModelsBoundsIsReportedAndNeverReachesTheStore) {
    // The first index, the middle ones and the last have their own keys, and the outermost
    // offender wins: {2, 6, 2} is reported for its 2, not for the 6. A wrong number of indices
    // comes before all of them, so {0, 9} is not called too small. Values that are too small are
    // reported without a log line.
    const struct {
        Value value;
        const char* key;
        bool logged;
        const char* textPart = "";
    } cases[] = {
        {{"Alter", "", {0, 9}},
         "falscheAnzahlIndices",
         true,
         "'/Akte/Kind/Alter' wurden 2 Indices spezifiziert, aber 3 "},
        {{"Alter", "", {0, 0, 0}}, "zuKleineLfdNummer", false},
        {{"Alter", "", {2, 1, 0}}, "zuKleineZeile", false},
        {{"Menge", "", {1, 1, -3, 0}}, "zuKleineKontextnummer", false, "'/Akte/Posten/Teil' wurde mit -3 "},
        {{"Alter", "", {2, 6, 2}}, "zuGrosseLfdNummer", true},
        {{"Text", "", {1, 3, 3}}, "zuGrosseZeile", true},
        {{"Alter", "", {1, 6, 2}},
         "zuGrosseKontextnummer",
         true,
         "'/Akte/Kind' wurde mit 6 spezifiziert, es sind aber maximal 5 erlaubt."},
        {{"/Akte/Kind", "X", {1, 6}}, "zuGrosseZeile", true},
        {{"Name", "", {1, 1}, 1}, "usbAngegebenBeiMaxUsbNull", true},
        {{"Wert", ""}, "keinUsbAngegeben", true},
        {{"Wert", "", {1, 1}, 4}, "zuGrosserUsb", true},
        {{"Wert", "", {1, 1}, 0}, "zuKleinerUsb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CheckedBlock block({c.value});
        // Many of these texts are empty, which would be an error as well; a single key proves that
        // the location is checked first and ends the matter.
        ASSERT_THAT(keysOf(block), ElementsAre(c.key));
        EXPECT_THAT(block.findings()[0].text, HasSubstr(c.textPart));
        EXPECT_EQ(loggedAFault(block), c.logged);
        // An impossible occurrence is not marked faulty either, and it brings no container into
        // being.
        IdentifierSet faulty;
        block.store().collectExternalIdentifiers(faulty);
        EXPECT_THAT(faulty, IsEmpty());
        EXPECT_FALSE(block.store().hasOccurrences("Akte") || block.store().hasOccurrences("Anlage"));
    }
}

TEST(FormalCheckTest, ARejectedValueIsReportedOnceAndMarkedFaulty) {
    // 99999 umlauts take twice as many bytes, so the limits hold only if characters are counted.
    // This text still breaks just the limit of the string, while one character more breaks the
    // limit for values.
    std::string longestInUmlauts;
    for (int i = 0; i < 99999; ++i) {
        longestInUmlauts += "ü";
    }
    // The order of the checks shows here: a€ with a leading blank is reported for its character,
    // and an a between two blanks for the leading one.
    const std::pair<std::string, const char*> cases[] = {
        {"", "feldLeer"},
        {" a€", "ZeichenNichtImZeichensatz"},
        {"a\tb", "ZeichenNichtImZeichensatz"},
        {" a ", "fuehrendesBlank"},
        {"a ", "nachfolgendesBlank"},
        {"\r\n", "stringMitNewline"},
        {longestInUmlauts, "stringZuLang"},
        {longestInUmlauts + "€", "wertZuLang"},
    };
    for (const auto& [text, key] : cases) {
        SCOPED_TRACE(key);
        CheckedBlock block({{"Name", text}});
        EXPECT_THAT(keysOf(block), ElementsAre(key));
        EXPECT_FALSE(block.store().hasWert(at("Name")));
        EXPECT_TRUE(block.store().isFaulty(at("Name"), false));
        // A rejected value must not make its group present.
        EXPECT_FALSE(block.store().hasWert(at("/Akte", {1})));
    }
}

TEST(FormalCheckTest, TheFindingNamesTheLocationWhileTheLogKeepsThePlaceholder) {
    CheckedBlock block({Value{"Name", ""}});
    const RtExternalIdentifier feld("/Akte/Name", {1, 1}, kNoUsb);
    // The path is taken from the same data the check ran on, so the expected text does not depend
    // on how paths are written.
    const std::string location = block.store().getDaten()->getPfad(&feld);

    ASSERT_EQ(block.findings().size(), 1U);
    const Ergebnis& finding = block.findings()[0];
    EXPECT_EQ(finding.kind, ResultKind::Error);
    EXPECT_EQ(finding.regel, "formalePruefung");
    EXPECT_EQ(finding.feld, feld);
    EXPECT_EQ(finding.text, "Der Wert des Feldes '$" + location + "$' darf kein Leerstring sein.");
    // The log line keeps the unfilled marker in its message and names the location in front of it.
    EXPECT_THAT(block.logger().lines, Contains("info: Feld <" + location +
                                               "> hat formalen Fehler feldLeer: Der Wert des Feldes '$<fieldName>$' "
                                               "darf kein Leerstring sein."));
}

TEST(FormalCheckTest, WithoutErrorRulesValuesAreRejectedSilently) {
    // With neither setting are errors wanted, so findings and log lines stay away. The values are
    // nevertheless checked: the bad ones are marked faulty and the good Code is stored.
    for (const Regelart regelart : {Regelart::Hints, Regelart::None}) {
        CheckedBlock block({{"Name", ""}, {"Anzahl", "x"}, {"/Akte/Fremd", "1"}, {"Code", "AB"}}, {},
                           {.regelart = regelart});
        EXPECT_THAT(block.findings(), IsEmpty());
        EXPECT_FALSE(loggedAFault(block));
        EXPECT_TRUE(block.store().isFaulty(at("Name"), false));
        EXPECT_TRUE(block.store().isFaulty(at("Anzahl"), false));
        EXPECT_EQ(block.store().getWert(at("Code")), "AB");
    }
}

TEST(FormalCheckTest, AcceptedValuesAreStoredAsDeliveredAndConverted) {
    static constexpr FormatDeskriptorString kLines{.zeilenumbruchErlaubt = true};
    SyntheticTables tables;
    tables.feld("Name").format = &kLines;
    ValidierungsParameter parameter;
    // The decimal separator of the delivery is set to a comma, so 1,50 is accepted; the original
    // keeps it, while the converted value has a point.
    parameter.darstellungsInformation.setWertForKey(kDezimalTrenner, ",");
    CheckedBlock block({{"Betrag_0", "1,50"}, {"Name", "a\r\nb\rc"}, {"Notiz", " €€€€€€"}}, tables, parameter);

    EXPECT_THAT(block.findings(), IsEmpty());
    EXPECT_EQ(block.store().getOriginalWert(at("Betrag_0")), "1,50");
    EXPECT_EQ(block.store().getWert(at("Betrag_0")), "1.50");
    // A carriage return with line feed shrinks to a line feed, but a lone carriage return stays.
    EXPECT_EQ(block.store().getOriginalWert(at("Name")), "a\nb\rc");
    // The text of this field is replaced by X, so neither its leading blank nor its characters
    // lead to a finding.
    EXPECT_EQ(block.store().getOriginalWert(at("Notiz")), "X");
}

TEST(FormalCheckTest, ATestIdentificationNumberIsReportedYetStoredAndCountedApart) {
    SyntheticTables tables;
    tables.feld("Name").format = &test_support::synthetic::kIdNr;
    // The empty value is a real error and must not count as tolerated.
    const std::vector<Value> values = {{"Code", ""}, {"Name", "01234567812"}};
    EXPECT_THAT(keysOf(CheckedBlock(values, tables)), ElementsAre("feldLeer", "testIDNummer"));

    // The count has to be 1 under both settings, even though with hints only the finding itself is
    // not reported.
    for (const Regelart regelart : {Regelart::All, Regelart::Hints}) {
        CheckedBlock block(values, tables, {.regelart = regelart});
        EXPECT_EQ(block.command().getTolerierteFehler(), 1);
        EXPECT_EQ(block.store().getWert(at("Name")), "01234567812");
        // Unlike a rejected value, a tolerated one stays usable for the rules.
        EXPECT_FALSE(block.store().isFaulty(at("Name"), false));
    }
}

TEST(FormalCheckTest, OnlyTheDisplayTextOfAClosedEnumerationMayHoldAnyCharacter) {
    SyntheticTables tables;
    // This adds a row with the key EU and a display text that contains a character outside the
    // permitted set.
    tables.laender += "EU;€-Zone;EUR;Europa\n";
    const std::vector<Value> values = {{"Farbe", "€"}, {"Land", "€-Zone"}};
    EXPECT_THAT(keysOf(CheckedBlock(values, tables)),
                ElementsAre("ZeichenNichtImZeichensatz", "ZeichenNichtImZeichensatz"));

    // Once enumerations are converted, the display text is replaced by EU and passes. Farbe gets
    // the same setting and still fails on its character.
    ValidierungsParameter parameter;
    parameter.darstellungsInformation.setWertForKey(kKonvertiereEnumerationen, "j");
    CheckedBlock block(values, tables, parameter);
    EXPECT_THAT(keysOf(block), ElementsAre("ZeichenNichtImZeichensatz"));
    EXPECT_EQ(block.store().getWert(at("Land")), "EU");
}

TEST(FormalCheckTest, UnknownNamesAreReportedLastAndOncePerName) {
    CheckedBlock block({{"/Akte/Fremd", "1", {1, 1}},
                        {"/Akte/Fremd", "2", {1, 2}},
                        {"/Anlage/Fremd/Tief", "3", {1, 1, 1}, 2},
                        {"Name", ""}});

    // Name is delivered last but reported first, because unknown names wait until the known fields
    // are done. The two occurrences of Fremd share one finding.
    ASSERT_THAT(keysOf(block), ElementsAre("feldLeer", "feldUnbekannt", "feldUnbekannt"));
    // A finding for a name has no single occurrence, so its indices are zeros in the delivered
    // number. The usb becomes 0 if one was delivered and stays absent otherwise.
    EXPECT_EQ(block.findings()[1].feld, RtExternalIdentifier("/Akte/Fremd", {0, 0}, kNoUsb));
    EXPECT_EQ(block.findings()[2].feld, RtExternalIdentifier("/Anlage/Fremd/Tief", {0, 0, 0}, 0));
}

TEST(FormalCheckTest, ContainersArePresentThroughAnAcceptedValueOrTheirOwnText) {
    // A pretty-printer writes a group without children on two lines: its line break and indent are no text.
    CheckedBlock block({{"Menge", "1", {1, 2, 2, 1}},
                        {"Menge", "2", {1, 2, 1, 1}},
                        {"/Akte/Kind", "da", {1, 1}},
                        {"/Akte/Kind", "", {1, 2}},
                        {"/Akte/Kind", "\n  \t\r\n", {1, 3}},
                        {"/Akte/Kind", "\xC2\xA0", {1, 4}}});
    const RtValueStore& store = block.store();

    EXPECT_THAT(block.findings(), IsEmpty());
    // Menge at {1, 2, 2, 1} marks every group above it: Teil at {1, 2, 2}, Posten at {1, 2} and
    // Akte at {1}.
    EXPECT_EQ(store.getWert(at("/Akte/Posten/Teil", {1, 2, 2})), "X");
    EXPECT_EQ(store.getWert(at("/Akte/Posten/Teil", {1, 2, 1})), "X");
    EXPECT_EQ(store.getWert(at("/Akte/Posten", {1, 2})), "X");
    EXPECT_EQ(store.getWert(at("/Akte", {1})), "X");
    // Only groups on the way up become present; a smaller index is not filled in just because
    // index 2 exists.
    EXPECT_FALSE(store.hasWert(at("/Akte/Posten", {1, 1})));
    EXPECT_EQ(store.getWert(at("/Akte/Kind", {1, 1})), "da");
    // A container without text of its own and without children is simply absent, with no finding
    // and no X.
    EXPECT_FALSE(store.hasWert(at("/Akte/Kind", {1, 2})));
    EXPECT_FALSE(store.hasWert(at("/Akte/Kind", {1, 3})));
    EXPECT_EQ(store.getWert(at("/Akte/Kind", {1, 4})), "\xC2\xA0") << "a no-break space is text to XML";
    EXPECT_EQ(store.getWert(at("Art", {1, 2, 1})), "A") << "the preset key of a group that occurs once";

    // The group that holds text of its own is found, not made, on the way up from its child; its own way up remains.
    CheckedBlock grouped({{"Menge", "1", {1, 3, 1, 1}}, {"/Akte/Posten/Teil", "t", {1, 3, 1}}});
    EXPECT_EQ(grouped.store().getWert(at("/Akte/Posten/Teil", {1, 3, 1})), "t");
    EXPECT_EQ(grouped.store().getWert(at("/Akte/Posten", {1, 3})), "X");
    EXPECT_EQ(grouped.store().getWert(at("/Akte", {1})), "X");
}

TEST(FormalCheckTest, ADataKindThatStoresNoContainersTakesADeliveredOneForUnknown) {
    SyntheticTables tables;
    // Switching this off makes containers disappear from the known names: Kind is unknown, and
    // even the accepted Name does not make Akte present.
    tables.datenart.w29dv = false;
    CheckedBlock block({{"Name", "Meier"}, {"/Akte/Kind", "X"}}, tables);

    EXPECT_THAT(keysOf(block), ElementsAre("feldUnbekannt"));
    EXPECT_FALSE(block.store().hasWert(at("/Akte", {1})));
}

TEST(FormalCheckTest, ValuesAreStoredUnderTheirInternalUsb) {
    SyntheticTables tables;
    tables.gruppe("/Anlage").usbIndexFeld = "/Anlage/Nr";
    // The delivered usb 3 is the only one in the data and becomes the internal usb 1. Its Nr
    // supplies the 7 by which formatUsb names it.
    CheckedBlock block({{"Nr", "7", {1, 1}, 3}, {"Wert", "1.00", {1, 1}, 3}, {"Wert", "x", {2, 1}, 3}}, tables);
    const RtValueStore& store = block.store();

    EXPECT_EQ(store.getWert(at("Wert", {1, 1}, 1)), "1.00");
    EXPECT_TRUE(store.hasWert(at("/Anlage", {1}, 1)));
    EXPECT_EQ(store.getUsbMapping().formatUsb(1), "7");
    ASSERT_EQ(block.findings().size(), 1U);
    // The finding for the x must show the usb as delivered, not the internal 1.
    EXPECT_EQ(block.findings()[0].feld.getUsb(), 3);
}

}  // namespace
}  // namespace tolvarrules_54_0
