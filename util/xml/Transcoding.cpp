#include "util/xml/Transcoding.h"

#include <new>
#include <stdexcept>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

namespace vesk::util::xml {
namespace {

constexpr XMLSize_t kTranscoderBlockSize = 4096;

using XmlStringView = std::basic_string_view<XMLCh>;

std::string replaceNonAscii(XmlStringView units) {
    std::string text;
    for (const XMLCh unit : units) {
        text += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return text;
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
    const XmlStringView units = length == kZeroTerminated ? XmlStringView(text) : XmlStringView(text, length);
    if (units.empty()) {
        return {};
    }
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

XmlCharBuffer::XmlCharBuffer(std::string_view text, xercesc::XMLTranscoder& transcoder) : units_(text.size() + 1) {
    std::vector<unsigned char> characterSizes(units_.size() + 1);
    XMLSize_t bytesEaten = 0;
    units_.resize(transcoder.transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), text.size(), units_.data(),
                                           units_.size(), bytesEaten, characterSizes.data()));
    units_.push_back(0);
}

}  // namespace vesk::util::xml
