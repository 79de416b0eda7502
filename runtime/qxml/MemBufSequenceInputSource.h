#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>

namespace tolvarrules_54_0 {

/// Presents several buffers to the parser as one document, without copying them. Used by one thread at a time.
class MemBufSequenceInputSource : public xercesc::InputSource {
public:
    explicit MemBufSequenceInputSource(const char* systemId) : InputSource(systemId) {}

    /// The caller owns the stream.
    xercesc::BinInputStream* makeStream() const override;
    void setEncoding(const XMLCh* encoding) override;
    /// Appends `bytes`, which must stay alive and unchanged until the parse ends.
    void addBuffer(std::string_view bytes);

private:
    std::vector<std::unique_ptr<xercesc::MemBufInputSource>> parts_;
};

}  // namespace tolvarrules_54_0
