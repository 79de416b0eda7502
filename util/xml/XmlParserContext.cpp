#include "util/xml/XmlParserContext.h"

#include <utility>

#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/internal/ReaderMgr.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace vesk::util::xml {

RestrictedSaxReader::RestrictedSaxReader() : SAX2XMLReaderImpl(&memory) {
    using xercesc::XMLUni;
    const std::pair<const XMLCh*, bool> features[] = {
        {XMLUni::fgXercesCalculateSrcOfs, true},
        {XMLUni::fgXercesSchema, false},
        {XMLUni::fgSAX2CoreValidation, false},
        {XMLUni::fgSAX2CoreNameSpaces, true},
        // With the namespace declarations in it, the attribute list mirrors the start tag.
        {XMLUni::fgSAX2CoreNameSpacePrefixes, true},
        {XMLUni::fgXercesLoadSchema, false},
        {XMLUni::fgXercesLoadExternalDTD, false},
        {XMLUni::fgXercesDisableDefaultEntityResolution, true},
    };
    for (const auto& [feature, value] : features) {
        SAX2XMLReaderImpl::setFeature(feature, value);
    }
}

void RestrictedSaxReader::refuse(const XMLCh* reason) const {
    throw xercesc::SAXParseException(reason, *locator_);
}

const XMLCh* RestrictedSaxReader::getEncodingInUse() const {
    // The parser's locator is the manager of its readers, which knows their encodings.
    const auto* readers = dynamic_cast<const xercesc::ReaderMgr*>(locator_);
    return readers != nullptr ? readers->getCurrentEncodingStr() : nullptr;
}

void RestrictedSaxReader::startElement(const xercesc::XMLElementDecl& element, unsigned int uriId, const XMLCh* prefix,
                                       const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                                       XMLSize_t attributeCount, bool isEmpty, bool isRoot) {
    elementNameId_ = element.getId();
    SAX2XMLReaderImpl::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
}

void RestrictedSaxReader::entityDecl(const xercesc::DTDEntityDecl& /*entity*/, bool /*isParameterEntity*/,
                                     bool /*isIgnored*/) {
    refuse(u"ENTITY-Deklarationen sind nicht zulaessig");
}

void RestrictedSaxReader::startAttList(const xercesc::DTDElementDecl& /*element*/) {
    refuse(u"ATTLIST-Deklarationen sind nicht zulaessig");
}

std::unique_ptr<XmlParserContext> createParserContext() {
    return std::make_unique<XmlParserContext>();
}

}  // namespace vesk::util::xml
