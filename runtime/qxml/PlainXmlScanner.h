#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvarrules_54_0 {

/// An attribute of a start tag in plain XML: its name and its normalised value in UTF-8.
struct PlainAttribute {
    std::string_view name;
    std::string value;
};

/// What `scanPlainXml` needs between documents. Reusing it spares the allocations.
struct PlainXmlBuffers {
    std::vector<PlainAttribute> attributes;
    std::vector<std::string_view> openElements;
    std::string namespaceUri;
};

/// Reads a document of plain XML by itself, for the documents that need none of the parser's machinery:
///  - UTF-8 without byte-order mark, XML declaration, document type or processing instruction;
///  - names of ASCII letters, digits, '_', '-' and '.', without a prefix; a default namespace declaration, which is
///    not reported;
///  - references only to the five predefined entities and to characters;
///  - comments and CDATA sections;
///  - no character from U+007F to U+009F, which are kept for the parser.
///
/// Answers false for every other document, well-formed or not, and the parser must then read it. A document that is
/// accepted is well-formed, and `sink` receives the events that the parser's SAX interface would give in namespace
/// mode: `startElement(name, attributes)`, `characters(text)` with line ends and attribute values normalised and
/// references resolved, and `endElement(name)`. Text may come in several pieces. The events are only given for a
/// document that has been found plain to its end, so a sink without effects must read it first.
template <class Sink>
bool scanPlainXml(std::string_view document, Sink& sink, PlainXmlBuffers& buffers);

/// A sink for the first scan, which only asks whether the document is plain.
struct PlainXmlProbe {
    void startElement(std::string_view /*name*/, const std::vector<PlainAttribute>& /*attributes*/) {}
    void characters(std::string_view /*text*/) {}
    void endElement(std::string_view /*name*/) {}
};

namespace plainxml {

/// How an ASCII byte may appear.
enum class ByteClass : std::uint8_t {
    /// Not in plain XML: control characters but tab, line feed and carriage return, and U+007F.
    Refused,
    /// Text, including space; not '<', '&', ']' or '\r'.
    Text,
    /// Needs a look: '<', '&', ']', '\r', '\t', '\n', and every byte above U+007F.
    Special,
};

constexpr std::array<ByteClass, 256> makeByteClasses() {
    std::array<ByteClass, 256> classes{};
    for (std::size_t byte = 0; byte < classes.size(); ++byte) {
        if (byte >= 0x80 || byte == '\t' || byte == '\n' || byte == '\r') {
            classes[byte] = ByteClass::Special;
        } else if (byte >= 0x20 && byte < 0x7F) {
            classes[byte] = ByteClass::Text;
        }
    }
    for (const char special : {'<', '&', ']'}) {
        classes[static_cast<unsigned char>(special)] = ByteClass::Special;
    }
    return classes;
}

inline constexpr std::array<ByteClass, 256> kByteClasses = makeByteClasses();

constexpr bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

constexpr bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

constexpr bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// A character of XML 1.0 that plain XML admits.
constexpr bool isPlainCharacter(std::uint32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code < 0x7F) ||
           (code >= 0xA0 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) ||
           (code >= 0x10000 && code <= 0x10FFFF);
}

/// The length of the UTF-8 sequence of a plain character above U+009F at the start of `bytes`, or 0.
std::size_t plainSequenceLength(std::string_view bytes);

/// Appends the UTF-8 of `code`, which must be a character.
void appendUtf8(std::string& text, std::uint32_t code);

/// The UTF-8 of `code`, which must be a character, in `bytes`; answers its length.
std::size_t encodeUtf8(std::uint32_t code, std::array<char, 4>& bytes);

/// The character of the reference that begins at `rest[0]`, which is '&', and the reference's length; 0 for any other.
struct Reference {
    std::uint32_t code = 0;
    std::size_t length = 0;
};
Reference readReference(std::string_view rest);

template <class Sink>
class Scanner {
public:
    Scanner(std::string_view document, Sink& sink, PlainXmlBuffers& buffers)
        : document_(document), sink_(sink), buffers_(buffers) {}

    bool run() {
        buffers_.openElements.clear();
        if (!skipMisc() || !at('<') || !startTag()) {
            return false;
        }
        while (!buffers_.openElements.empty()) {
            if (!content()) {
                return false;
            }
        }
        return skipMisc() && position_ == document_.size();
    }

private:
    bool at(char c) const { return position_ < document_.size() && document_[position_] == c; }

    bool startsWith(std::string_view text) const { return document_.substr(position_).starts_with(text); }

    void skipSpace() {
        while (position_ < document_.size() && isSpace(document_[position_])) {
            ++position_;
        }
    }

    /// White space and comments before or behind the root element.
    bool skipMisc() {
        for (;;) {
            skipSpace();
            if (!startsWith("<!--")) {
                return true;
            }
            if (!comment()) {
                return false;
            }
        }
    }

    /// Behind "<!--", up to and including "-->".
    bool comment() {
        position_ += 4;
        while (position_ < document_.size()) {
            const char c = document_[position_];
            if (c == '-' && startsWith("--")) {
                if (!startsWith("-->")) {
                    return false;
                }
                position_ += 3;
                return true;
            }
            if (!skipCharacter()) {
                return false;
            }
        }
        return false;
    }

    /// Passes one character of a comment or CDATA section.
    bool skipCharacter() {
        const auto byte = static_cast<unsigned char>(document_[position_]);
        if (byte < 0x80) {
            if (kByteClasses[byte] == ByteClass::Refused) {
                return false;
            }
            ++position_;
            return true;
        }
        const std::size_t length = plainSequenceLength(document_.substr(position_));
        position_ += length;
        return length != 0;
    }

    std::string_view name() {
        const std::size_t begin = position_;
        if (position_ >= document_.size() || !isNameStart(document_[position_])) {
            return {};
        }
        ++position_;
        while (position_ < document_.size() && isNameChar(document_[position_])) {
            ++position_;
        }
        return document_.substr(begin, position_ - begin);
    }

    /// At '<' of a start tag; opens the element, or opens and closes an empty one.
    bool startTag() {
        ++position_;
        const std::string_view element = name();
        if (element.empty()) {
            return false;
        }
        std::vector<PlainAttribute>& attributes = buffers_.attributes;
        attributes.clear();
        bool declares = false;
        for (;;) {
            const std::size_t beforeSpace = position_;
            skipSpace();
            if (at('>') || startsWith("/>")) {
                break;
            }
            // Attributes are separated by white space.
            if (position_ == beforeSpace || !attribute(declares)) {
                return false;
            }
        }
        const bool empty = at('/');
        position_ += empty ? 2 : 1;
        sink_.startElement(element, attributes);
        if (empty) {
            sink_.endElement(element);
        } else {
            buffers_.openElements.push_back(element);
        }
        return true;
    }

    /// Appends the attribute to `buffers_.attributes`, unless it is the declaration of the default namespace, which is
    /// only checked.
    bool attribute(bool& declares) {
        const std::string_view attributeName = name();
        if (attributeName.empty()) {
            return false;
        }
        skipSpace();
        if (!at('=')) {
            return false;
        }
        ++position_;
        skipSpace();
        if (!at('"') && !at('\'')) {
            return false;
        }
        if (attributeName == "xmlns") {
            std::string& uri = buffers_.namespaceUri;
            uri.clear();
            if (std::exchange(declares, true) || !attributeValue(uri)) {
                return false;
            }
            return uri != "http://www.w3.org/XML/1998/namespace" && uri != "http://www.w3.org/2000/xmlns/";
        }
        std::vector<PlainAttribute>& attributes = buffers_.attributes;
        for (const PlainAttribute& earlier : attributes) {
            if (earlier.name == attributeName) {
                return false;
            }
        }
        PlainAttribute& read = attributes.emplace_back();
        read.name = attributeName;
        return attributeValue(read.value);
    }

    /// At the opening quote; normalises white space and resolves references.
    bool attributeValue(std::string& value) {
        const char quote = document_[position_++];
        while (position_ < document_.size()) {
            const char c = document_[position_];
            const auto byte = static_cast<unsigned char>(c);
            if (c == quote) {
                ++position_;
                return true;
            }
            if (kByteClasses[byte] == ByteClass::Text) {
                value.push_back(c);
                ++position_;
            } else if (isSpace(c)) {
                value.push_back(' ');
                position_ += c == '\r' && startsWith("\r\n") ? 2 : 1;
            } else if (c == '&') {
                const Reference reference = readReference(document_.substr(position_));
                if (reference.length == 0) {
                    return false;
                }
                appendUtf8(value, reference.code);
                position_ += reference.length;
            } else if (c == ']') {
                value.push_back(c);
                ++position_;
            } else if (byte >= 0x80) {
                const std::size_t length = plainSequenceLength(document_.substr(position_));
                if (length == 0) {
                    return false;
                }
                value.append(document_.substr(position_, length));
                position_ += length;
            } else {
                // '<' or a refused byte.
                return false;
            }
        }
        return false;
    }

    /// Reads text up to the next markup and passes it on, then the markup.
    bool content() {
        std::size_t runStart = position_;
        const auto flush = [&] {
            if (position_ > runStart) {
                sink_.characters(document_.substr(runStart, position_ - runStart));
            }
        };
        while (position_ < document_.size()) {
            const auto byte = static_cast<unsigned char>(document_[position_]);
            const ByteClass byteClass = kByteClasses[byte];
            if (byteClass == ByteClass::Text) {
                ++position_;
                continue;
            }
            if (byteClass == ByteClass::Refused) {
                return false;
            }
            switch (document_[position_]) {
            case '\t':
            case '\n':
                ++position_;
                break;
            case '\r':
                flush();
                sink_.characters("\n");
                position_ += startsWith("\r\n") ? 2 : 1;
                runStart = position_;
                break;
            case ']':
                if (startsWith("]]>")) {
                    return false;
                }
                ++position_;
                break;
            case '&': {
                flush();
                const Reference reference = readReference(document_.substr(position_));
                if (reference.length == 0) {
                    return false;
                }
                std::array<char, 4> bytes{};
                sink_.characters(std::string_view(bytes.data(), encodeUtf8(reference.code, bytes)));
                position_ += reference.length;
                runStart = position_;
                break;
            }
            case '<':
                flush();
                return markup();
            default: {
                const std::size_t length = plainSequenceLength(document_.substr(position_));
                if (length == 0) {
                    return false;
                }
                position_ += length;
            }
            }
        }
        return false;
    }

    /// At '<' within an element.
    bool markup() {
        if (startsWith("</")) {
            return endTag();
        }
        if (startsWith("<!--")) {
            return comment();
        }
        if (startsWith("<![CDATA[")) {
            return cdataSection();
        }
        return startTag();
    }

    bool endTag() {
        position_ += 2;
        const std::string_view element = name();
        if (element.empty() || element != buffers_.openElements.back()) {
            return false;
        }
        skipSpace();
        if (!at('>')) {
            return false;
        }
        ++position_;
        buffers_.openElements.pop_back();
        sink_.endElement(element);
        return true;
    }

    bool cdataSection() {
        position_ += 9;
        std::size_t runStart = position_;
        while (position_ < document_.size()) {
            const char c = document_[position_];
            if (c == ']' && startsWith("]]>")) {
                if (position_ > runStart) {
                    sink_.characters(document_.substr(runStart, position_ - runStart));
                }
                position_ += 3;
                return true;
            }
            if (c == '\r') {
                if (position_ > runStart) {
                    sink_.characters(document_.substr(runStart, position_ - runStart));
                }
                sink_.characters("\n");
                position_ += startsWith("\r\n") ? 2 : 1;
                runStart = position_;
            } else if (!skipCharacter()) {
                return false;
            }
        }
        return false;
    }

    std::string_view document_;
    Sink& sink_;
    PlainXmlBuffers& buffers_;
    std::size_t position_ = 0;
};

}  // namespace plainxml

template <class Sink>
bool scanPlainXml(std::string_view document, Sink& sink, PlainXmlBuffers& buffers) {
    return plainxml::Scanner<Sink>(document, sink, buffers).run();
}

}  // namespace tolvarrules_54_0
