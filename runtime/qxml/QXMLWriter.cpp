/*
 * Writes field values as QXML text. Each write first collects the identifiers into a tree of
 * entities, sorts it by the model's order and checks it for gaps. Then it renders the tree
 * recursively, fetching each value when its leaf is reached. The payload and the attachments grow
 * in separate strings, because they get different root attributes, which are inserted into the
 * finished text at the end. The order is derived once from the model and shared by all writes,
 * while the rest of the state lives for one write.
 */
#include "runtime/qxml/QXMLWriter.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "runtime/interfaces/meta/MetaKeys.h"
#include "runtime/qxml/Entity.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::string_view kAnhaenge = "Anhaenge";
/// The one schema version in which the attachments share the payload's namespace and have no inner level.
constexpr std::string_view kFlatAnhaengeSchemaVersion = "1.8";

constexpr std::pair<char, std::string_view> kEscapes[] = {
    {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"}};

// Goes through the text once, so the ampersand of an inserted entity is not escaped again. The
// bytes of a multi-byte UTF-8 character match no entry and pass unchanged.
std::string escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto* entry = std::ranges::find(kEscapes, character, &std::pair<char, std::string_view>::first);
        if (entry == std::end(kEscapes)) {
            escaped += character;
        } else {
            escaped += entry->second;
        }
    }
    return escaped;
}

// Brings its own leading space, so attributes can be joined and placed directly after an element
// name. The value is escaped here whatever the setting for field values is.
std::string attribute(const std::string& name, std::string_view value) {
    return ' ' + name + "=\"" + escape(value) + '"';
}

std::string attributeUnlessEmpty(const std::string& name, std::string_view value) {
    return value.empty() ? std::string() : attribute(name, value);
}

std::string element(std::string_view name, std::string_view attributes, std::string_view content) {
    std::string xml = "<";
    xml.append(name).append(attributes).append(">").append(content).append("</").append(name).append(">");
    return xml;
}

// The first '>' ends the start tag, because attribute values have theirs escaped. The text must
// not be empty: find would then give npos, and insert would throw.
void addToFirstStartTag(std::string& xml, const std::string& attributes) {
    xml.insert(xml.find('>'), attributes);
}

/// The element to write for an attachments root. The reader doubles the level "Anhaenge" for some versions of the
/// attachments only; a root that holds anything but that inner group is written itself, so that no value is lost.
const Entity& withoutOuterAnhaenge(const Entity& root) {
    const Entity& first = *root.getChildren().front();
    const bool isWrapper =
        root.getChildren().size() == 1 && !first.isLeaf() && first.getFullName().ends_with(kAnhaenge);
    return isWrapper ? first : root;
}

/// The state of one write.
class QXMLWriterInternal {
public:
    // Drops the receipt data when the model lacks the annotation, so the later null checks cover
    // both a missing argument and a model without receipts.
    QXMLWriterInternal(const IMetaDatenartVZApp& model, const IDaten& daten, const IMunoDaten* munoDaten,
                       bool escapeValues)
        : model_(model),
          daten_(daten),
          munoDaten_(findAnnotation(model, "MUNO_DV") ? munoDaten : nullptr),
          escapeValues_(escapeValues),
          rootGroupLevelAsRoot_(getProperty(model, KEY_qXMLRootGroupLevelAsRoot)),
          rootElementName_(getProperty(model, KEY_qXMLRootElementName)) {}

    std::string write(const ModelOrder& order) const {
        Entity document = collect();
        document.sort(order);
        document.checkForGaps();

        std::string main;
        std::string anhaenge;
        for (const auto& root : document.getChildren()) {
            if (root->getElementName() == kAnhaenge) {
                // The inner group is picked only under a separate attachments schema. Otherwise
                // the root is written with all its levels.
                const Entity& written = hasSeparateAnhaengeSchema() ? withoutOuterAnhaenge(*root) : *root;
                anhaenge += toXml(written, written.getElementName());
            } else {
                // When the root group is a level of the paths, the model's root element name
                // replaces the first level's name. Otherwise the first levels keep their names,
                // and addRootMarkup puts the root element around them.
                main += toXml(*root, rootGroupLevelAsRoot_ ? rootElementName_ : root->getElementName());
            }
        }
        return addRootMarkup(std::move(main), std::move(anhaenge));
    }

private:
    // Gathers identifiers only. The values stay in the data until toXml asks for them.
    Entity collect() const {
        Entity document;
        for (auto it = daten_.createIterator(); it->hasNext(); it->next()) {
            const IIdentifier& feld = *it->getIdentifier();
            if (isWritten(feld.getName())) {
                document.addChild(feld);
            }
        }
        return document;
    }

    // Containers and transient fields are left out silently, whereas a path the model does not
    // know ends the write. A name without a leading slash that is no container is refused as well.
    bool isWritten(const std::string& path) const {
        if (findMetaContainer(model_, path) != nullptr) {
            return false;
        }
        // The model also finds a field by its unique name, which does not say where the element belongs.
        const IMetaFeld* feld = path.starts_with('/') ? findMetaFeld(model_, path) : nullptr;
        if (feld == nullptr) {
            throw std::invalid_argument("The field identifier '" + path + "' is not modelled in the meta data.");
        }
        return !getProperty(*feld, KEY_TransientField);
    }

    std::string toXml(const Entity& entity, std::string_view name) const {
        if (entity.isLeaf()) {
            const std::string referenzId = munoDaten_ != nullptr ? munoDaten_->getWert(entity.getFeld()) : "";
            const std::string wert = daten_.getWert(entity.getFeld());
            // Without escaping, the value goes into the document as it is, so the caller must
            // supply text that is valid as element content.
            return element(name, attributeUnlessEmpty("referenzId", referenzId), escapeValues_ ? escape(wert) : wert);
        }
        std::string content;
        for (const auto& child : entity.getChildren()) {
            content += toXml(*child, child->getElementName());
        }
        // Groups get no attributes here. Those of the roots are inserted later by addRootMarkup.
        return element(name, "", content);
    }

    // If the root group is a level, the rendered payload already has its root and only receives
    // the attributes. If it is not, the root element is put around the payload, even an empty one.
    // With the root group as a level and no payload, an empty root is written only when there are
    // no attachments either, since attachments can stand alone.
    std::string addRootMarkup(std::string main, std::string anhaenge) const {
        if (rootGroupLevelAsRoot_ && !main.empty()) {
            addToFirstStartTag(main, mainAttributes());
        } else if (!rootGroupLevelAsRoot_ || anhaenge.empty()) {
            main = element(rootElementName_, mainAttributes(), main);
        }
        if (!anhaenge.empty()) {
            addToFirstStartTag(anhaenge, anhaengeAttributes());
        }
        return main + anhaenge;
    }

    std::string mainAttributes() const {
        const std::string* appVersion = findProperty(model_, KEY_AppVersion);
        // The version is written even if the model has none, and is then empty. The namespace is
        // left out when empty.
        std::string attributes = mainNamespace() + attribute("version", appVersion != nullptr ? *appVersion : "");
        if (munoDaten_ != nullptr) {
            attributes += attributeUnlessEmpty("munoId", munoDaten_->getMunoId());
            attributes += attributeUnlessEmpty("verifikationsId", munoDaten_->getVerifikationsId());
        }
        return attributes;
    }

    std::string anhaengeAttributes() const {
        const std::string xmlns = hasSeparateAnhaengeSchema()
                                      ? attribute("xmlns", getProperty(model_, KEY_AnhaengeNamespace))
                                      : mainNamespace();
        return xmlns + attribute("version", getProperty(model_, KEY_AnhaengeVersion));
    }

    std::string mainNamespace() const { return attributeUnlessEmpty("xmlns", getProperty(model_, KEY_DVLNamespace)); }

    bool hasSeparateAnhaengeSchema() const {
        const std::string& version = getProperty(model_, KEY_qXMLSchemaSpecificationVersion);
        // An empty version and "1.8" both mean a shared namespace, and any other version, such as
        // "2.0", means a separate one.
        return !version.empty() && version != kFlatAnhaengeSchemaVersion;
    }

    const IMetaDatenartVZApp& model_;
    const IDaten& daten_;
    /// Null when no receipt references are written.
    const IMunoDaten* munoDaten_;
    bool escapeValues_;
    bool rootGroupLevelAsRoot_;
    std::string_view rootElementName_;
};

}  // namespace

QXMLWriter::QXMLWriter(const IMetaDatenartVZApp& model) : model_(model), order_(model) {
    // Checked once here, so write can rely on a suitable model.
    if (!getProperty(model, KEY_W29DV)) {
        throw std::invalid_argument("The given IMetaDatenartVZApp must not correspond to an H model.");
    }
}

// Additional data and a prefix are refused rather than ignored, so the caller learns that they
// would not appear in the output. The receipt data may be null.
std::string QXMLWriter::write(const IDaten& daten, const ZusatzDaten& zusatzDaten, const IMunoDaten* munoDaten,
                              const XMLWriterParameter& parameter) const {
    if (!zusatzDaten.empty()) {
        throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
    }
    if (!parameter.vorsatz.empty()) {
        throw std::invalid_argument("The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
    }
    return QXMLWriterInternal(model_, daten, munoDaten, parameter.escapeValues).write(order_);
}

}  // namespace tolvarrules_54_0
