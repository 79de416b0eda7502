/*
 * Turns UTF-16 text into UTF-8 bytes and back with one Xerces transcoder, which the constructor
 * obtains from the global service of Xerces, so Xerces must be initialised first. Pure ASCII text
 * is copied unit by unit without Xerces; other text passes through a scratch buffer that is kept
 * for later calls.
 */
#include "runtime/qxml/UniversalStringTranscoder.h"

#include <algorithm>
#include <stdexcept>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace tolvarrules_54_0 {

namespace {

constexpr XMLSize_t kBlockSize = 4096;
constexpr XMLSize_t kMaxBytesPerUnit = 4;
constexpr char16_t kLastAscii = 0x7F;

}  // namespace

UniversalStringTranscoder::UniversalStringTranscoder() {
    // Xerces reports failure by this code or by an exception; both end as `std::runtime_error`.
    auto result = xercesc::XMLTransService::InternalFailure;
    try {
        transcoder_.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(xercesc::XMLRecognizer::UTF_8,
                                                                                          result, kBlockSize));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
    if (result != xercesc::XMLTransService::Ok) {
        throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
    }
}

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text) {
    return text == nullptr ? std::string() : toUtf8(std::u16string_view(text));
}

std::string UniversalStringTranscoder::toUtf8(std::u16string_view text) {
    // Nearly every name and value of a payload is ASCII, whose UTF-8 bytes are its code units.
    if (std::ranges::all_of(text, [](char16_t unit) { return unit <= kLastAscii; })) {
        std::string bytes(text.size(), '\0');
        std::ranges::transform(text, bytes.begin(), [](char16_t unit) { return static_cast<char>(unit); });
        return bytes;
    }
    // A unit needs at most 3 bytes and a surrogate pair 4, so the room suffices: 10 units ask for
    // 41 bytes. The buffer never shrinks.
    scratch_.resize(std::max(scratch_.size(), text.size() * kMaxBytesPerUnit + 1));
    XMLSize_t unitsEaten = 0;
    const XMLSize_t size = transcoder_->transcodeTo(text.data(), text.size(), scratch_.data(), scratch_.size(),
                                                    unitsEaten, xercesc::XMLTranscoder::UnRep_Throw);
    return {reinterpret_cast<const char*>(scratch_.data()), size};
}

std::u16string UniversalStringTranscoder::fromUtf8(std::string_view text) {
    // No UTF-8 byte yields more than one unit, so a zero remains behind the text for the search
    // below: "ä" has 2 bytes, gets room for 3 units and fills 1.
    std::u16string units(text.size() + 1, u'\0');
    std::vector<unsigned char> unitSizes(units.size());
    XMLSize_t bytesEaten = 0;
    transcoder_->transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), text.size(), units.data(), units.size(),
                               bytesEaten, unitSizes.data());
    units.resize(units.find(u'\0'));
    return units;
}

}  // namespace tolvarrules_54_0
