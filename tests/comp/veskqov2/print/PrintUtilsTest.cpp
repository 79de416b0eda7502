/*
 * Checks the steps from a print request to finished output: forming the file name from pattern and
 * ticket, choosing the page description, and printing block by block through createPdf. The name
 * functions are tested on their own first, because createPdf relies on their refusals before it
 * calls the print service. The service is a fake that records output names and can be given a
 * result or an exception for each call. Problems are expected as result codes and log lines, not
 * as exceptions that reach the caller.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "comp/veskqov2/print/PrintUtils.h"
#include "host/api/print/ObjectFactory.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakePrintService.h"
#include "tests/support/ScriptedValidator.h"
#include "tests/support/SyntheticModel.h"
#include "util/ResultCode.h"

namespace vesk::qov2::PrintUtils {
namespace {

using namespace test_support;
using namespace testing;

TEST(PrintUtils, TheTicketEntersTheFileNameOnlyWithSeveralBlocks) {
    // With a single block the placeholder %t stays in the name; only the slashes become
    // backslashes.
    EXPECT_EQ(getOutputName("D:/out/%t.pdf", "A1", false, false), R"(D:\out\%t.pdf)");

    // Each %t is replaced, in folders too. Without one, the ticket goes before the last dot of the
    // file name; the dot in "out.d" belongs to a folder, so there it is appended at the end.
    const std::pair<const char*, const char*> cases[] = {
        {R"(D:\out\ustva.pdf)", R"(D:\out\ustva_A1.pdf)"},
        {"/out/%t/%t-%t.pdf", R"(\out\A1\A1-A1.pdf)"},
        {"/ustva.2024.pdf", R"(\ustva.2024_A1.pdf)"},
        {"out.d/ustva", R"(out.d\ustva_A1)"},
        {"ustva.pdf", "ustva_A1.pdf"},
    };
    for (const auto& [pattern, name] : cases) {
        EXPECT_EQ(getOutputName(pattern, "A1", false, true), name);
    }
    // The inserted text is not searched again, so a ticket that reads %t itself stays as it is.
    EXPECT_EQ(getOutputName("%t.pdf", "%t", false, true), "%t.pdf");
}

TEST(PrintUtils, OtherOutputIsNamedByTheTicketAlone) {
    // No file name is formed here, so the pattern is ignored and a slash in the ticket is kept. An
    // empty ticket is replaced by a fixed name.
    EXPECT_EQ(getOutputName("ustva.pdf", "a/b", true, true), "a/b");
    EXPECT_EQ(getOutputName("ustva.pdf", "", true, false), "Uebertragungsprotokoll");
}

TEST(PrintUtils, RefusesTicketsThatCouldLeadOutOfTheFolder) {
    // The last ticket puts a four-byte character before the slash, which must not hide it.
    for (const char* ticket :
         {".", "..", "a<", "a>", "a?", "a\"", "a:", "a|", "a\\", "a/", "a*", "\xF0\x9F\x98\x80/"}) {
        EXPECT_FALSE(isUsableInFileName(ticket)) << ticket;
    }
    // Two dots matter only as the whole ticket; inside "a..b" they name no parent folder.
    for (const char* ticket : {"", "1", "a..b", "Müller & Co."}) {
        EXPECT_TRUE(isUsableInFileName(ticket)) << ticket;
    }
}

TEST(PrintUtils, RefusesAnEmptyTicketOnlyWhereItMovesTheFile) {
    // With an empty ticket "%t/x.pdf" would turn into "/x.pdf", and ".%t./x.pdf" into "../x.pdf".
    // With "A1" the same patterns keep their folder.
    for (const char* pattern : {"%t/x.pdf", R"(%t%t\x.pdf)", ".%t./x.pdf", "out/.%t/x.pdf", "/out/%t../x.pdf", "%t"}) {
        EXPECT_FALSE(checkTicketInsertion(pattern, "")) << pattern;
        EXPECT_TRUE(checkTicketInsertion(pattern, "A1")) << pattern;
    }
    // "out/%t/x.pdf" only gains a doubled slash and stays in its folder. In "../%t.pdf" the step
    // upwards is part of the pattern and does not come from the ticket.
    for (const char* pattern : {"x.pdf", "%t.pdf", "out/%t/x.pdf", "/out/%t.pdf", "../%t.pdf", "./a%t/x.pdf", ""}) {
        EXPECT_TRUE(checkTicketInsertion(pattern, "")) << pattern;
    }
}

TEST(PrintUtils, KeepsATextThatCannotBeConvertedAndSaysSo) {
    FakeHost host;
    EXPECT_EQ(toAnsiCodePage("Müller \xF0\x9F\x98\x80"), "Müller \xF0\x9F\x98\x80");
    EXPECT_THAT(host.logger.lines, IsEmpty());

    // A lone byte FC is not valid UTF-8, so conversion fails, the text is kept and a warning is
    // logged.
    EXPECT_EQ(getOutputName("%t", "M\xFCller", false, true), "M\xFCller");
    EXPECT_THAT(host.logger.at(3), ElementsAre("Konvertierung von UTF-8 in die aktuelle ANSI-Codepage "
                                               "fehlgeschlagen: Es wird der Originalstring beibehalten"));
}

// Offers the embedded template, a setting and a path in the temporary folder, which is removed
// again after each test.
struct PageDescription : Test {
    ~PageDescription() override { std::filesystem::remove(path); }

    std::string choose() {
        // Starts with another text, so a call that reports success without writing a result is
        // noticed.
        std::string text = "alt";
        EXPECT_TRUE(getPageDescription(&host.context, embedded, text));
        return text;
    }

    FakeHost host;
    // Refers to the entry in the map and creates it if need be. It must not be used after the map
    // is cleared.
    std::string& setting = host.settings.values["druck.vorlage"];
    // The process id keeps test runs in parallel from sharing a file.
    const std::string path = TempDir() + "vesk-vorlage-" + std::to_string(::getpid()) + ".xml";
    // Has to be declared before embedded, which takes its data and size from here.
    const CompressedTable compressed{"", "eingebettet"};
    util::EmbeddedFile embedded{"vorlage.xml", compressed.deskriptor().data, compressed.deskriptor().uncompressedSize};
};

TEST_F(PageDescription, IsTheEmbeddedOneUnlessTheSettingHoldsOrNamesAnother) {
    EXPECT_EQ(choose(), "eingebettet");
    EXPECT_THAT(host.logger.lines, IsEmpty());

    setting = path;
    // The file has to exist on disk, but its content comes from the host's file system: the blank
    // written here is not what choose returns.
    std::ofstream(path) << ' ';
    host.fileSystem.files[path].content = "<aus-datei/>";
    EXPECT_EQ(choose(), "<aus-datei/>");

    setting = "\n<?xml version='1.0'?><extern/>";
    // The setting now holds the template itself, so no file system is needed, and a leading line
    // break does not hide the XML.
    host.fileSystemOffer = Offer::NoFactory;
    EXPECT_EQ(choose(), setting);

    const char* external = "vesk::qov2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet";
    EXPECT_THAT(host.logger.at(2), ElementsAre(EndsWith("Interpretiere sie als Dateipfad."), external, external));
    EXPECT_THAT(host.logger.at(4), IsEmpty());
}

TEST_F(PageDescription, APathThatCannotBeReadIsNeverTakenForTheTemplate) {
    setting = path;
    // Three causes are tried in turn: no such file, a file that the host cannot read, and no file
    // system object. Each logs an error and falls back to the embedded template, and the path text
    // itself is not returned.
    EXPECT_EQ(choose(), "eingebettet");
    std::ofstream(path) << "The fake host cannot read this.";
    EXPECT_EQ(choose(), "eingebettet");
    host.fileSystemOffer = Offer::NullObject;
    EXPECT_EQ(choose(), "eingebettet");

    const std::string unreadable = "Die Druckvorlage \"" + path + "\" konnte nicht gelesen werden";
    EXPECT_THAT(host.logger.at(4), ElementsAre(unreadable, unreadable, HasSubstr("'IFileSystemObject'")));
}

TEST_F(PageDescription, APathWithABackslashNamesNoOtherFile) {
    // Here a backslash is part of a name, and no file of this name exists.
    const std::filesystem::path folder = path + ".d";
    std::filesystem::create_directories(folder / "a");
    // This is the file that would be found if the backslash were turned into a separator. The fake
    // host offers "<falsch/>" under both spellings, so either mistake would show in the result.
    std::ofstream(folder / "a" / "b.xml") << ' ';
    setting = folder.string() + "/a\\b.xml";
    host.fileSystem.files[setting].content = "<falsch/>";
    host.fileSystem.files[(folder / "a" / "b.xml").string()].content = "<falsch/>";

    EXPECT_EQ(choose(), "eingebettet");
    EXPECT_THAT(host.logger.at(4), ElementsAre("Die Druckvorlage \"" + setting + "\" konnte nicht gelesen werden"));
    std::filesystem::remove_all(folder);
}

TEST_F(PageDescription, NeedsNoSettings) {
    // Ends the life of the entry behind the member setting, so this test works with the settings
    // map alone.
    host.settings.values.clear();
    for (const Offer offer : {Offer::Object, Offer::NullObject, Offer::NoFactory}) {
        host.settingsOffer = offer;
        EXPECT_EQ(choose(), "eingebettet");
    }
    EXPECT_THAT(host.logger.at(4), ElementsAre(EndsWith("konnte nicht ausgelesen werden"), StartsWith("Kann Objekt"),
                                               StartsWith("Factory"), StartsWith("Kann Objekt")));
}

TEST_F(PageDescription, FailsWhenTheEmbeddedOneHasAnotherSizeThanStated) {
    // "eingebettet" has 11 bytes; a stated size just below or just above must both fail.
    for (const std::size_t size : {10, 12}) {
        embedded.inflatedSize = size;
        std::string text;
        EXPECT_FALSE(getPageDescription(&host.context, embedded, text)) << size;
    }
}

// Provides a complete job whose output pattern contains %t. Tests change the request or the fake
// service and then call createPdf.
struct CreatePdf : Test {
    CreatePdf() { host.request.parameters.outputFileName = "out/%t.pdf"; }

    void addBlocks(std::initializer_list<const char*> tickets) {
        for (const char* ticket : tickets) {
            host.request.addBlock(ticket);
        }
    }

    FakeHost host;
    FakePrintService service;
    print2::ObjectFactory factory;
    const iface::PropertyList properties;
    const std::string druckvorlage = "<vorlage/>";
    const SyntheticModel model;
    const ScriptedValidator validator{model.datenart()};
    // Declared last because it is built from the members above. Changes that a test makes to the
    // request later still take effect.
    PrintJob job{host.request, service, factory, &host.defdaten, properties, druckvorlage, validator};
};

TEST_F(CreatePdf, PrintsEveryBlockUnderItsOwnName) {
    // Without any block data the call fails; after blocks() the same job succeeds with nothing to
    // print.
    EXPECT_EQ(createPdf(job), util::VESK_GLOBAL_UNKNOWN);
    EXPECT_THAT(host.logger.at(4), ElementsAre("Keine Nutzdaten vorhanden"));
    host.request.blocks();
    EXPECT_EQ(createPdf(job), util::VESK_OK);

    addBlocks({"A", "B"});
    host.logger.lines.clear();
    // Runs once per block and ties each ticket to its index, so blocks passed in another order
    // would be noticed.
    service.print = [&](const FakePrintService::Call& call) {
        EXPECT_EQ(call.daten.getNutzdatenblock().getNutzdatenTicket(), call.daten.getBlockIndex() == 0 ? "A" : "B");
        EXPECT_EQ(call.daten.getBlockAnzahl(), 2);
        EXPECT_EQ(call.daten.getDefdaten(), &host.defdaten);
        EXPECT_EQ(call.druckvorlage, "<vorlage/>");
        EXPECT_TRUE(call.severalBlocks);
        return 0;
    };
    EXPECT_EQ(createPdf(job), util::VESK_OK);
    EXPECT_THAT(service.outputNames, ElementsAre(R"(out\A.pdf)", R"(out\B.pdf)"));
    EXPECT_THAT(host.logger.lines, ElementsAre(Pair(2, "Beginne PDF-Erstellung von 2 Nutzdatenbloecken"),
                                               Pair(1, "Beginn PDF-Erstellung des 0-ten Nutzdatenblocks"),
                                               Pair(1, "Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler"),
                                               _, _, Pair(2, "Beende PDF-Erstellung: Keine Fehler")));
}

TEST_F(CreatePdf, CanPrintTheFirstBlockAsIfItWereAlone) {
    addBlocks({"../A", "B"});
    // The job is treated like one with a single block: the ticket is not inserted, so "../A" is
    // not refused and %t stays in the name.
    job.firstBlockOnly = true;
    EXPECT_EQ(createPdf(job), util::VESK_OK);
    EXPECT_THAT(service.outputNames, ElementsAre(R"(out\%t.pdf)"));
    EXPECT_THAT(host.logger.at(2), Contains("Druck erfolgt nur fuer den ersten von 2 Nutzdatenbloecken"));
}

TEST_F(CreatePdf, StopsAtTheFirstBlockThatFails) {
    addBlocks({"A", "B", "C"});
    // Block 1 fails, so its code is returned and C is not printed.
    service.print = [](const auto& call) {
        return call.daten.getBlockIndex() == 1 ? util::VESK_GLOBAL_ILLEGAL_STATE : util::VESK_OK;
    };
    EXPECT_EQ(createPdf(job), util::VESK_GLOBAL_ILLEGAL_STATE);
    // An exception is caught as well, logged with its text and turned into VESK_GLOBAL_UNKNOWN.
    // The fake has recorded the name A by then, hence three names for both runs.
    service.print = [](const auto&) -> int { throw std::runtime_error("kaputt"); };
    EXPECT_EQ(createPdf(job), util::VESK_GLOBAL_UNKNOWN);

    EXPECT_THAT(service.outputNames, ElementsAre(R"(out\A.pdf)", R"(out\B.pdf)", R"(out\A.pdf)"));
    EXPECT_THAT(host.logger.at(4),
                ElementsAre("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = VESK_GLOBAL_ILLEGAL_STATE",
                            "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt"));
    EXPECT_THAT(host.logger.at(2), Contains("Beende PDF-Erstellung: Fehler sind aufgetreten").Times(2));
}

TEST_F(CreatePdf, RefusesATicketThatLeadsOutOfTheFolderUnlessNoFileIsWritten) {
    FakeParameters& parameters = host.request.parameters;
    parameters.outputFileName = "%t/x.pdf";
    for (const char* ticket : {"../A", "..", ""}) {
        // Drops the blocks of the previous round, since addBlocks only appends.
        host.request.nutzdaten.reset();
        addBlocks({ticket, "B"});
        service.outputNames.clear();
        parameters.otherOutput = nullptr;
        EXPECT_EQ(createPdf(job), util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD) << ticket;
        // The refusal comes before any printing, so the valid block B is not printed either.
        EXPECT_THAT(service.outputNames, IsEmpty());
        // Any pointer that is not null selects other output. No file is named then, and the same
        // tickets are accepted.
        parameters.otherOutput = this;
        EXPECT_EQ(createPdf(job), util::VESK_OK) << ticket;
    }
    // Names are cleared in each round, so these belong to the last one, with the empty ticket.
    EXPECT_THAT(service.outputNames, ElementsAre("Uebertragungsprotokoll", "B"));
}

TEST_F(CreatePdf, RefusesAPatternWithABackslashWhichWouldBecomeASeparator) {
    // Here the backslash belongs to the name "a\b.pdf", but in the output name it would look like
    // a folder "a". The pattern is refused for one block and for several, which gives the same
    // message twice.
    host.request.parameters.outputFileName = R"(out/a\b.pdf)";
    addBlocks({"A"});
    EXPECT_EQ(createPdf(job), util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    addBlocks({"B"});
    EXPECT_EQ(createPdf(job), util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(service.outputNames, IsEmpty());
    const std::string refusal =
        R"(Der PDF-Dateiname "out/a\b.pdf" darf keinen Backslash enthalten, da dieser hier Teil eines Namens ist)";
    EXPECT_EQ(host.logger.at(4), std::vector(2, refusal));

    host.request.parameters.otherOutput = this;
    EXPECT_EQ(createPdf(job), util::VESK_OK);
}

TEST_F(CreatePdf, NeverWritesOverThePdfOfAnEarlierBlock) {
    host.request.parameters.outputFileName = "out/m/%t.pdf";
    // The third block would get the file name of the first. A and B are printed before the
    // repetition is found, and the call then ends with an error.
    addBlocks({"A", "B", "A"});
    EXPECT_EQ(createPdf(job), util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(service.outputNames, ElementsAre(R"(out\m\A.pdf)", R"(out\m\B.pdf)"));
    EXPECT_THAT(host.logger.at(4),
                ElementsAre(R"(Die PDF-Datei "out/m/A.pdf" wurde bereits fuer einen anderen Nutzdatenblock erstellt)"));

    // With other output no file can be overwritten, so the repeated ticket is accepted.
    host.request.parameters.otherOutput = this;
    EXPECT_EQ(createPdf(job), util::VESK_OK);
}

}  // namespace
}  // namespace vesk::qov2::PrintUtils
