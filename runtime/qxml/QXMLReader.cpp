#include "runtime/qxml/QXMLReader.h"

#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "runtime/interfaces/TolvarRulesException.h"
#include "runtime/qxml/ChildOccurrences.h"
#include "runtime/qxml/DebugTexts.h"
#include "runtime/qxml/ElementNames.h"
#include "runtime/qxml/MemBufSequenceInputSource.h"
#include "runtime/qxml/PlainEventRecord.h"
#include "runtime/qxml/QXMLNutzdatenHandler.h"
#include "runtime/qxml/UniversalStringTranscoder.h"
#include "util/xml/ParserMemory.h"
#include "util/xml/PlainXmlScanner.h"

namespace tolvarrules_54_0 {

namespace {

/// True only when the first bytes rule out a declaration of XML 1.1, in whatever encoding.
bool isCertainlyXml10(std::string_view payload) {
    const bool startsWithSpace = payload.find_first_of(" \t\r\n") == 0;
    const bool startsWithElement = payload.size() > 1 && payload[0] == '<' && payload[1] != '?' && payload[1] != '\0';
    return startsWithSpace || startsWithElement || payload.starts_with(R"(<?xml version="1.0")");
}

}  // namespace

/// What a read needs. Setting up the Xerces objects costs about as much as parsing a typical payload.
class QXMLReader::Parser {
public:
    /// The message of Xerces when the read fails, otherwise nothing. Other exceptions pass through.
    std::optional<std::string> read(std::string_view payload, const QXMLReaderOptions& options,
                                    const QXMLEinleseZiel& ziel, ILogger& logger, XMLFehlerListe& fehler) {
        try {
            names_.forgetIfMany();
            QXMLNutzdatenHandler handler(options, ziel, logger, fehler, transcoder_, names_, childOccurrences_,
                                         payload.size());
            if (!options.wrapInNutzdaten && isPlain(payload)) {
                plainEvents_.replay(handler);
            } else {
                parse(payload, options.wrapInNutzdaten, handler);
            }
            if (logger.isDebugEnabled()) {
                logger.debug(describeReadResult(ziel.daten, ziel.steuerungsInformation));
            }
            return std::nullopt;
        } catch (const xercesc::SAXException& e) {
            return transcoder_.toUtf8(e.getMessage());
        } catch (const xercesc::XMLException& e) {
            return transcoder_.toUtf8(e.getMessage());
        }
    }

private:
    /// Most payloads are plain XML, which is read without Xerces in a fraction of the time. Xerces reads the others,
    /// and gives the message for every malformed one. Keeps the events of a plain one.
    bool isPlain(std::string_view payload) {
        plainEvents_.restart(payload);
        return vesk::util::xml::scanPlainXml(payload, plainEvents_, plainScan_);
    }

    void parse(std::string_view payload, bool wrapInNutzdaten, xercesc::DefaultHandler& handler) {
        MemBufSequenceInputSource source("");
        if (wrapInNutzdaten) {
            source.addBuffer("<Nutzdaten>");
        }
        source.addBuffer(payload);
        if (wrapInNutzdaten) {
            source.addBuffer("</Nutzdaten>");
        }
        // Xerces calls its handlers only during a parse, so they need not be removed afterwards.
        if (!sax_) {
            sax_ = makeSaxReader(saxMemory_);
        }
        sax_->setContentHandler(&handler);
        sax_->setErrorHandler(&handler);
        sax_->setDeclarationHandler(&handler);
        sax_->setDTDHandler(&handler);
        sax_->parse(source);
    }

    static std::unique_ptr<xercesc::SAX2XMLReader> makeSaxReader(xercesc::MemoryManager& memory) {
        std::unique_ptr<xercesc::SAX2XMLReader> sax(xercesc::XMLReaderFactory::createXMLReader(&memory));
        sax->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
        sax->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
        sax->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
        sax->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
        return sax;
    }

    /// Outlives `sax_`, and frees what it leaves behind when the parser goes: a read that fails takes it along.
    vesk::util::xml::ParserMemory saxMemory_;
    /// Made for the first payload that is not plain.
    std::unique_ptr<xercesc::SAX2XMLReader> sax_;
    vesk::util::xml::PlainXmlScan plainScan_;
    PlainEventRecord plainEvents_;
    UniversalStringTranscoder transcoder_;
    ElementNames names_;
    ChildOccurrences childOccurrences_;
};

QXMLReader::QXMLReader(std::string datenart, std::string rootGroupName, bool rootGroupLevelAsRoot,
                       std::string rootElementName, bool wrapInNutzdaten, bool readMunoDaten)
    : options_{.datenart = std::move(datenart),
               .rootGroupName = std::move(rootGroupName),
               .rootGroupLevelAsRoot = rootGroupLevelAsRoot,
               .rootElementName = std::move(rootElementName),
               .wrapInNutzdaten = wrapInNutzdaten,
               .readMunoDaten = readMunoDaten},
      keepsParser_(false) {}

QXMLReader::QXMLReader(bool rootGroupLevelAsRoot, bool readMunoDaten) : keepsParser_(true) {
    options_.rootGroupLevelAsRoot = rootGroupLevelAsRoot;
    options_.readMunoDaten = readMunoDaten;
}

QXMLReader::~QXMLReader() = default;

void QXMLReader::read(std::string_view payload, const QXMLEinleseZiel& ziel, ILogger& logger,
                      XMLFehlerListe& fehler) const {
    if (payload.empty()) {
        throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    std::unique_ptr<Parser> parser = takeParser();
    std::optional<std::string> failure;
    try {
        failure = parser->read(payload, options_, ziel, logger, fehler);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (...) {
        failure = "Unexpected Exception\n";
    }
    if (failure) {
        throw XMLException("Fehler beim Parsen des QXMLs: " + *failure);
    }
    // A parser that has met XML 1.1 would apply its rules to later payloads without a declaration.
    if (keepsParser_ && isCertainlyXml10(payload)) {
        keepParser(std::move(parser));
    }
}

std::unique_ptr<QXMLReader::Parser> QXMLReader::takeParser() const {
    if (const std::lock_guard lock(mutex_); idleParser_) {
        return std::move(idleParser_);
    }
    return std::make_unique<Parser>();
}

void QXMLReader::keepParser(std::unique_ptr<Parser> parser) const {
    const std::lock_guard lock(mutex_);
    idleParser_ = std::move(parser);
}

}  // namespace tolvarrules_54_0
