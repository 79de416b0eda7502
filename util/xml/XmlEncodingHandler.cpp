#include "util/xml/XmlEncodingHandler.h"

#include <utility>

#include "util/text/CaseMapping.h"
#include "util/text/StringUtils.h"
#include "util/xml/Transcoding.h"

namespace vesk::util::xml {
namespace {

std::string normalizeEncodingName(const std::string& name) {
    return toLower(trimView(name));
}

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(std::string expectedEncoding,
                                       std::shared_ptr<xercesc::XMLTranscoder> utf8Transcoder)
    : utf8Transcoder_(std::move(utf8Transcoder)), expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* /*version*/, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*autoEncoding*/) {
    declaredEncoding_ = transcodeToUtf8(encoding, *utf8Transcoder_);
    if (declaredEncoding_.empty() || expectedEncoding_.empty()) {
        return;
    }
    if (normalizeEncodingName(declaredEncoding_) != normalizeEncodingName(expectedEncoding_)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
    }
}

}  // namespace vesk::util::xml
