#include "util/xml/XmlQueryReader.h"

#include <algorithm>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLRecognizer.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/xml/ContentTransformer.h"
#include "util/xml/MatchRecorder.h"
#include "util/xml/PlainXmlScanner.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlParserContext.h"

namespace vesk::util::xml {
namespace {

using xercesc::XMLRecognizer;

/// The only encoding of plain XML, as Xerces names it.
constexpr const char* kPlainEncoding = "UTF-8";

/// What the parser reports does not fit the bytes of the document.
class XmlReaderHandlerException : public std::runtime_error {
public:
    XmlReaderHandlerException()
        : std::runtime_error("Die Positionsangaben des XML-Parsers passen nicht zu den XML-Daten") {}
};

/// The offset of the first byte that would begin a four-byte UTF-8 sequence above U+10FFFF, or `npos`. Xerces drops
/// such a sequence without an error and without counting it, which would shift every later range.
std::size_t findSequenceBeyondUnicode(std::string_view document) {
    return std::min({document.find('\xF5'), document.find('\xF6'), document.find('\xF7')});
}

/// The byte-order mark that Xerces skips at the start of a document if it begins to read it in `encoding`.
std::string_view byteOrderMarkOf(const XMLCh* encoding) {
    using namespace std::string_view_literals;
    switch (encoding != nullptr ? XMLRecognizer::encodingForName(encoding) : XMLRecognizer::OtherEncoding) {
    case XMLRecognizer::UTF_8:
        return "\xEF\xBB\xBF"sv;
    case XMLRecognizer::UTF_16L:
        return "\xFF\xFE"sv;
    case XMLRecognizer::UTF_16B:
        return "\xFE\xFF"sv;
    case XMLRecognizer::UCS_4L:
        return "\xFF\xFE\0\0"sv;
    case XMLRecognizer::UCS_4B:
        return "\0\0\xFE\xFF"sv;
    default:
        return {};
    }
}

/// Finds the attribute values of a start tag one after the other. Names hold no quotes, so the next quote opens a
/// value.
class AttributeValueScanner {
public:
    /// `encoding` is that of a document in UTF-16 or UTF-32, or null.
    AttributeValueScanner(std::string_view tag, const WideEncoding* encoding) : tag_(tag) {
        if (encoding != nullptr) {
            decoded_ = encoding->decode(tag);
        }
    }

    RawTextRange next() { return decoded_ ? nextDecoded() : nextInBytes(); }

private:
    RawTextRange nextInBytes() {
        // Unlike `find_first_of`, this does not look up every byte in a set.
        const auto quote = std::ranges::find_if(tag_, [](char c) { return c == '"' || c == '\''; });
        const std::size_t open = quote != tag_.end() ? quote - tag_.begin() : std::string_view::npos;
        const std::size_t close = open == std::string_view::npos ? open : tag_.find(tag_[open], open + 1);
        if (close == std::string_view::npos) {
            throw XmlReaderHandlerException();
        }
        const RawTextRange value = tag_.substr(open + 1, close - open - 1);
        tag_.remove_prefix(close + 1);
        return value;
    }

    RawTextRange nextDecoded() {
        const std::u16string_view units = decoded_->units;
        const std::size_t open = units.find_first_of(u"\"'", nextUnit_);
        const std::size_t close = open == std::u16string_view::npos ? open : units.find(units[open], open + 1);
        if (close == std::u16string_view::npos) {
            throw XmlReaderHandlerException();
        }
        nextUnit_ = close + 1;
        const std::size_t begin = decoded_->offsets[open + 1];
        return tag_.substr(begin, decoded_->offsets[close] - begin);
    }

    /// Without the values found so far, unless it is decoded.
    std::string_view tag_;
    std::optional<WideEncoding::DecodedText> decoded_;
    std::size_t nextUnit_ = 0;
};

/// Follows the parser through the document and turns its events into ranges of the document's bytes. Subtrees in which
/// nothing can match are only counted.
class XmlReaderHandler : public xercesc::DefaultHandler {
public:
    XmlReaderHandler(std::string_view document, const XPathQuery& root, std::string_view stopPath,
                     XmlParserContext& context, ContentTransformer* transformer)
        : document_(document),
          context_(context),
          recorder_(root),
          stopMatcher_(parsePath(stopPath)),
          transformer_(transformer) {
        for (const OpenElement& element : context_.openElements) {
            pushStep(element.step);
        }
        wantsChildren_ = anyPathContinues();
    }

    /// Parses until the document ends or the pass has what it wants, and returns whether there is more to parse.
    bool parseContent() {
        bool more = true;
        while (more && !done_) {
            stepStart_ = sourceOffset();
            refuseFor(ScanLimits::admitNextTag(range(stepStart_, document_.size())));
            more = context_.reader->parseNext(context_.token);
        }
        return more;
    }

    XmlResultSet::Entries takeEntries() { return recorder_.takeEntries(); }

    void setDocumentLocator(const xercesc::Locator* locator) override { context_.reader->setLocator(locator); }

    void startDocument() override {
        // Xerces counts offsets from behind a byte-order mark. It skips one if it fits the encoding in which it starts
        // to read, even if the declaration then names another.
        const std::string_view mark = byteOrderMarkOf(context_.reader->getEncodingInUse());
        context_.byteOrderMarkSize = !mark.empty() && document_.starts_with(mark) ? mark.size() : 0;
    }

    void startDTD(const XMLCh* /*name*/, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) override {
        refuseFor(ScanLimits::admitDocumentType(document_));
    }

    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override {
        refuseFor(context_.limits.admitDeclaration(prefix, uri));
        if (wantsChildren_) {
            declare(toUtf8(prefix), toUtf8(uri));
        }
    }

    void endPrefixMapping(const XMLCh* /*prefix*/) override { context_.limits.endDeclaration(); }

    void startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                      const xercesc::Attributes& attributes) override {
        admitElement();
        if (!wantsChildren_) {
            ++skippedDepth_;
            return;
        }
        openAndRecord(toUtf8(localName), stepStart_, sourceOffset(), attributes.getLength(),
                      [&](std::size_t index) { return toUtf8(attributes.getLocalName(index)); });
    }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* qualifiedName) override {
        context_.limits.endElement();
        if (skippedDepth_ > 0) {
            --skippedDepth_;
            return;
        }
        const XmlMatch match = matchOfInnermost(stepStart_, sourceOffset());
        record(match);
        if (transformer_ != nullptr && transformer_->isSelected()) {
            transformer_->transform(match, toUtf8(qualifiedName), context_.wideEncoding.get());
        }
        closeElement();
    }

    void endDocument() override {
        // Behind the root element Xerces takes a zero byte or a cut-off UTF-8 sequence for the end, whatever follows.
        // Zero bytes alone may be the caller's terminator.
        if (context_.decodesUtf8 && document_.find_first_not_of('\0', sourceOffset()) != std::string_view::npos) {
            context_.reader->refuse(u"Unzulaessige Zeichen hinter dem Wurzelelement");
        }
    }

    void fatalError(const xercesc::SAXParseException& error) override { throw xercesc::SAXParseException(error); }

    /// The events of a plain document, for a pass without limits of its own: the scanner of plain XML stays within
    /// them, and the pass's own context is dropped afterwards.
    void startPlainElement(std::string_view name, const std::vector<PlainAttribute>& attributes, std::size_t tagBegin,
                           std::size_t tagEnd) {
        if (!wantsChildren_) {
            ++skippedDepth_;
            return;
        }
        for (const PlainAttribute& attribute : attributes) {
            if (attribute.name == kNamespaceAttribute) {
                declare("", attribute.value);
            }
        }
        openAndRecord(std::string(name), tagBegin, tagEnd, attributes.size(),
                      [&](std::size_t index) { return std::string(attributes[index].name); });
    }

    void endPlainElement(std::size_t tagBegin, std::size_t tagEnd) {
        if (skippedDepth_ > 0) {
            --skippedDepth_;
            return;
        }
        record(matchOfInnermost(tagBegin, tagEnd));
        closeElement();
    }

    /// Whether the pass has what it wants, or has reached its stop path.
    bool isDone() const { return done_; }

private:
    void declare(std::string prefix, std::string uri) {
        if (!nextDeclarations_) {
            nextDeclarations_ = std::make_shared<NamespaceDeclarations>();
        }
        nextDeclarations_->insert_or_assign(std::move(prefix), std::move(uri));
    }

    /// `localNameAt` gives the name of an attribute by its index.
    void openAndRecord(std::string name, std::size_t tagBegin, std::size_t tagEnd, std::size_t attributeCount,
                       const auto& localNameAt) {
        const OpenElement& element = openElement(std::move(name), tagBegin, tagEnd);
        if (stopMatcher_.match() == PathMatch::Full) {
            done_ = true;
            return;
        }
        if (!recorder_.canContinueWith(StepKind::Attribute)) {
            return;
        }
        AttributeValueScanner values(range(element.elementStart, element.contentStart), context_.wideEncoding.get());
        for (std::size_t index = 0; index < attributeCount && !done_; ++index) {
            recorder_.push({.name = localNameAt(index), .kind = StepKind::Attribute});
            record({.content = values.next(), .outer = range(0, 0), .declarations = element.declarations});
            recorder_.pop();
        }
    }

    /// The match of the innermost open element, whose end tag lies between the offsets.
    XmlMatch matchOfInnermost(std::size_t tagBegin, std::size_t tagEnd) const {
        const OpenElement& element = context_.openElements.back();
        // An empty-element tag ends in the step in which it began.
        const std::size_t contentEnd = std::max(tagBegin, element.contentStart);
        return {.content = range(element.contentStart, contentEnd),
                .outer = range(element.elementStart, tagEnd),
                .declarations = element.declarations};
    }

    void admitElement() {
        refuseFor(context_.limits.admitElement(context_.reader->getElementNameId(), sourceOffset() - stepStart_));
    }

    void refuseFor(const XMLCh* reason) const {
        if (reason != nullptr) {
            context_.reader->refuse(reason);
        }
    }

    const OpenElement& openElement(std::string name, std::size_t tagBegin, std::size_t tagEnd) {
        std::vector<OpenElement>& open = context_.openElements;
        const std::int64_t position = open.empty() ? 1 : ++open.back().childCounts[name];
        open.push_back({.step = {.name = std::move(name), .position = position},
                        .elementStart = tagBegin,
                        .contentStart = tagEnd,
                        .declarations = std::move(nextDeclarations_),
                        .childCounts = {}});
        pushStep(open.back().step);
        wantsChildren_ = anyPathContinues();
        return open.back();
    }

    void closeElement() {
        context_.openElements.pop_back();
        recorder_.pop();
        stopMatcher_.pop();
        if (transformer_ != nullptr) {
            transformer_->pop();
        }
        wantsChildren_ = anyPathContinues();
    }

    void pushStep(const PathStep& step) {
        recorder_.push(step);
        stopMatcher_.push(step);
        if (transformer_ != nullptr) {
            transformer_->push(step);
        }
    }

    bool anyPathContinues() const {
        return recorder_.canContinueWith(StepKind::Element) || stopMatcher_.canContinueWith(StepKind::Element) ||
               (transformer_ != nullptr && transformer_->wantsChildren());
    }

    void record(const XmlMatch& match) {
        if (recorder_.record(match) && recorder_.allSatisfied()) {
            done_ = true;
        }
    }

    RawTextRange range(std::size_t begin, std::size_t end) const {
        if (begin > end || end > document_.size()) {
            throw XmlReaderHandlerException();
        }
        return document_.substr(begin, end - begin);
    }

    std::size_t sourceOffset() const {
        const std::size_t offset = context_.byteOrderMarkSize + context_.reader->getSrcOffset();
        // Sought at the first offset that Xerces reports: a plain pass needs none.
        if (!beyondUnicodeOffset_) {
            beyondUnicodeOffset_ = findSequenceBeyondUnicode(document_);
        }
        if (context_.decodesUtf8 && offset > *beyondUnicodeOffset_) {
            context_.reader->refuse(u"Ungueltige UTF-8-Bytefolge");
        }
        return offset;
    }

    std::string toUtf8(const XMLCh* text) const { return transcodeToUtf8(text, *context_.utf8Transcoder); }

    std::string_view document_;
    mutable std::optional<std::size_t> beyondUnicodeOffset_;
    XmlParserContext& context_;
    MatchRecorder recorder_;
    PathMatcher stopMatcher_;
    ContentTransformer* transformer_;
    /// The parser announces namespace declarations before the start tag that carries them.
    std::shared_ptr<NamespaceDeclarations> nextDeclarations_;
    /// Where the current parse step began; a step reads one tag or one run of text.
    std::size_t stepStart_ = 0;
    /// Whether anything can match inside the innermost of the context's open elements.
    bool wantsChildren_ = false;
    /// How many open elements lie below that one.
    std::size_t skippedDepth_ = 0;
    bool done_ = false;
};

/// Connects the handlers of one pass to a reader that may outlive them.
class HandlerRegistration {
public:
    HandlerRegistration(RestrictedSaxReader& reader, XmlReaderHandler& handler) : reader_(reader) {
        setHandler(&handler);
        // The handler takes every text from the offsets.
        reader_.setReportsCharacters(false);
    }

    ~HandlerRegistration() {
        setHandler(nullptr);
        reader_.setReportsCharacters(true);
    }

    HandlerRegistration(const HandlerRegistration&) = delete;
    HandlerRegistration& operator=(const HandlerRegistration&) = delete;

private:
    void setHandler(XmlReaderHandler* handler) {
        reader_.setContentHandler(handler);
        reader_.setErrorHandler(handler);
        reader_.setLexicalHandler(handler);
        // Without a DTD handler the reader itself hears of no declaration and could not refuse any.
        reader_.setDTDHandler(handler);
    }

    RestrictedSaxReader& reader_;
};

/// Lets the encoding handler see the XML declaration. The reader calls it for every event while it is installed, but
/// only the prolog can hold a declaration.
class EncodingCheck {
public:
    EncodingCheck(xercesc::SAX2XMLReader& reader, XmlEncodingHandler& encodingHandler)
        : reader_(reader), encodingHandler_(encodingHandler) {
        reader_.installAdvDocHandler(&encodingHandler_);
    }

    ~EncodingCheck() { reader_.removeAdvDocHandler(&encodingHandler_); }

    EncodingCheck(const EncodingCheck&) = delete;
    EncodingCheck& operator=(const EncodingCheck&) = delete;

private:
    xercesc::SAX2XMLReader& reader_;
    XmlEncodingHandler& encodingHandler_;
};

bool startScan(std::string_view document, const std::string& expectedEncoding, XmlParserContext& context) {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(),
                                      "XML Document");
    source.setCopyBufToStream(false);
    if (!expectedEncoding.empty()) {
        source.setEncoding(XmlCharBuffer(expectedEncoding, *context.utf8Transcoder).get());
    }
    return context.reader->parseFirst(source, context.token);
}

/// Shows the encoding handler the XML declaration without anything that follows it.
void checkDeclaration(std::string_view document, const std::string& expectedEncoding, XmlParserContext& context) {
    const std::size_t end = document.find('>');
    if (end == std::string_view::npos) {
        return;
    }
    try {
        startScan(document.substr(0, end + 1), expectedEncoding, context);
    } catch (const xercesc::SAXParseException&) {
        // A declaration alone is no document.
        return;
    }
}

/// Reads up to the root element and returns whether there is more to parse.
bool parseProlog(std::string_view document, const std::string& expectedEncoding, XmlParserContext& context) {
    try {
        return startScan(document, expectedEncoding, context);
    } catch (const xercesc::SAXParseException&) {
        // Xerces decodes thousands of bytes before it reads the first. In a document of another encoding it fails on
        // an umlaut before it gets to the declaration, which tells the user what is really wrong.
        checkDeclaration(document, expectedEncoding, context);
        throw;
    }
}

/// Takes over the encoding in which the scan decodes the document, which its declaration may have changed.
void takeEncodingInUse(XmlParserContext& context) {
    const XMLCh* encoding = context.reader->getEncodingInUse();
    context.encoding = encoding != nullptr ? transcodeToUtf8(encoding, *context.utf8Transcoder) : "UTF-8";
    context.decodesUtf8 = encoding == nullptr || XMLRecognizer::encodingForName(encoding) == XMLRecognizer::UTF_8;
    context.wideEncoding = WideEncoding::find(context.encoding);
}

std::string describe(const xercesc::XMLException& error, xercesc::XMLTranscoder& utf8Transcoder) {
    return "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(error.getCode()) + " Nachricht: \"" +
           transcodeToUtf8(error.getMessage(), utf8Transcoder) + "\"";
}

std::string describe(const xercesc::SAXParseException& error, xercesc::XMLTranscoder& utf8Transcoder) {
    return "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(error.getLineNumber()) + " Spalte " +
           std::to_string(error.getColumnNumber()) + ". Nachricht: \"" +
           transcodeToUtf8(error.getMessage(), utf8Transcoder) + "\"";
}

/// The scanner of plain XML is not Xerces: the pass leaves a document to Xerces that it cannot read alone.
class NotPlainException {};

/// Hands the events of a plain document to the handler of a pass. Also keeps to the `ScanLimits` that the scanner does
/// not: those of names and of namespaces. A document that might go beyond them is left to Xerces, which decides.
class PlainSteps {
public:
    explicit PlainSteps(XmlReaderHandler& handler) : handler_(handler) {}

    void startElement(std::string_view name, const std::vector<PlainAttribute>& attributes, std::size_t tagBegin,
                      std::size_t tagEnd) {
        for (const PlainAttribute& attribute : attributes) {
            if (attribute.name == kNamespaceAttribute) {
                admitNamespace(attribute.value);
            }
        }
        if (names_.insert(name).second) {
            admitNames();
        }
        handler_.startPlainElement(name, attributes, tagBegin, tagEnd);
        refuseIfDone();
    }

    void characters(std::string_view /*text*/) {}

    void endElement(std::string_view /*name*/, std::size_t tagBegin, std::size_t tagEnd) {
        handler_.endPlainElement(tagBegin, tagEnd);
        refuseIfDone();
    }

private:
    void admitNamespace(const std::string& uri) {
        if (uri.size() > ScanLimits::kMaxNamespaceLength) {
            throw NotPlainException();
        }
        // Xerces counts the empty prefix, which every declaration of the default namespace binds, and each namespace.
        const bool first = declaredNames_.empty();
        if (first) {
            declaredNames_.emplace();
        }
        if (declaredNames_.insert(uri).second || first) {
            admitNames();
        }
    }

    void admitNames() const {
        if (!ScanLimits::namesAreFree(names_.size(), declaredNames_.size())) {
            throw NotPlainException();
        }
    }

    /// A pass that has what it wants ends, but the scan would go on to the end: Xerces must read it.
    void refuseIfDone() const {
        if (handler_.isDone()) {
            throw NotPlainException();
        }
    }

    XmlReaderHandler& handler_;
    /// Plain XML has no prefixes, so these are also the qualified names.
    std::unordered_set<std::string_view> names_;
    /// The prefixes and the namespaces.
    std::set<std::string, std::less<>> declaredNames_;
};

/// Reads a plain document without Xerces, which gives the same result in a fraction of the time. Nothing if the
/// document is not plain, or if the pass could end early.
std::optional<XmlResultSet> runPlainPass(std::string_view document, const XPathQuery& root,
                                         const XmlPassOptions& options) {
    XmlParserContext context;
    XmlReaderHandler handler(document, root, options.stopPath, context, nullptr);
    PlainSteps steps(handler);
    PlainXmlScan scan;
    try {
        if (!scanPlainXml(document, steps, scan)) {
            return std::nullopt;
        }
    } catch (const NotPlainException&) {
        return std::nullopt;
    }
    return XmlResultSet(handler.takeEntries(), kPlainEncoding, scan.declaresEncoding);
}

XmlResultSet runPass(std::string_view document, const XPathQuery& root, const XmlPassOptions& options,
                     ContentTransformer* transformer) {
    // A pass that goes on where another stopped, or that transforms, needs Xerces. So does one that may end early:
    // Xerces reads no further.
    const bool mayBePlain = options.context == nullptr && transformer == nullptr && options.stopPath.empty() &&
                            !root.allLimited() &&
                            (options.expectedEncoding.empty() || options.expectedEncoding == kPlainEncoding);
    if (mayBePlain) {
        if (std::optional<XmlResultSet> result = runPlainPass(document, root, options)) {
            return std::move(*result);
        }
    }
    std::optional<XmlParserContext> ownContext;
    XmlParserContext& context = options.context != nullptr ? *options.context : ownContext.emplace();
    XmlReaderHandler handler(document, root, options.stopPath, context, transformer);
    XmlEncodingHandler encodingHandler(options.expectedEncoding, context.utf8Transcoder);
    const bool freshReader = !context.reader;
    if (freshReader) {
        context.reader = std::make_unique<RestrictedSaxReader>();
    }
    const HandlerRegistration registration(*context.reader, handler);

    try {
        // A scan that ends in an exception cannot be continued.
        bool more = std::exchange(context.moreToParse, false);
        if (freshReader) {
            const EncodingCheck encodingCheck(*context.reader, encodingHandler);
            more = parseProlog(document, options.expectedEncoding, context);
            takeEncodingInUse(context);
        }
        context.moreToParse = more && handler.parseContent();
        if (transformer != nullptr) {
            transformer->finish();
        }
        return {handler.takeEntries(), context.encoding, encodingHandler.hasDeclaredEncoding()};
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& error) {
        return {XmlErrorCode::ParserFailure, describe(error, *context.utf8Transcoder),
                encodingHandler.hasDeclaredEncoding()};
    } catch (const xercesc::SAXParseException& error) {
        return {XmlErrorCode::NotWellFormed, describe(error, *context.utf8Transcoder),
                encodingHandler.hasDeclaredEncoding(), handler.takeEntries(), context.wideEncoding};
    } catch (const WrongEncodingException& error) {
        return {XmlErrorCode::Encoding, error.what(), encodingHandler.hasDeclaredEncoding()};
    } catch (const XmlReaderHandlerException& error) {
        return {XmlErrorCode::HandlerFailure, error.what(), encodingHandler.hasDeclaredEncoding()};
    }
}

std::runtime_error readError(const std::string& path, const std::string& reason) {
    return std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + reason);
}

XmlResultSet queryFirstMatch(std::string_view document, const std::string& path) {
    XmlResultSet result = queryXml(document, XPathQuery::createRoot(XPathQuery(path, 1)));
    if (result.hasError() && !result.hasMatch(path)) {
        throw readError(path, result.getErrorText());
    }
    return result;
}

}  // namespace

XmlResultSet queryXml(std::string_view document, const XPathQuery& root, const XmlPassOptions& options) {
    return runPass(document, root, options, nullptr);
}

XmlResultSet runXmlQueryPass(std::string_view document, const XPathQuery& root, const XmlPassOptions& options,
                             TransformationSet& transformations, std::string* output) {
    if (output == nullptr) {
        return queryXml(document, root, options);
    }
    ContentTransformer transformer(document, transformations, *output);
    return runPass(document, root, options, &transformer);
}

std::string getXmlValue(std::string_view document, const std::string& path) {
    try {
        return queryFirstMatch(document, path).getString(path);
    } catch (const XmlResultSet::ParseException& error) {
        throw readError(path, error.what());
    }
}

std::string getXmlRawText(std::string_view document, const std::string& path) {
    return std::string(queryFirstMatch(document, path).getRawText(path).value_or(""));
}

std::string transformXml(std::string_view document, const std::string& path, const std::string& replacement) {
    TransformationSet transformations;
    transformations.add(path, replacement);
    std::string output;
    const XmlResultSet result = runXmlQueryPass(document, XPathQuery::createRoot(), {}, transformations, &output);
    if (result.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + path +
                                 "): " + result.getErrorText());
    }
    return output;
}

}  // namespace vesk::util::xml
