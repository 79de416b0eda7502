#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/util/TransService.hpp>

namespace vesk::util::xml {

/// What `transcodeToUtf8` does with a text that it cannot convert.
enum class TranscodeFailureMode {
    /// Keeps the ASCII characters and writes "?" for every other unit.
    Replace,
    /// Throws `std::runtime_error`.
    Throw,
    /// Gives the empty text.
    Discard,
};

/// The length of a text that ends at its terminating zero.
inline constexpr std::size_t kZeroTerminated = std::numeric_limits<std::size_t>::max();

/// Null if Xerces cannot make a transcoder for `encoding`. A transcoder serves one thread at a time and must be gone
/// before Xerces is terminated.
std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const char* encoding);

/// Never null.
std::shared_ptr<xercesc::XMLTranscoder> makeUtf8Transcoder();

/// Converts `length` units, or fewer if there is a zero among them. A null `text` counts as empty.
std::string transcodeToUtf8(const XMLCh* text, std::size_t length, xercesc::XMLTranscoder& utf8Transcoder,
                            TranscodeFailureMode failureMode);

/// Converts a zero-terminated text with `TranscodeFailureMode::Replace`.
std::string transcodeToUtf8(const XMLCh* text, xercesc::XMLTranscoder& utf8Transcoder);

/// Owns a text in the zero-terminated UTF-16 form that Xerces takes.
class XmlCharBuffer {
public:
    /// `transcoder` is one for the encoding of `text`.
    XmlCharBuffer(std::string_view text, xercesc::XMLTranscoder& transcoder);

    const XMLCh* get() const { return units_.data(); }

private:
    std::vector<XMLCh> units_;
};

}  // namespace vesk::util::xml
