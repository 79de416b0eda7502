/*
 * Checks that a stream over several buffers reads like one over the joined text, whatever the
 * chunk size.
 */
#include <gmock/gmock.h>
#include <xercesc/util/BinInputStream.hpp>

#include "runtime/qxml/MemBufSequenceInputSource.h"

namespace tolvarrules_54_0 {
namespace {

TEST(MemBufSequenceInputSource, ReadsLikeTheJoinedBuffersInChunksOfAnySize) {
    MemBufSequenceInputSource source("id");
    // Empty buffers at the start, middle and end must not look like the end of the stream, which
    // Xerces recognises by a read of 0 bytes.
    for (const char* part : {"", "abc", "", "de", "f", ""}) {
        source.addBuffer(part);
    }
    const std::string joined = "abcdef";
    // Chunks of 4 give "abcd" and "ef", crossing buffers; 7 exceeds the whole text.
    for (XMLSize_t chunk = 1; chunk <= 7; ++chunk) {
        const std::unique_ptr<xercesc::BinInputStream> stream(source.makeStream());
        std::vector<XMLByte> bytes(chunk);
        for (XMLSize_t offset = 0; offset < joined.size(); offset += chunk) {
            const XMLSize_t count = stream->readBytes(bytes.data(), chunk);
            EXPECT_EQ(std::string(bytes.data(), bytes.data() + count), joined.substr(offset, chunk));
            EXPECT_EQ(stream->curPos(), offset + count);
        }
        EXPECT_EQ(stream->readBytes(bytes.data(), chunk), 0U);
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
