#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Needs nothing but the standard library, so that the payload reader of the rule runtime can use it too.
namespace vesk::util::xml {

/// An attribute of a start tag in plain XML: its name and its normalised value in UTF-8.
struct PlainAttribute {
    std::string_view name;
    std::string value;
};

/// The one namespace declaration of plain XML, that of the default namespace, is an attribute of this name.
inline constexpr std::string_view kNamespaceAttribute = "xmlns";

/// What `scanPlainXml` needs between documents, which spares allocations when it is reused, and what it found.
struct PlainXmlScan {
    std::vector<PlainAttribute> attributes;
    std::vector<std::string_view> openElements;
    /// Whether the XML declaration names the encoding.
    bool declaresEncoding = false;
};

/// Reads a document of plain XML by itself, for the documents that need none of a parser's machinery:
///  - UTF-8 without byte-order mark, document type or processing instruction; an XML declaration of version 1.0 that
///    names no encoding or "UTF-8";
///  - names of ASCII letters, digits, '_', '-' and '.', without a prefix, so the only namespace declarations are those
///    of the default namespace;
///  - references only to the five predefined entities and to characters;
///  - comments and CDATA sections;
///  - at most 256 levels and 64 attributes in a tag;
///  - no character from U+007F to U+009F, nor a zero byte behind the root element, which Xerces reads in its own way.
///
/// Answers false for every other document, well-formed or not, which Xerces must then read. A document that is
/// accepted is well-formed, and `sink` has received the events that Xerces' SAX2 interface gives in namespace mode,
/// with the byte offsets of the tags:
///  - `startElement(name, attributes, tagBegin, tagEnd)`, with the attributes in their order, the declaration of the
///    default namespace among them;
///  - `characters(text)`, with line ends normalised and references resolved, in one piece or several; an empty
///    CDATA section gives an empty piece. A piece that stands in the document as it is, such as the line feed of a
///    "\r\n", comes as a view into `document`; the line feed of a lone '\r' and the character of a reference lie
///    elsewhere and are valid only during the call;
///  - `endElement(name, tagBegin, tagEnd)`; an empty-element tag ends where it ends.
///
/// Names and attribute names are views into `document`. Attribute values are normalised as for CDATA. The events come
/// while the scan goes on, before it knows whether the document is plain, so a sink with effects that cannot be
/// undone keeps them and hands them on only once `scanPlainXml` answers true.
template <class Sink>
bool scanPlainXml(std::string_view document, Sink& sink, PlainXmlScan& scan);

namespace plainxml {

constexpr std::size_t kMaxDepth = 256;
constexpr std::size_t kMaxAttributes = 64;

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

/// The bytes that character data passes on as they are: text, and the tab and line feed that only attribute values
/// normalise. Most of a document's text, its indentation included, is made of them.
constexpr std::array<bool, 256> makeLiteralTextBytes() {
    std::array<bool, 256> literal{};
    for (std::size_t byte = 0; byte < literal.size(); ++byte) {
        literal[byte] = kByteClasses[byte] == ByteClass::Text || byte == '\t' || byte == '\n';
    }
    return literal;
}

inline constexpr std::array<bool, 256> kLiteralTextBytes = makeLiteralTextBytes();

constexpr bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

constexpr bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

constexpr std::array<bool, 256> makeNameBytes() {
    std::array<bool, 256> name{};
    for (std::size_t byte = 0; byte < name.size(); ++byte) {
        name[byte] = isNameChar(static_cast<char>(byte));
    }
    return name;
}

/// `isNameChar` for every byte, since names make up much of a document.
inline constexpr std::array<bool, 256> kNameBytes = makeNameBytes();

/// The end of the run of bytes in `table` that starts at `from` in `bytes`. Works on locals, which the compiler keeps
/// in registers.
inline std::size_t endOfRun(std::string_view bytes, std::size_t from, const std::array<bool, 256>& table) {
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    while (from < size && table[static_cast<unsigned char>(data[from])]) {
        ++from;
    }
    return from;
}

constexpr bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::uint32_t kLastCharacter = 0x10FFFF;

/// A character of XML 1.0 that plain XML admits.
constexpr bool isPlainCharacter(std::uint32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code < 0x7F) ||
           (code >= 0xA0 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) ||
           (code >= 0x10000 && code <= kLastCharacter);
}

/// The length of the UTF-8 sequence of a plain character above U+009F at the start of `bytes`, or 0.
inline std::size_t plainSequenceLength(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
    const unsigned char lead = byte(0);
    std::uint32_t code = 0;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        code = lead & 0x1FU;
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        code = lead & 0x0FU;
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        code = lead & 0x07U;
        length = 4;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80) {
            return 0;
        }
        code = (code << 6U) | (byte(i) & 0x3FU);
    }
    // Rules out the longer forms of shorter sequences.
    constexpr std::array<std::uint32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code < 0xA0 || !isPlainCharacter(code)) {
        return 0;
    }
    return length;
}

/// The UTF-8 of `code`, which must be a character, in `bytes`; answers its length.
inline std::size_t encodeUtf8(std::uint32_t code, std::array<char, 4>& bytes) {
    const auto put = [&](std::size_t i, std::uint32_t value) { bytes[i] = static_cast<char>(value); };
    if (code < 0x80) {
        put(0, code);
        return 1;
    }
    if (code < 0x800) {
        put(0, 0xC0U | (code >> 6U));
        put(1, 0x80U | (code & 0x3FU));
        return 2;
    }
    if (code < 0x10000) {
        put(0, 0xE0U | (code >> 12U));
        put(1, 0x80U | ((code >> 6U) & 0x3FU));
        put(2, 0x80U | (code & 0x3FU));
        return 3;
    }
    put(0, 0xF0U | (code >> 18U));
    put(1, 0x80U | ((code >> 12U) & 0x3FU));
    put(2, 0x80U | ((code >> 6U) & 0x3FU));
    put(3, 0x80U | (code & 0x3FU));
    return 4;
}

/// The character of a reference and the reference's length, or a length of 0.
struct Reference {
    std::uint32_t code = 0;
    std::size_t length = 0;
};

/// The value of `digits`, or a value beyond the last character.
inline std::uint32_t readCharacterNumber(std::string_view digits, std::uint32_t base) {
    std::uint32_t code = 0;
    for (const char c : digits) {
        std::uint32_t digit = base;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit >= base) {
            return kLastCharacter + 1;
        }
        code = code * base + digit;
        if (code > kLastCharacter) {
            return code;
        }
    }
    return code;
}

/// The reference at the start of `rest`, which begins with '&'.
inline Reference readReference(std::string_view rest) {
    // "&#x10FFFF;" and "&quot;" fit; a longer reference, with leading zeros, is left to Xerces.
    constexpr std::size_t kMaxLength = 10;
    const std::size_t end = rest.substr(0, kMaxLength).find(';');
    if (end == std::string_view::npos || end < 2) {
        return {};
    }
    const std::string_view body = rest.substr(1, end - 1);
    if (body.front() == '#') {
        const bool hexadecimal = body.size() > 1 && body[1] == 'x';
        const std::string_view digits = body.substr(hexadecimal ? 2 : 1);
        const std::uint32_t code = readCharacterNumber(digits, hexadecimal ? 16 : 10);
        if (digits.empty() || !isPlainCharacter(code)) {
            return {};
        }
        return {.code = code, .length = end + 1};
    }
    constexpr std::pair<std::string_view, char> kPredefined[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto& [name, character] : kPredefined) {
        if (body == name) {
            return {.code = static_cast<unsigned char>(character), .length = end + 1};
        }
    }
    return {};
}

template <class Sink>
class Scanner {
public:
    Scanner(std::string_view document, Sink& sink, PlainXmlScan& scan)
        : document_(document), sink_(sink), scan_(scan) {}

    bool run() {
        scan_.openElements.clear();
        scan_.declaresEncoding = false;
        if ((startsWith("<?") && !declaration()) || !skipMisc() || !at('<') || !startTag()) {
            return false;
        }
        while (!scan_.openElements.empty()) {
            if (!content()) {
                return false;
            }
        }
        return skipMisc() && position_ == document_.size();
    }

private:
    bool at(char c) const { return position_ < document_.size() && document_[position_] == c; }

    bool startsWith(std::string_view text) const {
        return position_ <= document_.size() && document_.size() - position_ >= text.size() &&
               std::equal(text.begin(), text.end(), document_.begin() + static_cast<std::ptrdiff_t>(position_));
    }

    bool skipText(std::string_view text) {
        if (!startsWith(text)) {
            return false;
        }
        position_ += text.size();
        return true;
    }

    /// Answers whether there was any.
    bool skipSpace() {
        const std::size_t start = position_;
        while (position_ < document_.size() && isSpace(document_[position_])) {
            ++position_;
        }
        return position_ > start;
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

    /// `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>`, with the last two parts optional.
    bool declaration() {
        if (!skipText("<?xml") || !skipSpace() || !pseudoAttribute("version", {"1.0"})) {
            return false;
        }
        bool spaced = skipSpace();
        if (spaced && startsWith("encoding")) {
            if (!pseudoAttribute("encoding", {"UTF-8"})) {
                return false;
            }
            scan_.declaresEncoding = true;
            spaced = skipSpace();
        }
        if (spaced && startsWith("standalone") && !pseudoAttribute("standalone", {"yes", "no"})) {
            return false;
        }
        skipSpace();
        return skipText("?>");
    }

    bool pseudoAttribute(std::string_view attributeName, std::initializer_list<std::string_view> values) {
        if (!skipText(attributeName)) {
            return false;
        }
        skipSpace();
        if (!skipText("=")) {
            return false;
        }
        skipSpace();
        for (const char quote : {'"', '\''}) {
            for (const std::string_view value : values) {
                if (skipText(std::string(1, quote).append(value) + quote)) {
                    return true;
                }
            }
        }
        return false;
    }

    /// At "<!--", up to and including "-->".
    bool comment() {
        position_ += 4;
        while (position_ < document_.size()) {
            if (document_[position_] == '-' && startsWith("--")) {
                return skipText("-->");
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
        position_ = endOfRun(document_, position_ + 1, kNameBytes);
        return document_.substr(begin, position_ - begin);
    }

    /// At '<' of a start tag; opens the element, or opens and closes an empty one.
    bool startTag() {
        const std::size_t tagBegin = position_++;
        const std::string_view element = name();
        if (element.empty() || scan_.openElements.size() >= kMaxDepth) {
            return false;
        }
        std::vector<PlainAttribute>& attributes = scan_.attributes;
        attributes.clear();
        for (;;) {
            // Attributes are separated by white space.
            const bool spaced = skipSpace();
            if (at('>') || startsWith("/>")) {
                break;
            }
            if (!spaced || attributes.size() >= kMaxAttributes || !attribute()) {
                return false;
            }
        }
        const bool empty = at('/');
        position_ += empty ? 2 : 1;
        sink_.startElement(element, attributes, tagBegin, position_);
        if (empty) {
            sink_.endElement(element, position_, position_);
        } else {
            scan_.openElements.push_back(element);
        }
        return true;
    }

    /// Appends the attribute to `scan_.attributes`.
    bool attribute() {
        const std::string_view attributeName = name();
        if (attributeName.empty()) {
            return false;
        }
        skipSpace();
        if (!skipText("=")) {
            return false;
        }
        skipSpace();
        std::vector<PlainAttribute>& attributes = scan_.attributes;
        for (const PlainAttribute& earlier : attributes) {
            if (earlier.name == attributeName) {
                return false;
            }
        }
        PlainAttribute& read = attributes.emplace_back();
        read.name = attributeName;
        if (!attributeValue(read.value)) {
            return false;
        }
        return attributeName != kNamespaceAttribute ||
               (read.value != "http://www.w3.org/XML/1998/namespace" && read.value != "http://www.w3.org/2000/xmlns/");
    }

    /// At the opening quote; normalises white space and resolves references.
    bool attributeValue(std::string& value) {
        if (!at('"') && !at('\'')) {
            return false;
        }
        const char quote = document_[position_++];
        while (position_ < document_.size()) {
            const char c = document_[position_];
            const auto byte = static_cast<unsigned char>(c);
            if (c == quote) {
                ++position_;
                return true;
            }
            if (kByteClasses[byte] == ByteClass::Text || c == ']') {
                value.push_back(c);
                ++position_;
            } else if (isSpace(c)) {
                value.push_back(' ');
                position_ += startsWith("\r\n") ? 2 : 1;
            } else if (c == '&') {
                const Reference reference = readReference(document_.substr(position_));
                if (reference.length == 0) {
                    return false;
                }
                std::array<char, 4> bytes{};
                value.append(bytes.data(), encodeUtf8(reference.code, bytes));
                position_ += reference.length;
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
        for (;;) {
            position_ = endOfRun(document_, position_, kLiteralTextBytes);
            if (position_ >= document_.size()) {
                break;
            }
            if (kByteClasses[static_cast<unsigned char>(document_[position_])] == ByteClass::Refused) {
                return false;
            }
            switch (document_[position_]) {
            case '\r':
                flush();
                // The line feed of "\r\n" stands in the document, and begins the next run.
                if (!startsWith("\r\n")) {
                    sink_.characters("\n");
                }
                runStart = ++position_;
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
        const std::size_t tagBegin = position_;
        position_ += 2;
        const std::string_view element = name();
        if (element.empty() || element != scan_.openElements.back()) {
            return false;
        }
        skipSpace();
        if (!skipText(">")) {
            return false;
        }
        scan_.openElements.pop_back();
        sink_.endElement(element, tagBegin, position_);
        return true;
    }

    bool cdataSection() {
        position_ += 9;
        const std::size_t sectionStart = position_;
        std::size_t runStart = position_;
        const auto flush = [&] {
            if (position_ > runStart) {
                sink_.characters(document_.substr(runStart, position_ - runStart));
            }
        };
        while (position_ < document_.size()) {
            const char c = document_[position_];
            if (c == ']' && startsWith("]]>")) {
                // Xerces reports an empty section too.
                if (position_ == sectionStart) {
                    sink_.characters(document_.substr(position_, 0));
                }
                flush();
                position_ += 3;
                return true;
            }
            if (c == '\r') {
                flush();
                if (!startsWith("\r\n")) {
                    sink_.characters("\n");
                }
                runStart = ++position_;
            } else if (!skipCharacter()) {
                return false;
            }
        }
        return false;
    }

    std::string_view document_;
    Sink& sink_;
    PlainXmlScan& scan_;
    std::size_t position_ = 0;
};

}  // namespace plainxml

template <class Sink>
bool scanPlainXml(std::string_view document, Sink& sink, PlainXmlScan& scan) {
    return plainxml::Scanner<Sink>(document, sink, scan).run();
}

}  // namespace vesk::util::xml
