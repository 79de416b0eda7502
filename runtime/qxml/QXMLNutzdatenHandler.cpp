#include "runtime/qxml/QXMLNutzdatenHandler.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "runtime/qxml/DebugTexts.h"

namespace tolvarrules_54_0 {

namespace {

constexpr std::u16string_view kNutzdaten = u"Nutzdaten";
constexpr std::string_view kAnhaenge = "Anhaenge";

// Every value carries its whole path, so deep nesting or long names would make the memory of a read grow with the
// square of the payload's size.
constexpr std::size_t kMaxDepth = 256;
constexpr std::size_t kMaxPathBytes = 4096;
// Within these two limits an element of four bytes could still take five thousand. A real field takes about three
// for each of its own.
constexpr std::size_t kIdentifierBytesPerPayloadByte = 32;

struct Message {
    std::string_view code;
    std::string_view text;
};

constexpr Message kVersionNotSet{"versionNotSet", "The version information for the model is not set."};
constexpr Message kInvalidAttributesPresent{"invalidAttributesPresent",
                                            "There are XML elements with additional invalid attributes."};
constexpr Message kAnhaengeVersionNotSet{"anhaengeVersionNotSet",
                                         "The version for the root group 'Anhaenge' is not set."};

void report(XMLFehlerListe& fehler, const Message& message) {
    fehler.emplace_back(message.code, message.text);
}

bool hasText(const XMLCh* value) {
    return value != nullptr && *value != u'\0';
}

XMLSize_t countPresent(std::initializer_list<const XMLCh*> values) {
    return values.size() - static_cast<XMLSize_t>(std::ranges::count(values, nullptr));
}

XMLSize_t countSchemaInstanceAttributes(const xercesc::Attributes& attributes) {
    XMLSize_t count = 0;
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        if (xercesc::XMLString::equals(attributes.getURI(i), xercesc::SchemaSymbols::fgURI_XSI)) {
            ++count;
        }
    }
    return count;
}

// A few nested entities expand to gigabytes, and no payload needs one.
[[noreturn]] void refuseEntityDeclaration() {
    throw xercesc::SAXException(u"Entity-Deklarationen sind nicht erlaubt.");
}

}  // namespace

QXMLNutzdatenHandler::QXMLNutzdatenHandler(const QXMLReaderOptions& options, const QXMLEinleseZiel& ziel,
                                           ILogger& logger, XMLFehlerListe& fehler,
                                           UniversalStringTranscoder& transcoder, ElementNames& names,
                                           ChildOccurrences& childOccurrences, std::size_t payloadBytes)
    : options_(options),
      ziel_(ziel),
      logger_(logger),
      fehler_(fehler),
      transcoder_(transcoder),
      names_(names),
      childOccurrences_(childOccurrences),
      logsValues_(logger.isDebugEnabled()),
      identifierBytesLeft_(2 * kMaxPathBytes + kIdentifierBytesPerPayloadByte * payloadBytes) {
    childOccurrences_.restart();
}

void QXMLNutzdatenHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/,
                                        const xercesc::Attributes& attributes) {
    if (++depth_ > kMaxDepth) {
        throw xercesc::SAXException(u"Die Elemente sind zu tief verschachtelt.");
    }
    const std::u16string_view element(localName);
    if (element == kNutzdaten) {
        return;
    }
    inLeaf_ = true;
    text_.clear();
    alias_.clear();
    referenzId_.clear();

    const ElementNames::Name* name = &names_.find(element, transcoder_);
    const bool isAnhaenge = name->utf8 == kAnhaenge;
    if (std::exchange(beforeRoot_, false)) {
        readRootAttributes(name->utf8, attributes);
        if (!options_.rootGroupLevelAsRoot) {
            return;
        }
        if (!isAnhaenge && !options_.rootElementName.empty()) {
            // Counted as an element of that name, which may follow at the top level.
            name = &names_.find(transcoder_.fromUtf8(options_.rootElementName), transcoder_);
        }
    } else if (!isAnhaenge) {
        readFieldAttributes(attributes);
    }
    if (isAnhaenge) {
        readAnhaengeAttributes(attributes);
    }
    openLevel(*name);
}

void QXMLNutzdatenHandler::characters(const XMLCh* chars, XMLSize_t length) {
    if (inLeaf_) {
        text_.append(chars, length);
    }
}

void QXMLNutzdatenHandler::endElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/) {
    --depth_;
    if (localName == kNutzdaten) {
        return;
    }
    const bool isLeaf = std::exchange(inLeaf_, false);
    if (position_.getIndices().empty()) {
        return;
    }
    if (isLeaf) {
        storeLeaf();
    }
    position_.popLevel();
    childOccurrences_.close();
}

void QXMLNutzdatenHandler::internalEntityDecl(const XMLCh* /*name*/, const XMLCh* /*value*/) {
    refuseEntityDeclaration();
}

void QXMLNutzdatenHandler::externalEntityDecl(const XMLCh* /*name*/, const XMLCh* /*publicId*/,
                                              const XMLCh* /*systemId*/) {
    refuseEntityDeclaration();
}

void QXMLNutzdatenHandler::unparsedEntityDecl(const XMLCh* /*name*/, const XMLCh* /*publicId*/,
                                              const XMLCh* /*systemId*/, const XMLCh* /*notationName*/) {
    refuseEntityDeclaration();
}

void QXMLNutzdatenHandler::warning(const xercesc::SAXParseException& problem) {
    if (logger_.isWarnEnabled()) {
        logger_.warn(transcoder_.toUtf8(problem.getMessage()));
    }
}

void QXMLNutzdatenHandler::error(const xercesc::SAXParseException& problem) {
    if (logger_.isErrorEnabled()) {
        logger_.error(transcoder_.toUtf8(problem.getMessage()));
    }
}

void QXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& problem) {
    error(problem);
    throw problem;
}

void QXMLNutzdatenHandler::readRootAttributes(const std::string& name, const xercesc::Attributes& attributes) {
    const XMLCh* version = attributes.getValue(u"version");
    if (version != nullptr) {
        ziel_.steuerungsInformation.setVersion(transcoder_.toUtf8(version));
    }
    if (!hasText(version)) {
        report(fehler_, kVersionNotSet);
    }

    const XMLCh* art = attributes.getValue(u"art");
    if (art != nullptr) {
        ziel_.steuerungsInformation.setArt(transcoder_.toUtf8(art));
    } else {
        const bool hasRootGroup = options_.rootGroupLevelAsRoot || !options_.rootGroupName.empty();
        ziel_.steuerungsInformation.setArt(hasRootGroup && !options_.datenart.empty() ? options_.datenart : name);
    }

    const XMLCh* munoId = attributes.getValue(u"munoId");
    const XMLCh* verifikationsId = attributes.getValue(u"verifikationsId");
    readMunoAttributes(munoId, verifikationsId);

    requireNoFurtherAttributes(
        attributes, countPresent({version, art, munoId, verifikationsId}) + countSchemaInstanceAttributes(attributes));
}

void QXMLNutzdatenHandler::readMunoAttributes(const XMLCh* munoId, const XMLCh* verifikationsId) {
    if (!options_.readMunoDaten || ziel_.munoDaten == nullptr) {
        return;
    }
    if (hasText(munoId)) {
        ziel_.munoDaten->setMunoId(transcoder_.toUtf8(munoId));
    }
    if (hasText(verifikationsId)) {
        ziel_.munoDaten->setVerifikationsId(transcoder_.toUtf8(verifikationsId));
    }
}

void QXMLNutzdatenHandler::readFieldAttributes(const xercesc::Attributes& attributes) {
    if (attributes.getLength() == 0) {
        return;
    }
    const XMLCh* alias = attributes.getValue(u"alias");
    const XMLCh* referenzId = attributes.getValue(u"referenzId");
    alias_ = transcoder_.toUtf8(alias);
    referenzId_ = transcoder_.toUtf8(referenzId);
    requireNoFurtherAttributes(attributes, countPresent({alias, referenzId}));
}

void QXMLNutzdatenHandler::readAnhaengeAttributes(const xercesc::Attributes& attributes) {
    const XMLCh* version = attributes.getValue(u"version");
    if (!hasText(version)) {
        report(fehler_, kAnhaengeVersionNotSet);
    } else if (attributes.getLength() > 1) {
        report(fehler_, kInvalidAttributesPresent);
    } else {
        ziel_.steuerungsInformation.setAnhaengeVersion(transcoder_.toUtf8(version));
    }
}

void QXMLNutzdatenHandler::requireNoFurtherAttributes(const xercesc::Attributes& attributes, XMLSize_t known) {
    if (attributes.getLength() > known) {
        report(fehler_, kInvalidAttributesPresent);
    }
}

void QXMLNutzdatenHandler::openLevel(const ElementNames::Name& name) {
    if (position_.getIndices().empty()) {
        inAnhaenge_ = name.utf8 == kAnhaenge;
    }
    position_.pushLevel(name.utf8, childOccurrences_.count(name.id));
    if (position_.getName().size() > kMaxPathBytes) {
        throw xercesc::SAXException(u"Der Pfad eines Elements ist zu lang.");
    }
    childOccurrences_.open();
}

void QXMLNutzdatenHandler::storeLeaf() {
    const std::string& version = ziel_.steuerungsInformation.getAnhaengeVersion();
    if (!inAnhaenge_ || version.empty() || version == "1") {
        storeUnder(position_);
        return;
    }
    // Later versions of the attachments have a second level "Anhaenge" that the document does not show.
    Indices indices = position_.getIndices();
    indices.insert(indices.begin() + 1, 1);
    storeUnder(QXMLIdentifierImpl("/Anhaenge" + position_.getName(), std::move(indices)));
}

void QXMLNutzdatenHandler::storeUnder(const IIdentifier& feld) {
    const std::size_t bytes = feld.getName().size() + feld.getIndices().size() * sizeof(Indices::value_type);
    if (bytes > identifierBytesLeft_) {
        throw xercesc::SAXException(u"Die Pfade der Elemente sind zusammen zu lang.");
    }
    identifierBytesLeft_ -= bytes;
    if (logsValues_) {
        logger_.debug(describeStoredValue(feld));
    }
    ziel_.daten.addWert(feld, transcoder_.toUtf8(text_));
    if (ziel_.aliasDaten != nullptr && !alias_.empty()) {
        ziel_.aliasDaten->addWert(feld, alias_);
    }
    if (options_.readMunoDaten && ziel_.munoDaten != nullptr && !referenzId_.empty()) {
        ziel_.munoDaten->addWert(feld, referenzId_);
    }
}

}  // namespace tolvarrules_54_0
