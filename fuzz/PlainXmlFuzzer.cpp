// The input is a document. Whenever the plain scanner reads it in place of Xerces, Xerces must read it too, with the
// same events.

#include <xercesc/util/PlatformUtils.hpp>

#include "fuzz/Fuzzer.h"
#include "tests/support/PlainXmlEvents.h"

namespace vesk::fuzz {
namespace {

using namespace test_support;

void compare(std::string_view document) {
    const std::optional<Events> plain = scanned(document);
    if (plain) {
        XercesRecorder xerces;
        require(xerces.read(document) == plain, "a plain document gives Xerces' events");
    }
}

}  // namespace
}  // namespace vesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool xercesReady = (xercesc::XMLPlatformUtils::Initialize(), true);
    vesk::fuzz::compare(vesk::fuzz::asText(data, size));
    return 0;
}
