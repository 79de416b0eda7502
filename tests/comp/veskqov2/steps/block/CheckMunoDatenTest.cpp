/*
 * Tests the format rules for the two kinds of id first and then the step that applies them to a
 * block. The fixture keeps one host, one model and one block, and a test changes the reference
 * data in `muno`, which `run` puts into the block just before the step starts. The step asks
 * whether references are permitted at all, then looks at the ids of the payload, then at the id
 * attached to each field. Fields are looked up in the model, whose annotations permit or forbid
 * references.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/steps/block/CheckMunoDaten.h"
#include "comp/veskqov2/steps/block/MunoFormats.h"
#include "tests/support/FakeHost.h"
#include "tests/support/SyntheticModel.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

using namespace test_support;
using namespace util;

// 32 characters: the prefix "rc", the day 001, a middle part without the letter l, and the check
// character w at the end.
constexpr const char* kMunoId = "rc001abcdefghijkmnopqrstuvwxyz0w";
constexpr const char* kUuid = "123e4567-e89b-42d3-a456-426614174000";

TEST(MunoFormats, AMunoIdNeedsItsPrefixADayAndTheCheckCharacter) {
    EXPECT_TRUE(isValidMunoId(kMunoId));
    // The highest day that passes; 000 and 367 are refused below. The check character depends on
    // the day, so it is c here and w for day 001.
    EXPECT_TRUE(isValidMunoId("rc366abcdefghijkmnopqrstuvwxyz0c"));
    // The first four have the right check character.
    for (const char* id :
         {"rc000abcdefghijkmnopqrstuvwxyz0s", "rc367abcdefghijkmnopqrstuvwxyz0g", "rd001abcdefghijkmnopqrstuvwxyz05",
          "rc1a1abcdefghijkmnopqrstuvwxyz0k", "rc001abcdefghijkmnopqrstuvwxyz0x", "rc001Abcdefghijkmnopqrstuvwxyz0w",
          "rc001abcdefghijklnopqrstuvwxyz0w", "rc001abcdefghijkmnopqrstuvwxyz00w", "rc"}) {
        // The other five fail by a wrong check character, a capital letter, the letter l, one
        // character too many, and a text that ends after the prefix.
        EXPECT_FALSE(isValidMunoId(id)) << id;
    }
}

TEST(MunoFormats, TheFirstFaultOfAUuidIsNamed) {
    // Several rows carry two faults, to fix the order of the checks: length, hyphens, version,
    // characters, variant. The one with "12d3" and a missing hyphen is reported for the hyphen,
    // and the one with "g" and "12d3" for the version. A hyphen in the last place counts as a
    // forbidden character.
    const std::pair<const char*, std::string> cases[] = {
        {kUuid, ""},
        {"123E4567-E89B-42D3-B456-426614174000", ""},
        {"123e4567-e89b-42d3-a456-42661417400", "Falsche Laenge"},
        {"123e4567-e89b-12d3-a4560426614174000", "Bindestriche \"-\" nicht richtig gesetzt"},
        {"g23e4567-e89b-12d3-a456-426614174000", "Falsche UUID-Version"},
        {"g23e4567-e89b-42d3-c456-426614174000", "Unerlaubte Zeichen"},
        {"123e4567-e89b-42d3-a456-42661417400-", "Unerlaubte Zeichen"},
        {"123e4567-e89b-42d3-c456-426614174000", "Falsche Variant-Bits"},
    };
    for (const auto& [text, expected] : cases) {
        std::string reason;
        EXPECT_EQ(isValidUuid(text, reason), expected.empty()) << text;
        EXPECT_EQ(reason, expected) << text;
    }
}

/// The data kind takes references, but neither its form "/Anlage" nor its field "Code" does.
SyntheticTables annotatedTables() {
    // Static storage lets these arrays outlive the call, so the returned tables can go on
    // referring to them.
    static constexpr rt::AnnotationEintrag kMuno[] = {{"MUNO_DV"}};
    static constexpr rt::AnnotationEintrag kNoMuno[] = {{"KEINE_MUNO_NUTZDATEN_FELDER"}};
    SyntheticTables tables;
    tables.datenart.annotationen = kMuno;
    tables.gruppe("/Anlage").annotationen = kNoMuno;
    tables.feld("Code").annotationen = kNoMuno;
    return tables;
}

struct CheckMunoDatenTest : testing::Test {
    int run(CheckMunoDaten step) {
        // Changes to `muno` reach the block only through this call, so tests must run the step
        // here and not through the host directly.
        block.setMunoDaten(muno);
        return host.run(step, block);
    }
    int run() { return run({model.datenart(), true, false, ""}); }

    FakeHost host;
    SyntheticModel model{annotatedTables()};
    // Refers into `host`, which therefore has to be declared before it.
    QOVDaten& block = host.request.addBlock("T");
    QOVMunoDaten muno;
};

TEST_F(CheckMunoDatenTest, ReferencesNeedThePermissionOfTheSettingsAndOfTheModel) {
    // Without any reference data the step passes even where the settings forbid references.
    EXPECT_EQ(run({model.datenart(), false, false, ""}), VESK_OK);

    muno.setMunoId(kMunoId);
    // The settings permit references, but this model has no annotation that does. The temporary
    // model lives until the full expression ends, which covers the whole run.
    EXPECT_EQ(run({SyntheticModel().datenart(), true, false, ""}), VESK_IO_READER_MUNO_FEHLER);
    // The list matters only where `restricted` is set. Its entries are compared whole, so "7" does
    // not match "1|77". An empty list admits "7", but an empty Testmerker is refused there and
    // also with "1|", although that list ends in an empty entry.
    const struct {
        bool allowed;
        bool restricted;
        const char* list;
        const char* testmerker;
        bool passes;
    } cases[] = {
        {false, false, "", "7", false}, {true, false, "1", "", true},   {true, true, "", "7", true},
        {true, true, "", "", false},    {true, true, "1|7", "7", true}, {true, true, "1|77", "7", false},
        {true, true, "1|", "", false},
    };
    for (const auto& [allowed, restricted, list, testmerker, passes] : cases) {
        host.request.parameters.transferDaten.testmerker = testmerker;
        EXPECT_EQ(run({model.datenart(), allowed, restricted, list}), passes ? VESK_OK : VESK_IO_READER_MUNO_FEHLER)
            << list << ' ' << testmerker;
    }
}

TEST_F(CheckMunoDatenTest, ChecksTheTwoIdsOfThePayload) {
    // In the second row both ids are wrong and the code is that of the MunoId, which is checked
    // first. The third has 250 characters from both ends of the accepted range, "!" and "~"; 251
    // characters, a blank and an umlaut fail.
    const struct {
        const char* munoId;
        std::string verifikationsId;
        int code;
    } cases[] = {
        {"", "x", VESK_IO_READER_KEINE_MUNOID},
        {"rc", "x y", VESK_IO_READER_MUNOID_UNGUELTIG},
        {kMunoId, std::string(249, '!') + '~', VESK_OK},
        {kMunoId, std::string(251, 'x'), VESK_IO_READER_MUNO_VERIFIKATIONSID_UNGUELTIG},
        {kMunoId, "x y", VESK_IO_READER_MUNO_VERIFIKATIONSID_UNGUELTIG},
        {kMunoId, "ä", VESK_IO_READER_MUNO_VERIFIKATIONSID_UNGUELTIG},
    };
    for (const auto& [munoId, verifikationsId, code] : cases) {
        muno.setMunoId(munoId);
        muno.setVerifikationsId(verifikationsId);
        EXPECT_EQ(run(), code) << munoId << ' ' << verifikationsId;
    }
    // The log holds the lines of all rows, so this asks only that these two are among them.
    EXPECT_THAT(
        host.logger.at(1),
        testing::IsSupersetOf({"MunoDaten: VerifikationsId in Nutzdatenblock \"T\" enthaelt zu viele Zeichen",
                               "MunoDaten: VerifikationsId in Nutzdatenblock \"T\" enthaelt unerlaubte Zeichen"}));
}

TEST_F(CheckMunoDatenTest, ChecksEveryReferenzId) {
    // Three rows end in the same internal error, and only the log tells them apart: a path without
    // a form, an unknown form and an unknown field. The last row repeats the id of `first` in
    // mixed case, so ids that differ only in case count as duplicates.
    const struct {
        const char* path;
        const char* wert;
        const char* referenzId;
        int code;
        std::vector<FakeLogger::Line> lines = {};
    } cases[] = {
        {"/Akte/Name", "x", kUuid, VESK_OK},
        {"/Akte/Name",
         "x",
         "1",
         VESK_IO_READER_MUNO_REFERENZID_UNGUELTIG,
         {{1, R"(MunoDaten: Nutzdatenblock "T", ReferenzID von Feld "/Akte[1]/Name[2]" ist nicht im UUID-Format: )"
              "Falsche Laenge"}}},
        {"/Akte/Name",
         "",
         kUuid,
         VESK_IO_READER_MUNO_REFERENZID_UNGUELTIG,
         {{1, R"(MunoDaten: Nutzdatenblock "T", fuer das Feld "/Akte[1]/Name[2]" wurde eine ReferenzId aber kein )"
              "Wert angegeben."}}},
        {"/Name", "x", kUuid, VESK_GLOBAL_INTERNER_FEHLER, {{4, "Name des Vordrucks konnte nicht bestimmt werden"}}},
        {"/Fremd/Name", "x", kUuid, VESK_GLOBAL_INTERNER_FEHLER, {{4, "Kann nicht auf Metacontainer zugreifen"}}},
        {"/Akte/Fremd", "x", kUuid, VESK_GLOBAL_INTERNER_FEHLER, {{4, "Kann nicht auf Metafeld zugreifen"}}},
        {"/Anlage/Wert",
         "x",
         kUuid,
         VESK_IO_READER_MUNO_REFERENZID_NICHT_ERLAUBT,
         {{1, R"(MunoDaten: Fuer das Feld "/Anlage/Wert" darf keine ReferenzId angegeben werden.)"}}},
        {"/Akte/Code",
         "x",
         kUuid,
         VESK_IO_READER_MUNO_REFERENZID_NICHT_ERLAUBT,
         {{1, R"(MunoDaten: Fuer das Feld "/Akte/Code" darf keine ReferenzId angegeben werden.)"}}},
        {"/Akte/Name",
         "x",
         "AAAAAAAA-aaaa-4aaa-8aaa-aaaaaaaaaaaa",
         VESK_IO_READER_MUNO_REFERENZIDS_NICHT_EINDEUTIG,
         {{1, R"(MunoDaten: Der Nutzdatenblock "T" enthaelt mehrfach vorkommende ReferenzIDs)"}}},
    };
    const QOVIdentifier first("/Akte/Anzahl", {1, 1});
    block.addWert(first, "1");
    muno.setMunoId(kMunoId);
    for (const auto& [path, wert, referenzId, code, lines] : cases) {
        // The index 2 returns in the messages as "/Akte[1]/Name[2]", while those about the
        // permission name the path without indexes.
        const QOVIdentifier feld(path, {1, 2});
        block.addWert(feld, wert);
        // Removes the reference of the previous row, which would otherwise be checked again.
        muno.clear();
        muno.addWert(first, "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa");
        muno.addWert(feld, referenzId);
        host.logger.lines.clear();
        EXPECT_EQ(run(), code) << path;
        EXPECT_EQ(host.logger.lines, lines);
    }
}

}  // namespace
}  // namespace vesk::qov2
