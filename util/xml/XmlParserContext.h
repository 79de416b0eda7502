#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/Locator.hpp>

#include "util/xml/ParserMemory.h"
#include "util/xml/QueryPath.h"
#include "util/xml/ScanLimits.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlResultSet.h"

namespace vesk::util::xml {

/// Comes before the parser among the bases of `RestrictedSaxReader`, so that it is made before the parser and goes
/// after it.
struct ParserMemoryBase {
    ParserMemory memory;
};

/// A SAX reader that reports source offsets and is safe on untrusted documents: it opens nothing outside the document,
/// and an ENTITY or ATTLIST declaration is a `SAXParseException`. So every element and attribute that it reports is
/// written in the document at the place where it is reported. What it allocates is freed when it goes, whatever the
/// document.
class RestrictedSaxReader : private ParserMemoryBase, public xercesc::SAX2XMLReaderImpl {
public:
    RestrictedSaxReader();

    /// The content handler passes on the locator that it gets at the start of the document.
    void setLocator(const xercesc::Locator* locator) { locator_ = locator; }

    /// Throws a `SAXParseException` for the place that the scan has reached.
    [[noreturn]] void refuse(const XMLCh* reason) const;

    /// Of the element whose start is being reported; the different names are numbered as they first occur.
    std::size_t getElementNameId() const { return elementNameId_; }

    /// The encoding in which the scan decodes the document at this point, or null before it starts.
    const XMLCh* getEncodingInUse() const;

    /// False for a content handler that takes the content from the offsets, which spares passing on every text.
    void setReportsCharacters(bool reportsCharacters) { reportsCharacters_ = reportsCharacters; }

private:
    void startElement(const xercesc::XMLElementDecl& element, unsigned int uriId, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool isRoot) override;

    void docCharacters(const XMLCh* characters, XMLSize_t length, bool isCdata) override {
        if (reportsCharacters_) {
            SAX2XMLReaderImpl::docCharacters(characters, length, isCdata);
        }
    }

    // A DeclHandler would do this too, but for it Xerces formats every content model, with unbounded recursion.
    void entityDecl(const xercesc::DTDEntityDecl& entity, bool isParameterEntity, bool isIgnored) override;
    void startAttList(const xercesc::DTDElementDecl& element) override;

    const xercesc::Locator* locator_ = nullptr;
    std::size_t elementNameId_ = 0;
    bool reportsCharacters_ = true;
};

/// An element whose start tag has been read and whose end tag has not.
struct OpenElement {
    PathStep step;
    /// The offsets of the start tag and of the first byte behind it.
    std::size_t elementStart = 0;
    std::size_t contentStart = 0;
    std::shared_ptr<const NamespaceDeclarations> declarations;
    /// How often each local name has occurred among the children so far.
    std::map<std::string, std::int64_t> childCounts;
};

/// The scan of one document. A caller that keeps it can let a later pass, with other queries, go on where an earlier
/// one stopped. Its members are the business of the pass. It serves one pass at a time and must be gone before Xerces
/// is terminated.
struct XmlParserContext {
    std::shared_ptr<xercesc::XMLTranscoder> utf8Transcoder = makeUtf8Transcoder();
    /// Null until the first pass.
    std::unique_ptr<RestrictedSaxReader> reader;
    xercesc::XMLPScanToken token;
    ScanLimits limits;
    /// From the root element down.
    std::vector<OpenElement> openElements;
    /// The one in which the scan decodes the document, once its declaration has been read.
    std::string encoding = "UTF-8";
    bool decodesUtf8 = false;
    /// Null unless the document is in UTF-16 or UTF-32.
    std::shared_ptr<const WideEncoding> wideEncoding;
    /// What Xerces skipped at the start of the document and leaves out of its offsets.
    std::size_t byteOrderMarkSize = 0;
    bool moreToParse = true;
};

std::unique_ptr<XmlParserContext> createParserContext();

}  // namespace vesk::util::xml
