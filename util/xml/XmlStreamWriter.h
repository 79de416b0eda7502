#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::util::xml {

/// Misuse of an XmlStreamWriter. The output keeps everything that was written before the failing call.
class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends an XML document, step by step, to a text of the caller. For one thread at a time.
///
/// The writer escapes values but validates neither names nor encodings, and it closes nothing by itself: a complete
/// document runs from writeStartDocument() to writeEndDocument(). It throws XmlStreamWriterException for an
/// attribute without an open start tag, for an end tag without an open element, and for a namespace URI that is
/// neither the default namespace nor known through setPrefix().
class XmlStreamWriter {
public:
    /// `output` must outlive the writer. `encoding` is only named in the declaration. With `autoFormatting`, tags and
    /// processing instructions start new lines ("\r\n"), indented by one tab per open element.
    XmlStreamWriter(std::string& output, std::string_view encoding, bool autoFormatting);

    /// The namespace is declared on the document's first element; after that it is too late for a declaration.
    void setDefaultNamespace(std::string_view namespaceUri) { defaultNamespace_ = namespaceUri; }

    /// True keeps the next element from declaring the default namespace, false makes it do so.
    void setDefaultNamespaceDeclared(bool declared) { defaultNamespaceDeclared_ = declared; }

    /// Records the prefix for names in this namespace. writeNamespace() declares it.
    void setPrefix(std::string_view prefix, std::string_view namespaceUri);

    void writeStartDocument(std::string_view version = "1.0");

    /// Ends every open element.
    void writeEndDocument();

    void writeStartElement(std::string_view name);
    void writeStartElement(std::string_view namespaceUri, std::string_view name);
    void writeEndElement();

    /// Attributes may follow; the next write of anything else closes the tag.
    void writeEmptyElement(std::string_view name);
    void writeEmptyElement(std::string_view namespaceUri, std::string_view name);

    /// Uses `prefix`, which may be empty, as it is. The namespace is neither looked up nor declared.
    void writeEmptyElement(std::string_view prefix, std::string_view namespaceUri, std::string_view name);

    /// An empty `text` gives an empty element.
    void writeTextElement(std::string_view name, std::string_view text);
    void writeTextElement(std::string_view namespaceUri, std::string_view name, std::string_view text);

    /// An empty `text` gives nothing.
    void writeOptionalTextElement(std::string_view name, std::string_view text);
    void writeOptionalTextElement(std::string_view namespaceUri, std::string_view name, std::string_view text);

    void writeAttribute(std::string_view name, std::string_view value);
    void writeAttribute(std::string_view namespaceUri, std::string_view name, std::string_view value);

    /// Uses `prefix`, which may be empty, as it is. The namespace is neither looked up nor declared.
    void writeAttribute(std::string_view prefix, std::string_view namespaceUri, std::string_view name,
                        std::string_view value);

    void writeDefaultNamespace(std::string_view namespaceUri);

    /// Declares `prefix` without recording it. An empty prefix declares the default namespace.
    void writeNamespace(std::string_view prefix, std::string_view namespaceUri);

    void writeCharacters(std::string_view text);

    /// A "]]>" in the text is spread over two sections.
    void writeCDATA(std::string_view text);

    /// Adds a blank between two hyphens and after a final one, since XML allows no "--" inside a comment.
    void writeComment(std::string_view text);

    /// `text` is what stands between "<!DOCTYPE " and ">".
    void writeDTD(std::string_view text);

    void writeProcessingInstruction(std::string_view target);

    /// A "?>" in the data becomes "?&gt;".
    void writeProcessingInstruction(std::string_view target, std::string_view data);

    /// Appends markup as it is.
    void writeRaw(std::string_view text);

private:
    /// The start tag that still accepts attributes.
    enum class StartTag { None, OfEmptyElement, OfElementWithContent };

    std::string qualify(std::string_view namespaceUri, std::string_view name) const;
    void openStartTag(std::string_view name, StartTag kind);
    void closeStartTag();
    void requireStartTag() const;
    void openProcessingInstruction(std::string_view target);
    void startLine();
    void write(std::string_view text);
    void writeEscaped(std::string_view text, std::string_view specialCharacters);
    void writeReplacing(std::string_view text, std::string_view search, std::string_view replacement);

    std::string& output_;
    std::string encoding_;
    bool autoFormatting_;
    std::vector<std::string> openElements_;
    std::map<std::string, std::string, std::less<>> prefixes_;  // By namespace URI.
    std::string defaultNamespace_;
    bool defaultNamespaceDeclared_ = false;
    StartTag startTagState_ = StartTag::None;
    bool written_ = false;
    bool endTagOnNewLine_ = false;
};

}  // namespace vesk::util::xml
