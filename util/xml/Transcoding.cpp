#include "util/xml/Transcoding.h"

#include <array>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

namespace vesk::util::xml {
namespace {

constexpr XMLSize_t kTranscoderBlockSize = 4096;

using XmlStringView = std::basic_string_view<XMLCh>;

constexpr XMLCh kFirstNonAscii = 0x80;

std::string replaceNonAscii(XmlStringView units) {
    std::string text;
    for (const XMLCh unit : units) {
        text += unit < kFirstNonAscii ? static_cast<char>(unit) : '?';
    }
    return text;
}

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEach = 0x400;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char16_t kReplacementCharacter = 0xFFFD;
/// Of UTF-32.
constexpr std::size_t kMaxUnitBytes = 4;

bool isSurrogate(char32_t unit, char32_t first) {
    return unit >= first && unit < first + kSurrogatesEach;
}

/// Null unless every unit up to `length` or to the terminating zero is ASCII.
std::optional<std::string> asAscii(const XMLCh* text, std::size_t length) {
    std::size_t end = 0;
    while (end < length && text[end] != 0 && text[end] < kFirstNonAscii) {
        ++end;
    }
    // Behind a zero within the length, a unit that cannot be converted still decides the result.
    if (end != length && (length != kZeroTerminated || text[end] != 0)) {
        return std::nullopt;
    }
    return std::string(text, text + end);
}

}  // namespace

std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const char* encoding) {
    try {
        auto result = xercesc::XMLTransService::Ok;
        std::unique_ptr<xercesc::XMLTranscoder> transcoder(
            xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding, result, kTranscoderBlockSize));
        if (result != xercesc::XMLTransService::Ok) {
            return nullptr;
        }
        return transcoder;
    } catch (const xercesc::OutOfMemoryException&) {
        return nullptr;
    }
}

std::shared_ptr<xercesc::XMLTranscoder> makeUtf8Transcoder() {
    auto transcoder = makeTranscoder("UTF-8");
    if (!transcoder) {
        // UTF-8 is built into Xerces, so only memory can be missing.
        throw std::bad_alloc();
    }
    return transcoder;
}

std::string transcodeToUtf8(const XMLCh* text, std::size_t length, xercesc::XMLTranscoder& utf8Transcoder,
                            TranscodeFailureMode failureMode) {
    if (text == nullptr) {
        return {};
    }
    // Names and messages are nearly always ASCII, which UTF-8 writes as it is; this spares a transcoder's buffers.
    if (std::optional<std::string> ascii = asAscii(text, length)) {
        return *std::move(ascii);
    }
    const XmlStringView units = length == kZeroTerminated ? XmlStringView(text) : XmlStringView(text, length);
    try {
        const xercesc::TranscodeToStr converted(units.data(), units.size(), &utf8Transcoder);
        return reinterpret_cast<const char*>(converted.str());
    } catch (const xercesc::OutOfMemoryException&) {
        return {};
    } catch (const xercesc::XMLException& error) {
        if (failureMode == TranscodeFailureMode::Throw) {
            const std::string message =
                transcodeToUtf8(error.getMessage(), kZeroTerminated, utf8Transcoder, TranscodeFailureMode::Discard);
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" + message +
                                     "\" Fehlercode: " + std::to_string(error.getCode()));
        }
        return failureMode == TranscodeFailureMode::Replace ? replaceNonAscii(units) : std::string();
    }
}

std::string transcodeToUtf8(const XMLCh* text, xercesc::XMLTranscoder& utf8Transcoder) {
    return transcodeToUtf8(text, kZeroTerminated, utf8Transcoder, TranscodeFailureMode::Replace);
}

std::shared_ptr<const WideEncoding> WideEncoding::find(const std::string& encoding) {
    // The encoding of nearly every document, which spares the probe.
    if (encoding == "UTF-8") {
        return nullptr;
    }
    const auto transcoder = makeTranscoder(encoding.c_str());
    if (!transcoder) {
        return nullptr;
    }
    // The bytes of one ASCII character tell the form, whatever the name.
    using namespace std::string_view_literals;
    constexpr std::pair<std::string_view, WideEncoding> kForms[] = {
        {"<\0"sv, {2, false}}, {"\0<"sv, {2, true}}, {"<\0\0\0"sv, {4, false}}, {"\0\0\0<"sv, {4, true}}};
    constexpr XMLCh kProbe = u'<';
    std::array<XMLByte, 2 * kMaxUnitBytes> bytes{};
    XMLSize_t unitsEaten = 0;
    const XMLSize_t length = transcoder->transcodeTo(&kProbe, 1, bytes.data(), bytes.size(), unitsEaten,
                                                     xercesc::XMLTranscoder::UnRep_RepChar);
    const std::string_view probe(reinterpret_cast<const char*>(bytes.data()), length);
    for (const auto& [lessThan, form] : kForms) {
        if (probe == lessThan) {
            return std::make_shared<const WideEncoding>(form);
        }
    }
    return nullptr;
}

WideEncoding::DecodedText WideEncoding::decode(std::string_view bytes) const {
    DecodedText text;
    text.units.reserve(bytes.size() / unitBytes_);
    text.offsets.reserve(bytes.size() / unitBytes_ + 1);
    std::size_t offset = 0;
    for (; offset + unitBytes_ <= bytes.size(); offset += unitBytes_) {
        char32_t value = 0;
        for (std::size_t byte = 0; byte < unitBytes_; ++byte) {
            value |= static_cast<char32_t>(static_cast<unsigned char>(bytes[offset + byte])) << shiftOf(byte);
        }
        if (value > kLastCodePoint) {
            value = kReplacementCharacter;
        }
        if (value >= kFirstSupplementary) {
            text.units += static_cast<char16_t>(kHighSurrogates + ((value - kFirstSupplementary) >> 10));
            text.offsets.push_back(offset);
            value = kLowSurrogates + ((value - kFirstSupplementary) & (kSurrogatesEach - 1));
        }
        text.units += static_cast<char16_t>(value);
        text.offsets.push_back(offset);
    }
    text.offsets.push_back(offset);
    return text;
}

std::string WideEncoding::toUtf8(std::string_view bytes) const {
    const std::u16string units = decode(bytes).units;
    return transcodeToUtf8(units.data(), units.size(), *makeUtf8Transcoder(), TranscodeFailureMode::Replace);
}

std::string WideEncoding::fromUtf8(std::string_view text) const {
    const XmlCharBuffer buffer(text, *makeUtf8Transcoder());
    const XmlStringView units = buffer.get();
    std::string bytes;
    bytes.reserve(units.size() * unitBytes_);
    for (std::size_t index = 0; index < units.size(); ++index) {
        char32_t value = units[index];
        if (unitBytes_ == kMaxUnitBytes && isSurrogate(value, kHighSurrogates) && index + 1 < units.size() &&
            isSurrogate(units[index + 1], kLowSurrogates)) {
            value = kFirstSupplementary + ((value - kHighSurrogates) << 10) + (units[++index] - kLowSurrogates);
        }
        for (std::size_t byte = 0; byte < unitBytes_; ++byte) {
            bytes += static_cast<char>((value >> shiftOf(byte)) & 0xFF);
        }
    }
    return bytes;
}

std::size_t WideEncoding::shiftOf(std::size_t byte) const {
    return 8 * (bigEndian_ ? unitBytes_ - 1 - byte : byte);
}

XmlCharBuffer::XmlCharBuffer(std::string_view text, xercesc::XMLTranscoder& transcoder) : units_(text.size() + 1) {
    std::vector<unsigned char> characterSizes(units_.size() + 1);
    XMLSize_t bytesEaten = 0;
    units_.resize(transcoder.transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), text.size(), units_.data(),
                                           units_.size(), bytesEaten, characterSizes.data()));
    units_.push_back(0);
}

}  // namespace vesk::util::xml
