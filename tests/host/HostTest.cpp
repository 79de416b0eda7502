#include <filesystem>
#include <future>
#include <latch>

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
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

Environment loggingTo(std::vector<std::string>& lines) {
    return {.logSink = [&lines](iface::LogLevel, std::string_view text) { lines.emplace_back(text); }};
}

bool isPluginMapped() {
    return util::contains(util::platform::readFile("/proc/self/maps"), "pvoxUStVA_2024.so");
}

TEST(Host, LearnsTheStateOfTheRecipient) {
    const Answer<CheckReport> answer = Host().check(edited(host_test::returnFor("2129081508158"), ">2129<", "> 2129<"));
    EXPECT_EQ(answer.code, util::VESK_OK);
    EXPECT_EQ(answer.value.empfaenger, "SH");
    EXPECT_EQ(answer.value.empfaengerId, "L");
}

TEST(Host, UnloadsThePluginAndLoadsItAgain) {
    const std::string envelope = example("fehler-und-hinweise");
    Answer<CheckReport> first;
    {
        const Host host;
        first = host.check(envelope);
        EXPECT_TRUE(isPluginMapped());
    }
    EXPECT_FALSE(isPluginMapped());
    EXPECT_EQ(first.code, util::VESK_GLOBAL_PRUEF_FEHLER);
    EXPECT_EQ(Host().check(envelope), first);
}

TEST(Host, GivesEachThreadItsOwnSettingsAndLog) {
    constexpr int kThreads = 8;
    const Host host;
    const std::string envelope = example("voranmeldung");
    std::latch start(kThreads);
    const auto work = [&](const std::string& badDate) {
        std::vector<std::string> lines;
        Environment environment = loggingTo(lines);
        start.arrive_and_wait();
        EXPECT_EQ(host.check(envelope, {}, environment).code, util::VESK_OK);
        environment.settings.set("test.datum", badDate);
        EXPECT_EQ(host.check(envelope, {}, environment).code, util::VESK_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG);
        EXPECT_THAT(lines, ElementsAre(HasSubstr(badDate)));
    };
    std::vector<std::future<void>> threads(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        threads[i] = std::async(std::launch::async, work, "thread" + std::to_string(i));
    }
    std::ranges::for_each(threads, &std::future<void>::get);
}

TEST(Host, ProbingThePdfFilesLeavesTheFolderAsItWas) {
    const test_support::TempDirectory directory;
    util::platform::writeFile(directory / "mandant-1002.pdf", "old");
    const Host host;
    const std::string envelope = example("sammellieferung");

    EXPECT_EQ(host.check(envelope, {.pdfPattern = directory / "%t.pdf"}).code, util::VESK_OK);
    EXPECT_EQ(util::platform::readFile(directory / "mandant-1002.pdf"), "old");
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

    EXPECT_THAT(print({}), AllOf(HasSubstr("-- Vorschau - Vorschau"), Not(isRecord), HasSubstr("Kanzlei Beispiel")));
    EXPECT_THAT(print(Transmission{.signiert = true, .zeitpunkt = "20240705142530", .hashcode = "C0FFEE"}),
                AllOf(isRecord, Not(isPreview), HasSubstr("05.07.2024 um 14:25:30"), HasSubstr("C0FFEE")));
    EXPECT_THAT(print(Transmission{.zeitpunkt = "  "}),
                AllOf(Not(isRecord), Not(isPreview), Not(HasSubstr("Übermittelt am"))));
}

TEST(Host, PrintsOnSeveralThreadsAndThenUnloadsThePlugin) {
    const test_support::TempDirectory directory;
    std::vector<std::future<std::string>> threads(8);
    {
        const Host host;
        for (std::size_t i = 0; i < threads.size(); ++i) {
            threads[i] = std::async(std::launch::async, [&host, path = directory / std::to_string(i)] {
                EXPECT_EQ(host.print(example("voranmeldung"), {.pdfPattern = path}).code, util::VESK_OK);
                return path;
            });
        }
        std::ranges::for_each(threads, &std::future<std::string>::wait);
    }
    EXPECT_FALSE(isPluginMapped());
    for (auto& thread : threads) {
        EXPECT_THAT(host_test::pdfText(thread.get()), HasSubstr("83 5.302,73"));
    }
}

TEST(Host, TurnsAnExceptionOfThePluginIntoACodeAndALogLine) {
    std::vector<std::string> lines;
    EXPECT_EQ(Host(THROWING_PLUGIN).check("", {}, loggingTo(lines)).code, util::VESK_GLOBAL_UNKNOWN);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("kaputt")));
}

TEST(Host, RefusesALibraryThatIsMissingOrNoPlugin) {
    using testing::ThrowsMessage;
    EXPECT_THAT([] { Host("/missing.so"); }, ThrowsMessage<std::runtime_error>(HasSubstr("/missing.so")));
    EXPECT_THAT([] { Host("libz.so.1"); }, ThrowsMessage<std::runtime_error>(HasSubstr("vesk_plugin2_initialize")));
}

}  // namespace
}  // namespace vesk::host
