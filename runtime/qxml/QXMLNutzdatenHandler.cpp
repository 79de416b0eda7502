/*
 * Turns the start, text and end events of one payload into values, each stored under the path of
 * its element and the occurrence number on every level. Xerces delivers UTF-16 and the plain
 * scanner UTF-8, and both routes meet in openElement and closeElement. A start makes its element a
 * leaf until a child starts, and the end stores the collected text if it still is one. The first
 * element other than "Nutzdaten" is the root, whose attributes go to the control information. The
 * version of the attachments has to be read before their values, because it decides the paths of
 * those values.
 */
#include "runtime/qxml/QXMLNutzdatenHandler.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "runtime/qxml/DebugTexts.h"

namespace tolvarrules_54_0 {

namespace {

using vesk::util::xml::kNamespaceAttribute;
using vesk::util::xml::PlainAttribute;

constexpr std::u16string_view kNutzdaten = u"Nutzdaten";
constexpr std::string_view kNutzdatenUtf8 = "Nutzdaten";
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

// Treats a missing and an empty attribute alike. countPresent does not: an empty version on the
// root is reported as not set, yet still counts as a known attribute.
bool hasText(const std::optional<std::string>& value) {
    return value && !value->empty();
}

// Takes pointers because an initializer list of optionals would copy the strings.
std::size_t countPresent(std::initializer_list<const std::optional<std::string>*> values) {
    return static_cast<std::size_t>(
        std::ranges::count_if(values, [](const auto* value) { return value->has_value(); }));
}

/// The name of an attribute without prefix, as Xerces and as plain XML give it.
struct AttributeName {
    const XMLCh* wide;
    std::string_view utf8;
};

constexpr AttributeName kVersion{u"version", "version"};
constexpr AttributeName kArt{u"art", "art"};
constexpr AttributeName kMunoId{u"munoId", "munoId"};
constexpr AttributeName kVerifikationsId{u"verifikationsId", "verifikationsId"};
constexpr AttributeName kAlias{u"alias", "alias"};
constexpr AttributeName kReferenzId{u"referenzId", "referenzId"};

// A few nested entities expand to gigabytes, and no payload needs one.
[[noreturn]] void refuseEntityDeclaration() {
    throw xercesc::SAXException(u"Entity-Deklarationen sind nicht erlaubt.");
}

}  // namespace

// Hides from openElement which of the two sources the attributes come from. The destructor can be
// protected and non-virtual because the lists are temporaries that live for one start event and
// are not deleted through this base.
class QXMLNutzdatenHandler::AttributeList {
public:
    virtual std::size_t size() const = 0;
    /// The value in UTF-8.
    virtual std::optional<std::string> value(const AttributeName& name) const = 0;
    /// How many are in the namespace of XML Schema instances.
    virtual std::size_t countSchemaInstance() const = 0;

protected:
    ~AttributeList() = default;
};

namespace {

class XercesAttributes final : public QXMLNutzdatenHandler::AttributeList {
public:
    XercesAttributes(const xercesc::Attributes& attributes, UniversalStringTranscoder& transcoder)
        : attributes_(attributes), transcoder_(transcoder) {}

    std::size_t size() const override { return attributes_.getLength(); }

    // Xerces looks the name up as a qualified name, so an attribute with a prefix is not found
    // here and counts as a further one. Null means absent, while an empty value is returned as an
    // empty string.
    std::optional<std::string> value(const AttributeName& name) const override {
        const XMLCh* value = attributes_.getValue(name.wide);
        return value != nullptr ? std::optional(transcoder_.toUtf8(value)) : std::nullopt;
    }

    std::size_t countSchemaInstance() const override {
        std::size_t count = 0;
        for (XMLSize_t i = 0; i < attributes_.getLength(); ++i) {
            // Compares the namespace and not the prefix, so it works for whatever prefix the
            // document binds. This needs the namespace processing that the reader turns on.
            if (xercesc::XMLString::equals(attributes_.getURI(i), xercesc::SchemaSymbols::fgURI_XSI)) {
                ++count;
            }
        }
        return count;
    }

private:
    const xercesc::Attributes& attributes_;
    UniversalStringTranscoder& transcoder_;
};

/// Plain XML has no prefixes, so no attribute is in a namespace. Like Xerces, this leaves out the namespace
/// declaration.
class PlainAttributes final : public QXMLNutzdatenHandler::AttributeList {
public:
    explicit PlainAttributes(std::span<const PlainAttribute> attributes) : attributes_(attributes) {}

    // With "xmlns" and "version" present this gives 2 - 1 = 1, so a namespace declaration is not
    // reported as an invalid attribute.
    std::size_t size() const override {
        return attributes_.size() -
               static_cast<std::size_t>(std::ranges::count(attributes_, kNamespaceAttribute, &PlainAttribute::name));
    }

    std::optional<std::string> value(const AttributeName& name) const override {
        const auto found = std::ranges::find(attributes_, name.utf8, &PlainAttribute::name);
        return found != attributes_.end() ? std::optional(found->value) : std::nullopt;
    }

    std::size_t countSchemaInstance() const override { return 0; }

private:
    std::span<const PlainAttribute> attributes_;
};

}  // namespace

// The budget for identifiers grows with the payload: 1000 bytes allow 2 * 4096 + 32 * 1000 = 40192
// bytes. The fixed part leaves room for long paths in a small payload.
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
    // The counts belong to the caller and may be left from an earlier payload, so they are reset
    // before the first element is counted.
    childOccurrences_.restart();
}

void QXMLNutzdatenHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/,
                                        const xercesc::Attributes& attributes) {
    enterElement();
    const std::u16string_view element(localName);
    // A "Nutzdaten" element counts towards the depth but touches neither the leaf state nor the
    // text. Inside a leaf, its text therefore becomes part of that leaf's value.
    if (element != kNutzdaten) {
        text_.clear();
        openElement(names_.find(element, transcoder_), XercesAttributes(attributes, transcoder_));
    }
}

void QXMLNutzdatenHandler::characters(const XMLCh* chars, XMLSize_t length) {
    // Text may come in several pieces, so it is appended. Once a child has started, the parent is
    // no longer a leaf: text before the child is cleared by the child's start, and text after it
    // is ignored here.
    if (inLeaf_) {
        text_.append(chars, length);
    }
}

void QXMLNutzdatenHandler::endElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/) {
    --depth_;
    if (localName != kNutzdaten) {
        closeElement();
    }
}

void QXMLNutzdatenHandler::startPlainElement(std::string_view name, std::span<const PlainAttribute> attributes) {
    // Set before any value can be stored, so that storeUnder takes the UTF-8 buffer instead of
    // converting the empty UTF-16 one.
    isPlain_ = true;
    enterElement();
    if (name != kNutzdatenUtf8) {
        plainText_.clear();
        openElement(names_.find(name, transcoder_), PlainAttributes(attributes));
    }
}

void QXMLNutzdatenHandler::plainCharacters(std::string_view text) {
    if (inLeaf_) {
        plainText_.append(text);
    }
}

void QXMLNutzdatenHandler::endPlainElement(std::string_view name) {
    --depth_;
    if (name != kNutzdatenUtf8) {
        closeElement();
    }
}

void QXMLNutzdatenHandler::enterElement() {
    // The 256th open element passes and the 257th is refused. "Nutzdaten" elements count too,
    // including the one the reader may wrap around the payload.
    if (++depth_ > kMaxDepth) {
        throw xercesc::SAXException(u"Die Elemente sind zu tief verschachtelt.");
    }
}

// Reads the attributes that suit the element's role and then opens its level. A root that is no
// level returns early, so the path stays empty until its first child.
void QXMLNutzdatenHandler::openElement(const ElementNames::Name& elementName, const AttributeList& attributes) {
    inLeaf_ = true;
    // Cleared for each element, so that a child does not inherit the alias or reference of its
    // parent.
    alias_.clear();
    referenzId_.clear();

    const ElementNames::Name* name = &elementName;
    const bool isAnhaenge = name->utf8 == kAnhaenge;
    if (std::exchange(beforeRoot_, false)) {
        readRootAttributes(name->utf8, attributes);
        // For a root R with a child a that holds b, the path of b is /R/a/b with this option and
        // /a/b without it.
        if (!options_.rootGroupLevelAsRoot) {
            return;
        }
        // Only the path gets the configured name. The root attributes were read above under the
        // element's own name, which may serve as the data kind.
        if (!isAnhaenge && !options_.rootElementName.empty()) {
            // Counted as an element of that name, which may follow at the top level.
            name = &names_.find(std::string_view(options_.rootElementName), transcoder_);
        }
    } else if (!isAnhaenge) {
        readFieldAttributes(attributes);
    }
    if (isAnhaenge) {
        readAnhaengeAttributes(attributes);
    }
    openLevel(*name);
}

void QXMLNutzdatenHandler::closeElement() {
    // Resetting the flag tells the parent that it has had a child, so the parent's end stores
    // nothing.
    const bool isLeaf = std::exchange(inLeaf_, false);
    // Empty only at the end of a root that opened no level, so there is nothing to store or pop.
    if (position_.getIndices().empty()) {
        return;
    }
    // Must come before popLevel, since the value is stored under the current position. An empty
    // element is stored too, with an empty text.
    if (isLeaf) {
        storeLeaf();
    }
    position_.popLevel();
    childOccurrences_.close();
}

// Declarations stand in the document type, ahead of the root element, so the read ends before any
// reference in the content could be expanded.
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

// A problem that is not fatal is only logged. The parse goes on, and the caller's list of errors
// gets no entry.
void QXMLNutzdatenHandler::error(const xercesc::SAXParseException& problem) {
    if (logger_.isErrorEnabled()) {
        logger_.error(transcoder_.toUtf8(problem.getMessage()));
    }
}

void QXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& problem) {
    error(problem);
    // If this returned, the parse would end without an exception and QXMLReader would take the
    // read for a success.
    throw problem;
}

void QXMLNutzdatenHandler::readRootAttributes(const std::string& name, const AttributeList& attributes) {
    const std::optional<std::string> version = attributes.value(kVersion);
    if (version) {
        ziel_.steuerungsInformation.setVersion(*version);
    }
    if (!hasText(version)) {
        report(fehler_, kVersionNotSet);
    }

    const std::optional<std::string> art = attributes.value(kArt);
    // An art attribute that is present is taken even when empty. Without one, a model with a root
    // group and the kind "D" gives "D", and otherwise the root element's name is used.
    if (art) {
        ziel_.steuerungsInformation.setArt(*art);
    } else {
        const bool hasRootGroup = options_.rootGroupLevelAsRoot || !options_.rootGroupName.empty();
        ziel_.steuerungsInformation.setArt(hasRootGroup && !options_.datenart.empty() ? options_.datenart : name);
    }

    const std::optional<std::string> munoId = attributes.value(kMunoId);
    const std::optional<std::string> verifikationsId = attributes.value(kVerifikationsId);
    readMunoAttributes(munoId, verifikationsId);

    // The muno attributes count as known even when they are not read. A root with version, art and
    // one schema instance attribute has size 3 against 2 + 1 known ones, so nothing is reported.
    requireNoFurtherAttributes(
        attributes, countPresent({&version, &art, &munoId, &verifikationsId}) + attributes.countSchemaInstance());
}

void QXMLNutzdatenHandler::readMunoAttributes(const std::optional<std::string>& munoId,
                                              const std::optional<std::string>& verifikationsId) {
    if (!options_.readMunoDaten || ziel_.munoDaten == nullptr) {
        return;
    }
    if (hasText(munoId)) {
        ziel_.munoDaten->setMunoId(*munoId);
    }
    if (hasText(verifikationsId)) {
        ziel_.munoDaten->setVerifikationsId(*verifikationsId);
    }
}

void QXMLNutzdatenHandler::readFieldAttributes(const AttributeList& attributes) {
    if (attributes.size() == 0) {
        return;
    }
    const std::optional<std::string> alias = attributes.value(kAlias);
    const std::optional<std::string> referenzId = attributes.value(kReferenzId);
    alias_ = alias.value_or("");
    referenzId_ = referenzId.value_or("");
    // Unlike on the root, schema instance attributes are not counted as known here, so a field
    // that carries one is reported.
    requireNoFurtherAttributes(attributes, countPresent({&alias, &referenzId}));
}

// Reports at most one problem and keeps the version only if it is the sole attribute. storeLeaf
// relies on that version for the paths.
void QXMLNutzdatenHandler::readAnhaengeAttributes(const AttributeList& attributes) {
    const std::optional<std::string> version = attributes.value(kVersion);
    if (!hasText(version)) {
        report(fehler_, kAnhaengeVersionNotSet);
    } else if (attributes.size() > 1) {
        report(fehler_, kInvalidAttributesPresent);
    } else {
        ziel_.steuerungsInformation.setAnhaengeVersion(*version);
    }
}

void QXMLNutzdatenHandler::requireNoFurtherAttributes(const AttributeList& attributes, std::size_t known) {
    // The known count covers only attributes that are present, so any surplus must be an unknown
    // one. An element gets one message, however many it has.
    if (attributes.size() > known) {
        report(fehler_, kInvalidAttributesPresent);
    }
}

void QXMLNutzdatenHandler::openLevel(const ElementNames::Name& name) {
    // Decided on the first level and then valid for everything below it, until the next element on
    // that level.
    if (position_.getIndices().empty()) {
        inAnhaenge_ = name.utf8 == kAnhaenge;
    }
    // The number has to be taken before open() below, while the counts are still those of the
    // parent's children. The length is checked after the push, so it includes the new name.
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
    // With version "2", /Anhaenge/Anhang with the indices 1, 3 becomes /Anhaenge/Anhaenge/Anhang
    // with 1, 1, 3. Putting the name in front gives the same path as inserting it second, as both
    // levels are called the same. The indices are not empty, because closeElement has checked
    // that.
    indices.insert(indices.begin() + 1, 1);
    storeUnder(QXMLIdentifierImpl("/Anhaenge" + position_.getName(), std::move(indices)));
}

void QXMLNutzdatenHandler::storeUnder(const IIdentifier& feld) {
    const std::size_t bytes = feld.getName().size() + feld.getIndices().size() * sizeof(Indices::value_type);
    // Compared before subtracting, because the unsigned budget would wrap around below zero.
    // Values stored earlier remain in the target.
    if (bytes > identifierBytesLeft_) {
        throw xercesc::SAXException(u"Die Pfade der Elemente sind zusammen zu lang.");
    }
    identifierBytesLeft_ -= bytes;
    if (logsValues_) {
        logger_.debug(describeStoredValue(feld));
    }
    // The UTF-16 text is converted only here, when it is complete. Alias and reference go under
    // the same identifier, each only if it is not empty and has a target.
    ziel_.daten.addWert(feld, isPlain_ ? plainText_ : transcoder_.toUtf8(text_));
    if (ziel_.aliasDaten != nullptr && !alias_.empty()) {
        ziel_.aliasDaten->addWert(feld, alias_);
    }
    if (options_.readMunoDaten && ziel_.munoDaten != nullptr && !referenzId_.empty()) {
        ziel_.munoDaten->addWert(feld, referenzId_);
    }
}

}  // namespace tolvarrules_54_0
