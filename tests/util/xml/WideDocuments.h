#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vesk::util::xml {

/// A way to write a document in UTF-16 or UTF-32, which Xerces recognises by its byte-order mark or by the first
/// characters of its declaration.
struct WideForm {
    const char* name;
    /// 2 for UTF-16, 4 for UTF-32.
    std::size_t unitBytes;
    bool bigEndian;
    bool byteOrderMark;
    /// Put in front of the text; names the encoding.
    std::u32string_view declaration;

    /// The bytes of `text` alone, as they stand inside the document.
    std::string bytes(std::u32string_view text) const {
        std::string bytes;
        for (const char32_t character : text) {
            if (unitBytes == 2 && character > 0xFFFF) {
                appendUnit(bytes, 0xD800 + ((character - 0x10000) >> 10));
                appendUnit(bytes, 0xDC00 + ((character - 0x10000) & 0x3FF));
            } else {
                appendUnit(bytes, character);
            }
        }
        return bytes;
    }

    /// `body` as a whole document, with the mark and the declaration.
    std::string document(std::u32string_view body) const {
        return (byteOrderMark ? bytes(U"\uFEFF") : "") + bytes(std::u32string(declaration) + std::u32string(body));
    }

private:
    void appendUnit(std::string& bytes, char32_t unit) const {
        for (std::size_t index = 0; index < unitBytes; ++index) {
            const std::size_t shift = 8 * (bigEndian ? unitBytes - 1 - index : index);
            bytes += static_cast<char>((unit >> shift) & 0xFF);
        }
    }
};

inline constexpr WideForm kWideForms[] = {
    {"UTF-16LE with a mark", 2, false, true, U""},
    {"UTF-16BE with a mark", 2, true, true, U""},
    {"UTF-16LE with a declaration", 2, false, false, U"<?xml version='1.0' encoding='UTF-16'?>\n"},
    {"UTF-16BE with both", 2, true, true, U"<?xml version=\"1.0\" encoding=\"utf-16\"?>"},
    {"UTF-32LE with a mark", 4, false, true, U""},
    {"UTF-32BE with both", 4, true, true, U"<?xml version='1.0' encoding='UTF-32'?>"},
};

}  // namespace vesk::util::xml
