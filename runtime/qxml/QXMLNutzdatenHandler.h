#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "runtime/interfaces/data/IXMLReader.h"
#include "runtime/qxml/ChildOccurrences.h"
#include "runtime/qxml/ElementNames.h"
#include "runtime/qxml/QXMLIdentifierImpl.h"
#include "runtime/qxml/QXMLReaderOptions.h"
#include "runtime/qxml/UniversalStringTranscoder.h"
#include "util/xml/PlainXmlScanner.h"

namespace tolvarrules_54_0 {

/// Turns the parser's events for one payload into field values, or those of `scanPlainXml`. Lives for one read and
/// owns nothing it is given. It refuses a document by throwing `xercesc::SAXException`.
class QXMLNutzdatenHandler : public xercesc::DefaultHandler {
public:
    QXMLNutzdatenHandler(const QXMLReaderOptions& options, const QXMLEinleseZiel& ziel, ILogger& logger,
                         XMLFehlerListe& fehler, UniversalStringTranscoder& transcoder, ElementNames& names,
                         ChildOccurrences& childOccurrences, std::size_t payloadBytes);

    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName,
                      const xercesc::Attributes& attributes) override;
    void characters(const XMLCh* chars, XMLSize_t length) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName) override;

    void internalEntityDecl(const XMLCh* name, const XMLCh* value) override;
    void externalEntityDecl(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
    void unparsedEntityDecl(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId,
                            const XMLCh* notationName) override;

    /// The same events for a plain document, in UTF-8.
    void startPlainElement(std::string_view name, std::span<const vesk::util::xml::PlainAttribute> attributes);
    void plainCharacters(std::string_view text);
    void endPlainElement(std::string_view name);

    void warning(const xercesc::SAXParseException& problem) override;
    void error(const xercesc::SAXParseException& problem) override;
    void fatalError(const xercesc::SAXParseException& problem) override;

    /// The attributes of an element, as the handler asks for them.
    class AttributeList;

private:
    void enterElement();
    void openElement(const ElementNames::Name& name, const AttributeList& attributes);
    void closeElement();
    void readRootAttributes(const std::string& name, const AttributeList& attributes);
    void readMunoAttributes(const std::optional<std::string>& munoId,
                            const std::optional<std::string>& verifikationsId);
    void readFieldAttributes(const AttributeList& attributes);
    void readAnhaengeAttributes(const AttributeList& attributes);
    void requireNoFurtherAttributes(const AttributeList& attributes, std::size_t known);
    void openLevel(const ElementNames::Name& name);
    void storeLeaf();
    void storeUnder(const IIdentifier& feld);

    const QXMLReaderOptions& options_;
    const QXMLEinleseZiel& ziel_;
    ILogger& logger_;
    XMLFehlerListe& fehler_;
    UniversalStringTranscoder& transcoder_;
    ElementNames& names_;
    /// The document and each level of `position_`.
    ChildOccurrences& childOccurrences_;
    bool logsValues_;
    /// What the identifiers of the values still to come may take together.
    std::size_t identifierBytesLeft_;

    /// All open elements, also those that are no level of the path.
    std::size_t depth_ = 0;
    bool beforeRoot_ = true;
    /// The innermost open element has had no child so far.
    bool inLeaf_ = false;
    /// The first level of the path is "Anhaenge".
    bool inAnhaenge_ = false;
    QXMLIdentifierImpl position_{{}, {}};
    /// Kept as UTF-16 until the element ends, since Xerces may split a surrogate pair between two chunks.
    std::u16string text_;
    /// The text of a plain document, which comes in UTF-8.
    std::string plainText_;
    bool isPlain_ = false;
    std::string alias_;
    std::string referenzId_;
};

}  // namespace tolvarrules_54_0
