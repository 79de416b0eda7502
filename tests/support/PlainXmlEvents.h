#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "runtime/qxml/PlainXmlScanner.h"
#include "runtime/qxml/UniversalStringTranscoder.h"

/// The events of a document as the payload reader gets them from Xerces and from the plain scanner, written down so
/// that they can be compared.
namespace tolvarrules_54_0::test_support {

using Events = std::vector<std::string>;

/// Writes events down as "<name a=v>", the text between markup as one event, and "</name>".
class EventLog {
public:
    void start(std::string_view name, std::string attributes) {
        flush();
        events_.push_back("<" + std::string(name) + attributes + ">");
    }
    void text(std::string_view text) { text_ += text; }
    void end(std::string_view name) {
        flush();
        events_.push_back("</" + std::string(name) + ">");
    }
    Events take() {
        flush();
        return std::move(events_);
    }

private:
    void flush() {
        if (!text_.empty()) {
            events_.push_back(std::exchange(text_, {}));
        }
    }

    Events events_;
    std::string text_;
};

struct PlainRecorder {
    void startElement(std::string_view name, const std::vector<PlainAttribute>& attributes) {
        std::string written;
        for (const PlainAttribute& attribute : attributes) {
            written += " " + std::string(attribute.name) + "=" + attribute.value;
        }
        log.start(name, written);
    }
    void characters(std::string_view text) { log.text(text); }
    void endElement(std::string_view name) { log.end(name); }

    EventLog log;
};

/// The parser's events for a document, read as payloads are read by it, or nothing if it refuses the document.
class XercesRecorder : public xercesc::DefaultHandler {
public:
    std::optional<Events> read(std::string_view document) {
        const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
        reader->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
        reader->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
        reader->setContentHandler(this);
        reader->setErrorHandler(this);
        const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "");
        log_ = {};
        try {
            reader->parse(source);
        } catch (const xercesc::SAXException&) {
            return std::nullopt;
        } catch (const xercesc::XMLException&) {
            return std::nullopt;
        }
        return log_.take();
    }

    void startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/,
                      const xercesc::Attributes& attributes) override {
        std::string written;
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            written +=
                " " + transcoder_.toUtf8(attributes.getQName(i)) + "=" + transcoder_.toUtf8(attributes.getValue(i));
        }
        log_.start(transcoder_.toUtf8(localName), written);
    }
    void characters(const XMLCh* chars, XMLSize_t length) override {
        log_.text(transcoder_.toUtf8(std::u16string_view(chars, length)));
    }
    void endElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/) override {
        log_.end(transcoder_.toUtf8(localName));
    }
    // Plain documents give neither warnings nor errors; these events make the comparison fail.
    void warning(const xercesc::SAXParseException& /*problem*/) override { log_.start("warning", ""); }
    void error(const xercesc::SAXParseException& /*problem*/) override { log_.start("error", ""); }
    void fatalError(const xercesc::SAXParseException& problem) override { throw problem; }

private:
    UniversalStringTranscoder transcoder_;
    EventLog log_;
};

/// The events of a plain document, or nothing if it is not plain.
inline std::optional<Events> scanned(std::string_view document) {
    PlainXmlBuffers buffers;
    PlainXmlProbe probe;
    if (!scanPlainXml(document, probe, buffers)) {
        return std::nullopt;
    }
    PlainRecorder recorder;
    if (!scanPlainXml(document, recorder, buffers)) {
        throw std::logic_error("The second scan of a plain document fails");
    }
    return recorder.log.take();
}

}  // namespace tolvarrules_54_0::test_support
