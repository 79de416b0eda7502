// The input is a whole envelope, which is read, processed and printed.

#include <string>

#include "fuzz/FuzzedPrint.h"
#include "fuzz/Fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The size chooses the options, so that every input stays a file that veskhost can be given.
    vesk::fuzz::printEnvelope(std::string(vesk::fuzz::asText(data, size)), /*druckvorlage=*/{}, size);
    return 0;
}
