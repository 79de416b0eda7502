#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/util/TransService.hpp>

namespace vesk::util::xml {

/// A document declares another encoding than the one its reader expects.
class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A document handler that ignores every event, as a base for those that want only a few.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    void docCharacters(const XMLCh*, XMLSize_t, bool) override {}
    void docComment(const XMLCh*) override {}
    void docPI(const XMLCh*, const XMLCh*) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, unsigned int, bool, const XMLCh*) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh*, XMLSize_t, bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl&, unsigned int, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
};

/// Checks the encoding named in a document's XML declaration. A document that names none always passes.
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    /// An empty `expectedEncoding` accepts any.
    XmlEncodingHandler(std::string expectedEncoding, std::shared_ptr<xercesc::XMLTranscoder> utf8Transcoder);

    /// Throws `WrongEncodingException` unless the encodings are the same but for letter case and surrounding blanks.
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* autoEncoding) override;

    bool hasDeclaredEncoding() const { return !declaredEncoding_.empty(); }

private:
    std::shared_ptr<xercesc::XMLTranscoder> utf8Transcoder_;
    std::string expectedEncoding_;
    std::string declaredEncoding_;
};

}  // namespace vesk::util::xml
