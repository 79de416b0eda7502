/*
 * Measures text with per-character width tables and fills lines greedily. `wrap` cuts the text at
 * its line breaks and lets `findLineEnd` take one line after another off each piece. The line
 * count runs on across calls, so the limit holds for all texts wrapped by one Typesetter together.
 */
#include "host/print/page/Typesetter.h"

#include <algorithm>

#include "host/api/print/PrintException.h"
#include "host/print/page/Page.h"
#include "util/text/StringUtils.h"

namespace vesk::host::print {
namespace {

/// Bounds the memory that a template can claim with long texts in narrow cells.
constexpr std::size_t kMaxLines = 1'000'000;

constexpr char kSectionSign = '\xA7';

/// Whether a line may end before `position`. "§ 24" and "19 %" stay together.
bool mayBreakAt(std::string_view text, std::size_t position) {
    // The position is tested first, as it guards the look at the character before.
    return position > 0 && text[position] == ' ' && text[position - 1] != kSectionSign &&
           !text.substr(position).starts_with(" %");
}

}  // namespace

double Typesetter::getWidth(std::string_view text, const TextStyle& style) const {
    const CharacterWidths& widths = style.bold ? bold_ : regular_;
    double width = 0;
    for (const char character : text) {
        // Without the cast, characters above 127 could become negative indexes.
        width += widths[static_cast<unsigned char>(character)];
    }
    return width * style.size / 1000;
}

std::vector<std::string> Typesetter::wrap(std::string_view text, const TextStyle& style, double width) {
    std::vector<std::string> lines;
    text = util::trimView(text, " \n");
    while (!text.empty()) {
        const std::size_t lineBreak = std::min(text.find('\n'), text.size());
        std::string_view rest = util::trimView(text.substr(0, lineBreak), " ");
        text.remove_prefix(std::min(lineBreak + 1, text.size()));
        // Runs at least once, so an empty line inside the text is kept: "A", two line breaks and
        // "B" give three lines.
        do {
            if (++lineCount_ > kMaxLines) {
                throw print2::PrintException("Der Ausdruck hat zu viele Textzeilen.");
            }
            // Never 0 for a text that is not empty, so the loop ends.
            const std::size_t end = findLineEnd(rest, style, width);
            lines.push_back(util::trim(rest.substr(0, end), " "));
            rest = util::trimView(rest.substr(end), " ");
        } while (!rest.empty());
    }
    return lines;
}

std::size_t Typesetter::findLineEnd(std::string_view text, const TextStyle& style, double width) const {
    std::size_t lastBreak = 0;
    double used = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (mayBreakAt(text, position)) {
            lastBreak = position;
        }
        used += getWidth(text.substr(position, 1), style);
        if (used > width + kTolerance) {
            if (position == 0) {
                throw print2::PrintException("Eine Zelle ist zu schmal für ihren Text.");
            }
            // With characters 5 wide and a width of 25, "ab cdef" overflows at "e" and breaks at
            // the blank, while "abcdefg" is cut after "abcde".
            return lastBreak > 0 ? lastBreak : position;
        }
    }
    return text.size();
}

}  // namespace vesk::host::print
