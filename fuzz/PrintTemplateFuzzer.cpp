// The input is an external print template, with which one of the examples is printed.

#include <array>
#include <string>

#include "fuzz/FuzzedPrint.h"
#include "fuzz/Fuzzer.h"
#include "util/platform/FileContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vesk::util::platform::readFile;
    static const std::array kEnvelopes = {
        readFile(EXAMPLE_DIR "/voranmeldung.xml"), readFile(EXAMPLE_DIR "/dauerfristverlaengerung.xml"),
        readFile(EXAMPLE_DIR "/sondervorauszahlung.xml"), readFile(EXAMPLE_DIR "/sammellieferung.xml")};

    const std::string druckvorlage(vesk::fuzz::asText(data, size));
    // The plugin would take a text without an XML declaration for the path of a file to read.
    if (druckvorlage.starts_with("<?xml")) {
        vesk::fuzz::printEnvelope(kEnvelopes[size % kEnvelopes.size()], druckvorlage, size / kEnvelopes.size());
    }
    return 0;
}
