/*
 * Sends one envelope through Host::print with options and settings derived from a number, then
 * compares what came out. The result code, the findings, the logged errors and the files in a
 * temporary folder must tell the same story, or require aborts. Test date and transmission time
 * are fixed, so that a stored input behaves the same on another day.
 */
#include "fuzz/FuzzedPrint.h"

#include <algorithm>
#include <bitset>
#include <filesystem>
#include <utility>

#include "fuzz/Fuzzer.h"
#include "host/Host.h"
#include "tests/support/TempDirectory.h"
#include "util/ResultCode.h"

namespace vesk::fuzz {
namespace {

namespace iface = plugin2::iface;

// Bit positions, with kVariantBits as their number. The bitset drops higher bits, so 5 and 13 both
// mean live, unsigned and with the full log. Without kLive, kSigned has no effect.
enum VariantBit { kLive, kSigned, kFullLog, kVariantBits };

host::RequestOptions makeOptions(std::bitset<kVariantBits> variant, std::string pdfPattern) {
    host::RequestOptions options{.pdfPattern = std::move(pdfPattern)};
    if (variant[kLive]) {
        options.send = true;
        options.transmission = {.signiert = variant[kSigned], .zeitpunkt = "20240705120000", .hashcode = "0123abcd"};
        options.fusstext = "Musterbuchhaltung";
    }
    return options;
}

host::Environment makeEnvironment(std::bitset<kVariantBits> variant, const std::string& druckvorlage,
                                  std::string& errors) {
    host::Environment environment;
    environment.settings.set(iface::kSettingTestDatum, "20240705120000");
    environment.settings.set(iface::kSettingDruckvorlage, druckvorlage);
    if (variant[kFullLog]) {
        environment.settings.set(iface::kSettingRegelprotokoll, "true");
        environment.logLevel = iface::LogLevel::Trace;
    }
    // Holds a reference to the caller's string, which must outlive the environment. Lower levels
    // are dropped, so a full log cannot pass for the explanation of a failure.
    environment.logSink = [&errors](iface::LogLevel level, std::string_view text) {
        if (level >= iface::LogLevel::Error) {
            errors.append(text).append("\n");
        }
    };
    return environment;
}

}  // namespace

void printEnvelope(std::string envelope, const std::string& druckvorlage, std::size_t variant) {
    static const host::Host host;
    // New for each call, because the test for an empty folder must see only this envelope's files.
    const test_support::TempDirectory directory;
    std::string errors;
    const auto [code, report] = host.print(std::move(envelope), makeOptions(variant, directory / "block-%t.pdf"),
                                           makeEnvironment(variant, druckvorlage, errors));

    const bool accepted = code == util::VESK_OK || code == util::VESK_GLOBAL_HINWEISE;
    const bool foundErrors = std::ranges::count(report.findings, host::Severity::Error, &host::Finding::severity) > 0;
    const bool printed = !std::filesystem::is_empty(directory.path());
    // A payload that the reader refuses, such as an empty one, has no code of its own.
    const bool payloadRefused = errors.find("Laufzeitfehler aufgetreten, Nachricht: ") != std::string::npos;
    require(code != util::VESK_GLOBAL_UNKNOWN || payloadRefused, "no input causes an internal error\n" + errors);
    require(!foundErrors || (!accepted && !printed), "an envelope with errors is neither accepted nor printed");
    require(!accepted || printed, "an accepted envelope is printed");
    require(accepted || foundErrors || !errors.empty(), "a finding or a log line explains a failure");
}

}  // namespace vesk::fuzz
