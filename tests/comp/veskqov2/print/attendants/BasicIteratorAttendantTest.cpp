/*
 * Exercises the attendant hooks that turn a data field into print variables, and the two lookups
 * that turn a key into text. The fixture keeps one fake host, one fake print state and one
 * attendant per test: a hook reads the global variables and the data set from the state, writes
 * into the store that state.local points to, and reports gaps through the host's logger. The log
 * is read by level, where level 4 holds the complaints about something missing. Tests take parts
 * of the state away to show which hooks go on without them.
 */
#include <memory>
#include <string>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/print/attendants/BasicIteratorAttendant.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakePrintState.h"

namespace vesk::print2 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kUnknownKey = "Schlüssel unbekannt";
constexpr const char* kNoService =
    "Kann Service DataSetServiceVESKData zum Zugriff auf VESKData nicht auffinden - wird ignoriert";

class BasicIteratorAttendantTest : public testing::Test {
protected:
    /// The store of a new field after the attendant has seen it.
    const FormatStateVariables& process(const DataField::Content& content = {.feldformat = "String"}) {
        // Opening the field first gives the attendant a fresh store to write to, so nothing from
        // the previous field shows up in the result. The returned reference belongs to this field;
        // after the next call state.local stands for another one.
        state.startField();
        attendant.processDataField(state, std::make_shared<DataField>(content));
        return *state.local;
    }

    // The default kennung has no number as its last part, so no companion field can be found and
    // the text depends on key and year alone.
    std::string religion(const std::string& key, int year, const std::string& kennung = "/A/B") {
        return attendant.getReligionText(state, DataField({.kennung = kennung, .wert = key}), year);
    }

    // Members are built in this order and destroyed in reverse, so the host is there before the
    // attendant and outlives it.
    test_support::FakeHost host;
    test_support::FakePrintState state;
    BasicIteratorAttendant attendant;
};

TEST_F(BasicIteratorAttendantTest, SetsTheVariablesOfAField) {
    state.globals->setStringVariable("k_muno_markierung", "*");
    state.globals->setStringVariable("export.meta.veranlagungszeitraum", "2024");

    // The format TT.MM. has no year, so the year comes from the assessment period: "24.12."
    // becomes "24.12.2024". The variable druck.kennzahl.wert is made from the raw value without
    // its dots, hence "2412" and no year.
    const auto& variables = process({.kennung = "/A/B",
                                     .wert = "24.12.",
                                     .feldformat = "Datum",
                                     .format = "TT.MM.",
                                     .kennzahl = "81",
                                     .sachbereich = "11",
                                     .munoMarkierung = true});

    EXPECT_EQ(variables.getEntries(), (EntryMap{{"druck.wert", "24.12.2024"},
                                                {"druck.kennzahl", "81"},
                                                {"druck.kennzahl.wert", "2412"},
                                                {"druck.sachbereich", "11"},
                                                {"druck.sachbereich.kennzahl", "99"},
                                                {"druck.munomarkierung", "*"}}));
    EXPECT_THAT(host.logger.at(1),
                ElementsAre("Befuellung des Contexts mit Context-ID=2mit Werten aus Feld mit Kennung = /A/B",
                            "\tdruck.sachbereich\t:\t11", "\tdruck.kennzahl\t:\t81"));
}

TEST_F(BasicIteratorAttendantTest, FieldWithoutKennzahlSachbereichAndReceiptGetsOnlyItsValue) {
    state.globals->setStringVariable("k_muno_markierung", "*");
    // The state gets just a pointer to this local object, so it has to live until the field has
    // been processed.
    test_support::FakePrintDaten daten(host.request.parameters, host.request.addBlock("1"));
    daten.defdaten = &host.defdaten;
    state.dataSet->printDaten = &daten;

    const auto& variables =
        process({.wert = "9181081508155", .feldformat = "Steuernummer", .vordefinierterTyp = "Steuernummer"});

    // The number 9181081508155 reads as 9 181 0 815 08155, and the print form drops the first
    // digit and the 0 in fifth place. Missing kennzahl and sachbereich leave their variables out,
    // whereas the marker is set to an empty text, even though a marker is defined globally,
    // because the field does not ask for it.
    EXPECT_EQ(variables.getEntries(), (EntryMap{{"druck.wert", "181/815/08155"},
                                                {"druck.sachbereich.kennzahl", "99"},
                                                {"druck.munomarkierung", ""}}));
    EXPECT_THAT(host.logger.at(4), IsEmpty());
}

TEST_F(BasicIteratorAttendantTest, OnlyTheFirstFieldOfABlockOrMziAreaGetsExtraSpace) {
    // Starting a block leaves a request for extra space that the first field uses up, so the
    // second field has no such variable. Without a value in the page description the default 5
    // applies.
    attendant.startBlock(state);
    EXPECT_EQ(process().getString("haru.platzDavor"), "5");
    EXPECT_THAT(host.logger.at(1),
                Contains("Abstandswert nicht als Variable 'layout.pdf.zeilenabstand.erstesFeldImBlock' "
                         "in der Seitenbeschreibung definiert - ignoriere und benutze Default: 5"));
    EXPECT_FALSE(process().isDefined("haru.platzDavor"));

    state.globals->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    // The last field left state.local at its own store; the area has to start at block level
    // again, as it does in a real run through the block.
    state.local = state.block;
    attendant.startMziBereich(state, 3);
    EXPECT_EQ(process().getString("haru.platzDavor"), "2");
    EXPECT_FALSE(process().isDefined("haru.platzDavor"));
}

TEST_F(BasicIteratorAttendantTest, KeepsTheRunningNumbers) {
    // The three hooks write into the same local store without disturbing each other. Starting the
    // MZI area also leaves the request for space before its first field.
    attendant.startVordruck(state, FormatTemplateInstance("Anlage"), 1);
    attendant.startUntersachbereich(state, 2);
    attendant.startMziBereich(state, 3);

    EXPECT_EQ(state.local->getEntries(), (EntryMap{{"vordruck.name", "Anlage"},
                                                   {"vordrucknr", "1"},
                                                   {"untersachbereich.aktuellerUSB", "2"},
                                                   {"mzibereich.aktuellerMZI", "3"},
                                                   {"setzeAbstandVorErstemFeld", "1"}}));
}

TEST_F(BasicIteratorAttendantTest, PrintsOnWithoutMarkerServiceOrBlockStore) {
    attendant.startBlock(state);
    // The block store is removed after startBlock, so the field is the first to meet the gap. Its
    // value must still be formatted, from 10000 to 10.000.
    state.block = nullptr;
    state.dataSet = nullptr;

    attendant.processDataField(state, std::make_shared<DataField>(DataField::Content{
                                          .wert = "10000", .feldformat = "Zahl", .munoMarkierung = true}));

    EXPECT_EQ(state.local->getString("druck.wert"), "10.000");
    EXPECT_THAT(host.logger.at(4), ElementsAre("Keine Definition fuer \"k_muno_markierung\" gefunden", kNoService,
                                               "DataSetService nicht gefunden - wird ignoriert"));
}

TEST_F(BasicIteratorAttendantTest, EveryHookLogsAMissingLocalStore) {
    state.local = nullptr;
    const auto field = std::make_shared<DataField>(DataField::Content{.wert = "x", .feldformat = "String"});
    std::string printText;

    attendant.startBlock(state);
    attendant.processDataField(state, field);
    attendant.startVordruck(state, FormatTemplateInstance("Anlage"), 1);
    attendant.startUntersachbereich(state, 1);
    attendant.startMziBereich(state, 1);
    attendant.formatFieldValue(state, *field, printText, nullptr);

    const std::string stops = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";
    const std::string ignores =
        "Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!";
    // One message per call, in call order: the first two hooks stop, the other four carry on. The
    // last one shows it, because formatFieldValue still delivers the text.
    EXPECT_THAT(host.logger.at(4), ElementsAre(stops, stops, ignores, ignores, ignores, ignores));
    EXPECT_EQ(printText, "x");
}

TEST_F(BasicIteratorAttendantTest, LegalFormKeyIsReadAsAnInteger) {
    for (const char* key : {"35", "+35", "035"}) {
        EXPECT_EQ(attendant.getRechtsformText(DataField({.wert = key})), "Gesellschaft mit beschränkter Haftung");
    }
    // The whole key must be a number, so a trailing letter or a leading blank fails. The last key
    // is 2^32 + 35 and would turn into the valid 35 if it were cut to 32 bits.
    for (const char* key : {"35a", " 35", "0", "38", "", "4294967331"}) {
        EXPECT_EQ(attendant.getRechtsformText(DataField({.wert = key})), kUnknownKey) << key;
    }
}

TEST_F(BasicIteratorAttendantTest, ReligionTextDependsOnTheYear) {
    // The rows sit on both sides of the years in which the list changes: 06 ends with 2011, 20
    // begins in 2000 and is spelled differently in 2012, 24 begins in 2006. Unlike the legal form,
    // this key is compared as text, so "1" does not stand for "01".
    const std::tuple<const char*, int, const char*> cases[] = {
        {"06", 2011, "evangelisch-uniert"},
        {"06", 2012, kUnknownKey},
        {"10", 2011, "sonstige"},
        {"20", 1999, kUnknownKey},
        {"20", 2000, "evangelisch-reformierte Kirche Bückeburg"},
        {"20", 2012, "Evangelisch-reformierte Kirche Bückeburg"},
        {"24", 2005, kUnknownKey},
        {"24", 2006, "jüdische Gemeinde Hamburg"},
        {"28", 2011, kUnknownKey},
        {"1", 2024, kUnknownKey},
    };
    for (const auto& [key, year, text] : cases) {
        EXPECT_EQ(religion(key, year), text) << key << " in " << year;
    }

    // Without the data set the result is an empty text, not the text for an unknown key.
    state.dataSet = nullptr;
    EXPECT_EQ(religion("01", 2024), "");
    EXPECT_THAT(host.logger.at(4), ElementsAre(kNoService));
}

TEST_F(BasicIteratorAttendantTest, OtherReligionComesFromTheCompanionField) {
    // The companion's number is 20 above that of the key field: 0100402 leads to 0100422, and
    // 0101021 to 0101041. The third field is 20 above 0100403, which is not one of the accepted
    // numbers, so its text must not appear.
    state.dataSet->add("0100422", "erste");
    state.dataSet->add("0101041", "letzte");
    state.dataSet->add("0100423", "fremde");

    EXPECT_EQ(religion("10", 2024, "/A/0100402"), "erste");
    EXPECT_EQ(religion("10", 2024, "0101021"), "letzte");
    // The companion exists here too, but it counts for key 10 and not for a key with a text of its
    // own.
    EXPECT_EQ(religion("02", 2024, "/A/0100402"), "Evangelisch");
    // The number must match digit for digit: a missing leading zero or a plus sign in its place
    // falls back to the general text.
    for (const char* kennung : {"/A/0100410", "/A/0100403", "/A/100402", "/A/+100402", ""}) {
        EXPECT_EQ(religion("10", 2024, kennung), "Sonstige") << kennung;
    }
}

}  // namespace
}  // namespace vesk::print2
