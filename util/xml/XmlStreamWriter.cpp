#include "util/xml/XmlStreamWriter.h"

#include <utility>

namespace vesk::util::xml {
namespace {

constexpr std::string_view kSpecialInText = "&<>";
constexpr std::string_view kSpecialInAttribute = "&<>\"";

std::string_view entityFor(char specialCharacter) {
    switch (specialCharacter) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return "&quot;";
    }
}

std::string withPrefix(std::string_view prefix, std::string_view name) {
    return prefix.empty() ? std::string(name) : std::string(prefix).append(":").append(name);
}

}  // namespace

XmlStreamWriter::XmlStreamWriter(std::string& output, std::string_view encoding, bool autoFormatting)
    : output_(output), encoding_(encoding), autoFormatting_(autoFormatting) {}

void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view namespaceUri) {
    prefixes_[std::string(namespaceUri)] = prefix;
}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
    writeProcessingInstruction("xml", "version=\"" + std::string(version) + "\" encoding=\"" + encoding_ + "\"");
}

void XmlStreamWriter::writeEndDocument() {
    closeStartTag();
    while (!openElements_.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::writeStartElement(std::string_view name) {
    openStartTag(name, StartTag::OfElementWithContent);
    openElements_.emplace_back(name);
    endTagOnNewLine_ = false;
}

void XmlStreamWriter::writeStartElement(std::string_view namespaceUri, std::string_view name) {
    writeStartElement(qualify(namespaceUri, name));
}

void XmlStreamWriter::writeEndElement() {
    closeStartTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::string name = std::move(openElements_.back());
    openElements_.pop_back();
    if (endTagOnNewLine_) {
        startLine();
    }
    write("</");
    write(name);
    write(">");
    endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view name) {
    openStartTag(name, StartTag::OfEmptyElement);
    endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view namespaceUri, std::string_view name) {
    closeStartTag();
    writeEmptyElement(qualify(namespaceUri, name));
}

void XmlStreamWriter::writeEmptyElement(std::string_view prefix, std::string_view /*namespaceUri*/,
                                        std::string_view name) {
    writeEmptyElement(withPrefix(prefix, name));
}

void XmlStreamWriter::writeTextElement(std::string_view name, std::string_view text) {
    if (text.empty()) {
        writeEmptyElement(name);
    } else {
        writeStartElement(name);
        writeCharacters(text);
        writeEndElement();
    }
}

void XmlStreamWriter::writeTextElement(std::string_view namespaceUri, std::string_view name, std::string_view text) {
    if (text.empty()) {
        writeEmptyElement(namespaceUri, name);
    } else {
        writeTextElement(qualify(namespaceUri, name), text);
    }
}

void XmlStreamWriter::writeOptionalTextElement(std::string_view name, std::string_view text) {
    if (!text.empty()) {
        writeTextElement(name, text);
    }
}

void XmlStreamWriter::writeOptionalTextElement(std::string_view namespaceUri, std::string_view name,
                                               std::string_view text) {
    if (!text.empty()) {
        writeTextElement(namespaceUri, name, text);
    }
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
    requireStartTag();
    write(" ");
    write(name);
    write("=\"");
    writeEscaped(value, kSpecialInAttribute);
    write("\"");
}

void XmlStreamWriter::writeAttribute(std::string_view namespaceUri, std::string_view name, std::string_view value) {
    // A missing element is reported before an unknown namespace.
    requireStartTag();
    writeAttribute(qualify(namespaceUri, name), value);
}

void XmlStreamWriter::writeAttribute(std::string_view prefix, std::string_view /*namespaceUri*/, std::string_view name,
                                     std::string_view value) {
    writeAttribute(withPrefix(prefix, name), value);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view namespaceUri) {
    writeAttribute("xmlns", namespaceUri);
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view namespaceUri) {
    if (prefix.empty()) {
        writeDefaultNamespace(namespaceUri);
    } else {
        writeAttribute(withPrefix("xmlns", prefix), namespaceUri);
    }
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
    closeStartTag();
    writeEscaped(text, kSpecialInText);
}

void XmlStreamWriter::writeCDATA(std::string_view text) {
    closeStartTag();
    write("<![CDATA[");
    writeReplacing(text, "]]>", "]]]]><![CDATA[>");
    write("]]>");
}

void XmlStreamWriter::writeComment(std::string_view text) {
    closeStartTag();
    write("<!--");
    for (std::size_t i = 0; i < text.size(); ++i) {
        output_ += text[i];
        if (text[i] == '-' && (i + 1 == text.size() || text[i + 1] == '-')) {
            output_ += ' ';
        }
    }
    write("-->");
}

void XmlStreamWriter::writeDTD(std::string_view text) {
    closeStartTag();
    write("<!DOCTYPE ");
    write(text);
    write(">");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
    openProcessingInstruction(target);
    write("?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
    openProcessingInstruction(target);
    write(" ");
    writeReplacing(data, "?>", "?&gt;");
    write("?>");
}

void XmlStreamWriter::writeRaw(std::string_view text) {
    closeStartTag();
    write(text);
}

std::string XmlStreamWriter::qualify(std::string_view namespaceUri, std::string_view name) const {
    if (namespaceUri == defaultNamespace_) {
        return std::string(name);
    }
    const auto entry = prefixes_.find(namespaceUri);
    if (entry == prefixes_.end() || entry->second.empty()) {
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    }
    return withPrefix(entry->second, name);
}

void XmlStreamWriter::openStartTag(std::string_view name, StartTag kind) {
    closeStartTag();
    startLine();
    write("<");
    write(name);
    startTagState_ = kind;
    if (!defaultNamespaceDeclared_ && !defaultNamespace_.empty()) {
        writeDefaultNamespace(defaultNamespace_);
    }
    defaultNamespaceDeclared_ = true;
}

void XmlStreamWriter::closeStartTag() {
    if (startTagState_ != StartTag::None) {
        write(startTagState_ == StartTag::OfEmptyElement ? "/>" : ">");
        startTagState_ = StartTag::None;
    }
}

void XmlStreamWriter::requireStartTag() const {
    if (startTagState_ == StartTag::None) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
}

void XmlStreamWriter::openProcessingInstruction(std::string_view target) {
    closeStartTag();
    startLine();
    write("<?");
    write(target);
}

void XmlStreamWriter::startLine() {
    if (autoFormatting_ && written_) {
        output_.append("\r\n").append(openElements_.size(), '\t');
    }
}

void XmlStreamWriter::write(std::string_view text) {
    output_ += text;
    written_ = true;
}

void XmlStreamWriter::writeEscaped(std::string_view text, std::string_view specialCharacters) {
    for (auto position = text.find_first_of(specialCharacters); position != std::string_view::npos;
         position = text.find_first_of(specialCharacters)) {
        write(text.substr(0, position));
        write(entityFor(text[position]));
        text.remove_prefix(position + 1);
    }
    write(text);
}

void XmlStreamWriter::writeReplacing(std::string_view text, std::string_view search, std::string_view replacement) {
    for (auto position = text.find(search); position != std::string_view::npos; position = text.find(search)) {
        write(text.substr(0, position));
        write(replacement);
        text.remove_prefix(position + search.size());
    }
    write(text);
}

}  // namespace vesk::util::xml
