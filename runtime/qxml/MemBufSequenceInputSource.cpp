/*
 * Lets Xerces read several memory buffers as one input. `addBuffer` wraps each buffer in a source
 * of its own, and `makeStream` opens a new stream on each source, in the order of adding, and
 * chains them, so each call begins again at the first byte. An encoding reaches the parts already
 * added through `setEncoding`, and later parts when they are added.
 */
#include "runtime/qxml/MemBufSequenceInputSource.h"

#include <cstddef>
#include <utility>

#include <xercesc/util/BinInputStream.hpp>

namespace tolvarrules_54_0 {

namespace {

using Streams = std::vector<std::unique_ptr<xercesc::BinInputStream>>;

/// Delivers the bytes of its parts, one part after the other.
class BinMemSequenceInputStream : public xercesc::BinInputStream {
public:
    explicit BinMemSequenceInputStream(Streams parts) : parts_(std::move(parts)) {}

    XMLFilePos curPos() const override { return position_; }

    XMLSize_t readBytes(XMLByte* target, XMLSize_t maxCount) override {
        XMLSize_t delivered = 0;
        // With parts of 3 and 5 bytes and a `maxCount` of 4, the first pass takes 3 and moves on,
        // the second takes 1. Empty parts are passed over within the call, as Xerces takes a
        // result of 0 for the end of the input.
        while (delivered < maxCount && current_ < parts_.size()) {
            delivered += parts_[current_]->readBytes(target + delivered, maxCount - delivered);
            // A stream over memory falls short only at its end.
            if (delivered < maxCount) {
                ++current_;
            }
        }
        position_ += delivered;
        return delivered;
    }

    const XMLCh* getContentType() const override { return nullptr; }

private:
    Streams parts_;
    XMLFilePos position_ = 0;
    std::size_t current_ = 0;
};

}  // namespace

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
    Streams streams;
    streams.reserve(parts_.size());
    for (const auto& part : parts_) {
        streams.emplace_back(part->makeStream());
    }
    return new (getMemoryManager()) BinMemSequenceInputStream(std::move(streams));
}

void MemBufSequenceInputSource::setEncoding(const XMLCh* encoding) {
    InputSource::setEncoding(encoding);
    for (const auto& part : parts_) {
        part->setEncoding(encoding);
    }
}

void MemBufSequenceInputSource::addBuffer(std::string_view bytes) {
    auto part = std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(bytes.data()),
                                                             bytes.size(), getSystemId());
    // Lets the streams read the caller's memory directly, which is why it must outlive them.
    part->setCopyBufToStream(false);
    part->setEncoding(getEncoding());
    parts_.push_back(std::move(part));
}

}  // namespace tolvarrules_54_0
