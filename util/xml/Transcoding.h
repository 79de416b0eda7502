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

/// UTF-16 or UTF-32 in one byte order. Markup cannot be found in their bytes directly, since they do not write an
/// ASCII character as that one byte, so the bytes are decoded first. Any thread may use it.
class WideEncoding {
public:
    /// A text as UTF-16 units. `offsets` has the offset in its bytes at which each unit's character begins, and one
    /// more for their end.
    struct DecodedText {
        std::u16string units;
        std::vector<std::size_t> offsets;
    };

    /// Null unless `encoding`, by whatever name, is one of these forms.
    static std::shared_ptr<const WideEncoding> find(const std::string& encoding);

    /// `unitBytes` is 2 for UTF-16 and 4 for UTF-32.
    constexpr WideEncoding(std::size_t unitBytes, bool bigEndian) : unitBytes_(unitBytes), bigEndian_(bigEndian) {}

    /// Bytes behind the last whole unit are left out. A value beyond Unicode becomes U+FFFD.
    DecodedText decode(std::string_view bytes) const;
    std::string toUtf8(std::string_view bytes) const;
    std::string fromUtf8(std::string_view text) const;

private:
    /// Of the byte with this index within a unit.
    std::size_t shiftOf(std::size_t byte) const;

    std::size_t unitBytes_;
    bool bigEndian_;
};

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
