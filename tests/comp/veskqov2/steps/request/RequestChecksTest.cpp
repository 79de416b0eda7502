/*
 * Runs four checks of a request, each as a step handed to a fake host, and compares the result
 * code and the lines logged at level 4. A test fills the host's request first, runs the step, then
 * reads what the fake logger and file system recorded. Both keep their records across the runs of
 * one host, so an expectation may cover several runs.
 */
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "comp/veskqov2/steps/request/CheckMaxNumSammeldaten.h"
#include "comp/veskqov2/steps/request/CheckNutzdatenTickets.h"
#include "comp/veskqov2/steps/request/CheckPrintWriteAccess.h"
#include "comp/veskqov2/steps/request/CheckSammeldaten.h"
#include "tests/support/FakeHost.h"
#include "util/FilePath.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

using namespace test_support;
using namespace util;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

CheckMaxNumSammeldaten allowBlocks(const char* count) {
    return CheckMaxNumSammeldaten(DataProcessingInfo(PropertyList{{"allowMultipleData", count}}));
}

TEST(RequestChecks, StopARequestThatIsUnreadOrEmpty) {
    CheckMaxNumSammeldaten maxNum = allowBlocks("1");
    CheckNutzdatenTickets tickets;
    CheckSammeldaten sammeldaten(std::make_unique<NutzdatenComparisons>(""));
    for (IProcessingStep* step : std::initializer_list<IProcessingStep*>{&maxNum, &tickets, &sammeldaten}) {
        FakeHost host;
        // Until blocks() is called the request counts as unread. The call below adds no block, yet
        // afterwards the step meets a request that was read and is empty, which has another code.
        EXPECT_EQ(host.run(*step), VESK_GLOBAL_ILLEGAL_STATE);
        host.request.blocks();
        EXPECT_EQ(host.run(*step), VESK_GLOBAL_INTERNER_FEHLER);
    }
}

TEST(CheckMaxNumSammeldaten, LimitsTheNumberOfBlocks) {
    FakeHost host;
    for (const char* ticket : {"1", "2", "3"}) {
        host.request.addBlock(ticket);
    }
    // 4294967295 is 2^32 - 1 and would become -1 as a signed 32-bit number, so the limit must be
    // compared unsigned or wider. A limit of 1 has its own code; 0 and 2 share the general one.
    const std::pair<const char*, int> cases[] = {
        {"4294967295", VESK_OK},
        {"3", VESK_OK},
        {"2", VESK_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE},
        {"1", VESK_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE},
        {"0", VESK_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE},
    };
    for (const auto& [count, code] : cases) {
        CheckMaxNumSammeldaten step = allowBlocks(count);
        EXPECT_EQ(host.run(step), code) << count;
    }
}

TEST(CheckNutzdatenTickets, SeveralTicketsMustDifferAndFitIntoFileNames) {
    const std::string illegal =
        "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen nicht zulaessig sind. "
        "Unzulaessig: <>?\":|\\/*";
    // Case counts, so "A" and "a" differ. A lone ticket is not held against the file name rules,
    // hence "a/b" passes. The first fault in order ends the check: in A, B, A, c: it is the
    // repeated A, in A, c:, A the colon.
    const struct {
        std::vector<std::string> tickets;
        int code;
        std::vector<std::string> lines = {};
    } cases[] = {
        {{"A", "a", ""}, VESK_OK},
        {{"a/b"}, VESK_OK},
        {{"A", "B", "A", "c:"}, VESK_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG, {"Nutzdatenticket A kommt mehrfach vor"}},
        {{"A", "c:", "A"}, VESK_IO_READER_FORMALE_FEHLER, {illegal}},
        {{"..", "A", "B"}, VESK_IO_READER_FORMALE_FEHLER, {illegal}},
    };
    CheckNutzdatenTickets step;
    for (const auto& [tickets, code, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(tickets));
        // A new host per case keeps blocks and log lines apart. The step serves every case and so
        // must carry nothing over.
        FakeHost host;
        for (const std::string& ticket : tickets) {
            host.request.addBlock(ticket);
        }
        EXPECT_EQ(host.run(step), code);
        EXPECT_EQ(host.logger.at(4), lines);
    }
}

struct CheckPrintWriteAccessTest : testing::Test {
    CheckPrintWriteAccessTest() {
        parameters.print = true;
        parameters.outputFileName = "out/ustva.pdf";
    }

    FakeHost host;
    // Refers into host, which must therefore be declared first.
    FakeParameters& parameters = host.request.parameters;
    CheckPrintWriteAccess step;
};

TEST_F(CheckPrintWriteAccessTest, LooksAtTheRequestOnlyWhenFilesWillBePrinted) {
    parameters.print = false;
    EXPECT_EQ(host.run(step), VESK_OK);
    parameters.print = true;
    // The test just needs a pointer that is not null. The step then returns before it asks for the
    // blocks, which are still unread.
    parameters.otherOutput = this;
    EXPECT_EQ(host.run(step), VESK_OK);
    parameters.otherOutput = nullptr;
    EXPECT_EQ(host.run(step), VESK_GLOBAL_ILLEGAL_STATE);
}

TEST_F(CheckPrintWriteAccessTest, ProbesEachMissingFileAndLeavesNoneBehind) {
    host.request.addBlock("A");
    EXPECT_EQ(host.run(step), VESK_OK);
    host.request.addBlock("B");
    EXPECT_EQ(host.run(step), VESK_OK);
    // One block takes the pattern as it stands; with two, each ticket goes before the extension.
    // The list spans both runs.
    EXPECT_THAT(host.fileSystem.created, ElementsAre(R"(out\ustva.pdf)", R"(out\ustva_A.pdf)", R"(out\ustva_B.pdf)"));
    EXPECT_THAT(host.fileSystem.files, IsEmpty());

    // The check ends at the first file it cannot create, so B is not reported.
    host.fileSystem.canCreate = false;
    EXPECT_EQ(host.run(step), VESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(host.logger.at(4), ElementsAre("PDF-Datei fuer Ausdruck kann nicht angelegt werden: out/ustva_A.pdf"));
}

TEST_F(CheckPrintWriteAccessTest, RefusesAPatternWithABackslashWhichWouldBecomeASeparator) {
    parameters.outputFileName = R"(out/a\b.pdf)";
    host.request.addBlock("A");
    EXPECT_EQ(host.run(step), VESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(host.fileSystem.created, IsEmpty());
    EXPECT_THAT(host.logger.at(4), ElementsAre(HasSubstr(R"("out/a\b.pdf" darf keinen Backslash enthalten)")));
}

TEST_F(CheckPrintWriteAccessTest, ProbesNoFileThatAnEmptyTicketMovesOutOfItsFolder) {
    // One block leaves %t in the name as it is. With two, the empty ticket makes it /x.pdf in the
    // root folder, and the run fails before B is probed.
    parameters.outputFileName = "%t/x.pdf";
    host.request.addBlock("");
    EXPECT_EQ(host.run(step), VESK_OK);
    host.request.addBlock("B");
    EXPECT_EQ(host.run(step), VESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(host.fileSystem.created, ElementsAre(R"(%t\x.pdf)"));
}

TEST_F(CheckPrintWriteAccessTest, AnExistingFileMustBeWritableAndNotInUse) {
    // flock needs a real file, and the process id keeps test processes running at once from
    // sharing it.
    const std::string path = testing::TempDir() + "vesk-write-access-" + std::to_string(::getpid()) + ".pdf";
    const std::string name = FilePath(path).string();
    std::ofstream(path) << "alt";
    parameters.outputFileName = path;
    host.request.addBlock("A");
    host.fileSystem.files[name] = {};
    EXPECT_EQ(host.run(step), VESK_OK);
    // "alt" has three bytes, so the probe neither truncated nor appended.
    EXPECT_EQ(std::filesystem::file_size(path), 3U);
    EXPECT_TRUE(host.fileSystem.files.contains(name));

    const int viewer = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A flock lock belongs to the open file description, so this one gets in the way of an
    // exclusive lock even within the same process.
    EXPECT_EQ(::flock(viewer, LOCK_SH | LOCK_NB), 0);
    EXPECT_EQ(host.run(step), VESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    ::close(viewer);

    // The lock went with close(), so this failure comes from the flag.
    host.fileSystem.files[name].writable = false;
    EXPECT_EQ(host.run(step), VESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_EQ(host.logger.at(4), std::vector(2, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + path));
    std::filesystem::remove(path);
}

TEST_F(CheckPrintWriteAccessTest, NeedsAFileSystemAndAName) {
    host.request.addBlock("A");
    parameters.outputFileName = "";
    // The code is the same for each offer; the log lines tell the causes apart. The last offer
    // gets past the file system and fails at the empty name.
    for (const Offer offer : {Offer::NoFactory, Offer::NullObject, Offer::Object}) {
        host.fileSystemOffer = offer;
        EXPECT_EQ(host.run(step), VESK_GLOBAL_INTERNER_FEHLER);
    }
    EXPECT_THAT(host.logger.at(4), ElementsAre("Factory fuer Dateisystemobjekt kann nicht instanziiert werden",
                                               "Dateisystemobjekt kann nicht instanziiert werden",
                                               "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
}

}  // namespace
}  // namespace vesk::qov2
