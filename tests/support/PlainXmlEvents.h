/*
 * Writes one document down twice as a list of strings, so that a test can check whether the
 * scanner agrees with Xerces. `XercesRecorder::read` and `scanned` each drive a parser whose
 * callbacks fill an `EventLog`, and both return an empty optional when their parser refuses. The
 * log holds back text until the next tag or `take`, which makes the lists independent of how a
 * parser cuts its text. `mutated` supplies damaged variants of a document to run through both.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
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

#include "util/xml/PlainXmlScanner.h"
#include "util/xml/Transcoding.h"

/// The events of a document as Xerces and the plain scanner give them, written down so that they can be compared.
namespace vesk::test_support {

using util::xml::PlainAttribute;

using Events = std::vector<std::string>;

/// Writes events down as "<name a=v>", the text between markup as one event, and "</name>". Text reported as empty
/// is an event too.
class EventLog {
public:
    // Pending text is flushed first so that it stands before the tag. `attributes` has to bring
    // its own leading space: " a=1" on B gives "<B a=1>".
    void start(std::string_view name, std::string attributes) {
        flush();
        events_.push_back("<" + std::string(name) + attributes + ">");
    }
    // Pieces are only gathered here, so "ab" followed by "c" becomes the single event "abc".
    void text(std::string_view text) {
        text_ += text;
        hasText_ = true;
    }
    void end(std::string_view name) {
        flush();
        events_.push_back("</" + std::string(name) + ">");
    }
    // Flushes text behind the last tag, then moves the list out. The log has to be assigned anew
    // before it records another document, as `read` does.
    Events take() {
        flush();
        return std::move(events_);
    }

private:
    void flush() {
        if (std::exchange(hasText_, false)) {
            events_.push_back(std::exchange(text_, {}));
        }
    }

    Events events_;
    std::string text_;
    // Kept apart from `text_` because an empty string alone could not tell text reported as empty
    // from no text at all.
    bool hasText_ = false;
};

// Handler for `scanPlainXml`. It drops the tag offsets, since the Xerces callbacks deliver none to
// compare them with.
struct PlainRecorder {
    void startElement(std::string_view name, const std::vector<PlainAttribute>& attributes, std::size_t /*tagBegin*/,
                      std::size_t /*tagEnd*/) {
        std::string written;
        // The reported order is kept, so two logs match only if both parsers give the attributes
        // in the same order.
        for (const PlainAttribute& attribute : attributes) {
            written += " " + std::string(attribute.name) + "=" + attribute.value;
        }
        log.start(name, written);
    }
    void characters(std::string_view text) { log.text(text); }
    void endElement(std::string_view name, std::size_t /*tagBegin*/, std::size_t /*tagEnd*/) { log.end(name); }

    EventLog log;
};

/// Xerces' events for a document in namespace mode, with the namespace declarations among the attributes, or nothing
/// if it refuses the document.
class XercesRecorder : public xercesc::DefaultHandler {
public:
    std::optional<Events> read(std::string_view document) {
        const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        // Without validation no grammar has a say in whether a document is accepted.
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
        // This and the next setting keep the parser from loading what a document refers to outside
        // itself.
        reader->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
        reader->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
        reader->setContentHandler(this);
        reader->setErrorHandler(this);
        // The source does not copy the bytes, so `document` must stay alive until the parse ends.
        const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "");
        // Drops what an earlier, refused document left behind, so one recorder can read several
        // documents in turn.
        log_ = {};
        try {
            reader->parse(source);
        } catch (const xercesc::SAXException&) {
            // The exception thrown by `fatalError` arrives here, because SAXParseException derives
            // from SAXException. XMLException does not, and so needs its own handler.
            return std::nullopt;
        } catch (const xercesc::XMLException&) {
            return std::nullopt;
        }
        return log_.take();
    }

    void startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/,
                      const xercesc::Attributes& attributes) override {
        std::string written;
        // Attributes are written with their prefix but elements by local name: <p:A p:x="1">
        // becomes "<A p:x=1>".
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            written += " " + toUtf8(attributes.getQName(i)) + "=" + toUtf8(attributes.getValue(i));
        }
        log_.start(toUtf8(localName), written);
    }
    void characters(const XMLCh* chars, XMLSize_t length) override {
        log_.text(util::xml::transcodeToUtf8(chars, length, *transcoder_, util::xml::TranscodeFailureMode::Throw));
    }
    void endElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/) override {
        log_.end(toUtf8(localName));
    }
    // Plain documents give neither warnings nor errors; these events make the comparison fail.
    void warning(const xercesc::SAXParseException& /*problem*/) override { log_.start("warning", ""); }
    void error(const xercesc::SAXParseException& /*problem*/) override { log_.start("error", ""); }
    void fatalError(const xercesc::SAXParseException& problem) override { throw problem; }

private:
    std::string toUtf8(const XMLCh* text) const { return util::xml::transcodeToUtf8(text, *transcoder_); }

    std::shared_ptr<xercesc::XMLTranscoder> transcoder_ = util::xml::makeUtf8Transcoder();
    EventLog log_;
};

/// The events of a plain document, or nothing if it is not plain.
inline std::optional<Events> scanned(std::string_view document) {
    // When the scanner gives up midway, the events recorded so far are discarded with the
    // recorder.
    util::xml::PlainXmlScan scan;
    PlainRecorder recorder;
    if (!util::xml::scanPlainXml(document, recorder, scan)) {
        return std::nullopt;
    }
    return recorder.log.take();
}

/// Changes a document at random places, with the bytes on which plain XML turns.
inline std::string mutated(std::string document, std::mt19937& random) {
    using namespace std::string_view_literals;
    // "\0" needs the sv suffix, as a view made from the bare literal would be empty. "\xC3" and
    // "\xA4" are the halves of one UTF-8 letter, so a single one makes a broken sequence.
    static constexpr std::string_view kPieces[] = {
        "<",         ">",
        "/",         "&",
        ";",         "'",
        "\"",        "=",
        " ",         "\r",
        "\n",        "\t",
        "]]>",       "<!--",
        "-->",       "--",
        "<![CDATA[", "&amp;",
        "&#x",       "&#",
        "xmlns",     ":",
        "\xC3",      "\xA4",
        "\xC2\x85",  "\xEF\xBF\xBF",
        "\0"sv,      "\x7F",
        "<A>",       "</A>",
        "<B/>",      "a",
        "1",         "?",
    };
    const int changes = std::uniform_int_distribution(1, 3)(random);
    for (int i = 0; i < changes; ++i) {
        // The upper bound is inclusive, so a change can also fall behind the last byte, and an
        // empty document is allowed.
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, document.size())(random);
        const std::string_view piece =
            kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(random)];
        switch (std::uniform_int_distribution(0, 2)(random)) {
        case 0:
            document.insert(at, piece);
            break;
        case 1:
            // `erase` stops at the end of the string: in 5 bytes, 4 erased from offset 4 remove
            // just one, and at offset 5 nothing changes.
            document.erase(at, std::uniform_int_distribution<std::size_t>(1, 4)(random));
            break;
        default:
            // Overwrites as many bytes as the piece has, or as many as are left: "<!--" at offset
            // 3 of 5 bytes replaces 2 and makes the document 7 long.
            document.replace(at, std::min<std::size_t>(piece.size(), document.size() - at), piece);
        }
    }
    return document;
}

}  // namespace vesk::test_support
