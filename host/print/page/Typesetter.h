#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/print/page/Document.h"

namespace vesk::host::print {

/// The width of each WinAnsi character of a font, in thousandths of the font size.
using CharacterWidths = std::array<unsigned, 256>;

/// Measures and wraps the WinAnsi texts of one document.
class Typesetter {
public:
    Typesetter(const CharacterWidths& regular, const CharacterWidths& bold) : regular_(regular), bold_(bold) {}

    double getWidth(std::string_view text, const TextStyle& style) const;

    /// Breaks at line breaks, then at blanks, and inside a word only when that alone is wider than `width`. No line
    /// begins or ends with a blank, and a blank text has no lines. Throws `print2::PrintException` when not even one
    /// character fits, or when the document has too many lines.
    std::vector<std::string> wrap(std::string_view text, const TextStyle& style, double width);

private:
    /// The length of the first line of a `text` without line breaks.
    std::size_t findLineEnd(std::string_view text, const TextStyle& style, double width) const;

    CharacterWidths regular_;
    CharacterWidths bold_;
    std::size_t lineCount_ = 0;
};

}  // namespace vesk::host::print
