/*
 * Reads a template's XML into a tree of `XmlElement` values and offers the look-ups on it. The
 * parser's events drive `TreeBuilder`, which keeps the elements not yet closed on a stack and
 * moves each into its parent when it ends, so the last one to close is the root. Errors from the
 * parser and from later checks of the template both end as a `PrintException`, with the line where
 * one is known.
 */
#include "host/print/XmlElement.h"

#include <memory>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "host/api/print/PrintException.h"
#include "util/text/StringUtils.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlParserContext.h"

namespace vesk::host::print {
namespace {

namespace xml = util::xml;

[[noreturn]] void refuseLine(std::uint64_t line, const std::string& reason) {
    throw print2::PrintException("Druckvorlage, Zeile " + std::to_string(line) + ": " + reason);
}

// Serves a single text, as `parse` moves the finished root out. `open_` is the path from the root
// to the current element.
class TreeBuilder final : public xercesc::DefaultHandler {
public:
    XmlElement parse(std::string_view text) {
        reader_.setContentHandler(this);
        reader_.setErrorHandler(this);
        // `startDTD` is an event of the lexical handler, so without this line document types would
        // not be refused.
        reader_.setLexicalHandler(this);
        try {
            reader_.parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), ""));
        } catch (const xercesc::SAXParseException& error) {
            refuseLine(error.getLineNumber(), toUtf8(error.getMessage()));
        } catch (const xercesc::XMLException& error) {
            throw print2::PrintException("Druckvorlage: " + toUtf8(error.getMessage()));
        }
        return std::move(root_);
    }

    // The parser calls this before any other event, so `startElement` can rely on `locator_`.
    void setDocumentLocator(const xercesc::Locator* locator) override {
        locator_ = locator;
        reader_.setLocator(locator);
    }

    void startDTD(const XMLCh* /*name*/, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) override {
        reader_.refuse(u"Ein Dokumenttyp ist nicht zulaessig");
    }

    void startElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* name,
                      const xercesc::Attributes& attributes) override {
        // The root is level 1, so 32 levels pass and the 33rd is refused. This also bounds the
        // recursion of code that later walks the tree.
        if (open_.size() == kMaxDepth) {
            reader_.refuse(u"Die Elemente sind zu tief verschachtelt");
        }
        XmlElement element{.name = toUtf8(name), .line = locator_->getLineNumber()};
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            element.attributes.emplace(toUtf8(attributes.getQName(i)), toUtf8(attributes.getValue(i)));
        }
        open_.push_back(std::move(element));
    }

    // The parser may deliver one text in several pieces, hence the appending. Text around a child
    // element is joined too: "a<x/>b" gives the outer element "ab".
    void characters(const XMLCh* characters, XMLSize_t length) override {
        open_.back().text += xml::transcodeToUtf8(characters, length, *transcoder_, xml::TranscodeFailureMode::Replace);
    }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*name*/) override {
        XmlElement element = std::move(open_.back());
        open_.pop_back();
        // Done only now that all pieces are there. Trimming the pieces "a " and "b" one by one
        // would give "ab" instead of "a b".
        element.text = collapseWhiteSpace(element.text);
        if (open_.empty()) {
            root_ = std::move(element);
        } else {
            open_.back().children.push_back(std::move(element));
        }
    }

private:
    std::string toUtf8(const XMLCh* text) const { return xml::transcodeToUtf8(text, *transcoder_); }

    std::shared_ptr<xercesc::XMLTranscoder> transcoder_ = xml::makeUtf8Transcoder();
    xml::RestrictedSaxReader reader_;
    const xercesc::Locator* locator_ = nullptr;
    std::vector<XmlElement> open_;
    XmlElement root_{};
};

}  // namespace

// The pointer leads into `attributes` and is valid as long as that entry is.
const std::string* XmlElement::find(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found != attributes.end() ? &found->second : nullptr;
}

// A missing attribute and an empty one look alike here; `find` tells them apart. The view does not
// outlive the element.
std::string_view XmlElement::get(std::string_view attribute) const {
    const std::string* value = find(attribute);
    return value != nullptr ? *value : std::string_view();
}

// The pointers refer to `children` and become invalid when that vector changes or goes away.
std::vector<const XmlElement*> XmlElement::select(std::string_view childName) const {
    std::vector<const XmlElement*> selected;
    for (const XmlElement& child : children) {
        if (child.name == childName) {
            selected.push_back(&child);
        }
    }
    return selected;
}

void XmlElement::refuse(const std::string& reason) const {
    refuseLine(line, "<" + name + ">: " + reason);
}

XmlElement parseXml(std::string_view text) {
    return TreeBuilder().parse(text);
}

std::string collapseWhiteSpace(std::string_view text) {
    std::string collapsed;
    for (const char character : util::trimView(text)) {
        if (util::kWhitespace.find(character) == std::string_view::npos) {
            // Only the first character of a run adds a blank, as the next ones find it at the end:
            // "a \n b" becomes "a b". The trimming above keeps blanks off both ends.
            collapsed += character;
        } else if (!collapsed.ends_with(' ')) {
            collapsed += ' ';
        }
    }
    return collapsed;
}

}  // namespace vesk::host::print
