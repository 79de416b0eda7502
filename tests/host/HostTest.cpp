/*
 * Loads the plugin through Host and sends the example envelopes through its check and print calls,
 * one after another and on eight threads. What a print call yields is gathered in a Result, so
 * that runs can be compared as a whole: across reloads of the plugin, and between threads and a
 * single caller. PDFs go to temporary directories, which the helper empties after each case. The
 * lifetime of a Host decides whether the plugin is loaded, which is why several tests put it in a
 * scope of its own.
 */
#include <filesystem>
#include <future>
#include <latch>
#include <map>

#include <gmock/gmock.h>

#include "host/Host.h"
#include "tests/host/Envelopes.h"
#include "tests/host/print/PdfReader.h"
#include "tests/support/TempDirectory.h"
#include "util/ResultCode.h"

namespace vesk::host {
namespace {

using host_test::edited;
using host_test::example;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The sink keeps a reference, so `lines` must outlive every call that uses the environment.
Environment loggingTo(std::vector<std::string>& lines) {
    return {.logSink = [&lines](iface::LogLevel, std::string_view text) { lines.emplace_back(text); }};
}

// The kernel lists each mapped library in this file, so the name vanishes once the plugin is
// really unloaded.
bool isPluginMapped() {
    return util::contains(util::platform::readFile("/proc/self/maps"), "pvoxUStVA_2024.so");
}

/// All that one print call gives.
struct Result {
    Answer<CheckReport> answer;
    std::vector<std::string> log;
    /// The bytes of each PDF by its name.
    std::map<std::string, std::string> files;

    // Includes the log and the bytes of the PDFs, so output that varies from run to run breaks the
    // comparisons.
    bool operator==(const Result&) const = default;
};

/// Checks and prints every kind of return, one with errors and one that is cut off. Leaves `directory` empty.
std::vector<Result> printExamples(const Host& host, const std::string& directory) {
    const std::pair<std::string, int> cases[] = {
        {example("voranmeldung"), util::VESK_OK},
        {example("dauerfristverlaengerung"), util::VESK_OK},
        {example("sondervorauszahlung"), util::VESK_OK},
        {example("sammellieferung"), util::VESK_OK},
        {example("fehler-und-hinweise"), util::VESK_GLOBAL_PRUEF_FEHLER},
        {example("voranmeldung").substr(0, 1000), util::VESK_IO_PARSE_FEHLER},
    };
    std::vector<Result> results;
    for (const auto& [envelope, code] : cases) {
        // The reference, which the log sink also uses, holds until the next emplace_back may move
        // the elements. Nothing uses it beyond its own pass of the loop.
        Result& result = results.emplace_back();
        result.answer = host.print(envelope, {.pdfPattern = directory + "/a.pdf"}, loggingTo(result.log));
        EXPECT_EQ(result.answer.code, code);
        for (const auto& file : std::filesystem::directory_iterator(directory)) {
            result.files[file.path().filename()] = util::platform::readFile(file.path());
            // Otherwise the next case would count this file as its own.
            std::filesystem::remove(file);
        }
        EXPECT_EQ(result.files.empty(), code != util::VESK_OK);
    }
    return results;
}

/// What `work(number)` gives on each of eight threads that start together.
template <typename Work>
auto onEightThreads(const Work& work) {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<std::future<decltype(work(0))>> threads(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        // The async policy is needed: a deferred task would wait at the latch inside get() for
        // threads that never start. `i` is copied because the loop changes it; the rest may be
        // captured by reference, since get() below waits for each thread.
        threads[i] = std::async(std::launch::async, [&, i] {
            start.arrive_and_wait();
            return work(i);
        });
    }
    std::vector<decltype(work(0))> results(kThreads);
    std::ranges::transform(threads, results.begin(), [](auto& thread) { return thread.get(); });
    return results;
}

TEST(Host, LearnsTheStateOfTheRecipient) {
    // The blank put before the office number must not keep it from being recognised.
    const Answer<CheckReport> answer = Host().check(edited(host_test::returnFor("2129081508158"), ">2129<", "> 2129<"));
    EXPECT_EQ(answer.code, util::VESK_OK);
    EXPECT_EQ(answer.value.empfaenger, "SH");
    EXPECT_EQ(answer.value.empfaengerId, "L");
}

// In the asan preset the leak sanitizer also finds what the plugin's statics leave behind.
TEST(Host, UnloadsThePluginAndLoadsItAgain) {
    const test_support::TempDirectory directory;
    const auto loadUseAndUnload = [&] {
        std::vector<Result> results;
        {
            // The host has to be gone before the mapping is looked at again, as its destructor
            // unloads the plugin.
            const Host host;
            results = printExamples(host, directory.path());
            EXPECT_TRUE(isPluginMapped());
        }
        EXPECT_FALSE(isPluginMapped());
        return results;
    };
    const std::vector<Result> first = loadUseAndUnload();
    // A second and a third load must match the first, so no state may survive an unload.
    EXPECT_EQ(loadUseAndUnload(), first);
    EXPECT_EQ(loadUseAndUnload(), first);
}

TEST(Host, ProbingThePdfFilesLeavesTheFolderAsItWas) {
    const test_support::TempDirectory directory;
    // This is the name the pattern gives for one of the tickets in the envelope, so the probe
    // meets an existing file there and missing ones elsewhere.
    util::platform::writeFile(directory / "mandant-1002.pdf", "old");
    const Host host;
    const std::string envelope = example("sammellieferung");

    EXPECT_EQ(host.check(envelope, {.pdfPattern = directory / "%t.pdf"}).code, util::VESK_OK);
    EXPECT_EQ(util::platform::readFile(directory / "mandant-1002.pdf"), "old");
    // One entry is left, so the files created by the probe are gone again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
    EXPECT_EQ(host.check(envelope, {.pdfPattern = directory / "missing/%t.pdf"}).code,
              util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD);
}

TEST(Host, MarksAPrintAsPreviewOrAsTheRecordOfASignedTransmission) {
    const test_support::TempDirectory directory;
    const Host host;
    const auto print = [&](std::optional<Transmission> transmission) {
        const RequestOptions options{
            .pdfPattern = directory / "a.pdf", .transmission = std::move(transmission), .fusstext = "Kanzlei Beispiel"};
        EXPECT_EQ(host.print(example("voranmeldung"), options).code, util::VESK_OK);
        return host_test::pdfText(options.pdfPattern);
    };
    const auto isPreview = HasSubstr("Vorschau");
    const auto isRecord = HasSubstr("Für Ihre Unterlagen");

    // No transmission at all makes a preview. A signed one makes a record with its time and hash
    // code. One that is unsigned with a blank time makes neither and prints no time line.
    EXPECT_THAT(print({}), AllOf(HasSubstr("-- Vorschau - Vorschau"), Not(isRecord), HasSubstr("Kanzlei Beispiel")));
    EXPECT_THAT(print(Transmission{.signiert = true, .zeitpunkt = "20240705142530", .hashcode = "C0FFEE"}),
                AllOf(isRecord, Not(isPreview), HasSubstr("05.07.2024 um 14:25:30"), HasSubstr("C0FFEE")));
    EXPECT_THAT(print(Transmission{.zeitpunkt = "  "}),
                AllOf(Not(isRecord), Not(isPreview), Not(HasSubstr("Übermittelt am"))));
}

TEST(Host, TurnsAnExceptionOfThePluginIntoACodeAndALogLine) {
    std::vector<std::string> lines;
    EXPECT_EQ(Host(THROWING_PLUGIN).check("", {}, loggingTo(lines)).code, util::VESK_GLOBAL_UNKNOWN);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("kaputt")));
}

TEST(Host, RefusesALibraryThatIsMissingOrNoPlugin) {
    using testing::ThrowsMessage;
    EXPECT_THAT([] { Host("/missing.so"); }, ThrowsMessage<std::runtime_error>(HasSubstr("/missing.so")));
    // zlib can be loaded but lacks the entry point, so the message names the symbol and not the
    // file.
    EXPECT_THAT([] { Host("libz.so.1"); }, ThrowsMessage<std::runtime_error>(HasSubstr("vesk_plugin2_initialize")));
}

// The tsan preset runs this suite. The threads come first, so that they meet every static of host and plugin cold.
TEST(Threads, CheckAndPrintLikeOneThread) {
    const auto printInOwnDirectory = [](const Host& host) {
        // Each call needs its own directory because printExamples reads and deletes whatever it
        // finds there. The temporary lives until printExamples has returned.
        return printExamples(host, test_support::TempDirectory().path());
    };
    std::vector<std::vector<Result>> together;
    {
        const Host host;
        together = onEightThreads([&](int) { return printInOwnDirectory(host); });
    }
    EXPECT_FALSE(isPluginMapped());
    // The single-threaded run comes last, with a newly loaded plugin, since running it first would
    // warm up the statics.
    EXPECT_THAT(together, Each(printInOwnDirectory(Host())));
}

TEST(Threads, HaveTheirOwnSettingsAndLog) {
    const Host host;
    const auto logs = onEightThreads([&](int number) {
        std::vector<std::string> lines;
        Environment environment = loggingTo(lines);
        environment.logLevel = iface::LogLevel::Trace;
        environment.settings.set("regeln.protokoll", "true");
        EXPECT_EQ(host.check(example("voranmeldung"), {}, environment).code, util::VESK_OK);
        // The invalid date carries the thread's number into the error message. Filtering for it
        // must leave one line with the thread's own number; a setting or log line from another
        // thread would show here.
        environment.settings.set("test.datum", "thread" + std::to_string(number));
        EXPECT_EQ(host.check(example("voranmeldung"), {}, environment).code,
                  util::VESK_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG);
        std::erase_if(lines, [](const std::string& line) { return !util::contains(line, "'thread"); });
        return lines;
    });
    for (std::size_t number = 0; number < logs.size(); ++number) {
        EXPECT_THAT(logs[number], ElementsAre(HasSubstr("thread" + std::to_string(number))));
    }
}

}  // namespace
}  // namespace vesk::host
