#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// What is to be drawn, with every variable expanded and every condition decided. Lengths are in points; a shade runs
// from 0 (white) to 1 (black). All numbers are finite and within the limits of docs/print-template.md. Texts are UTF-8
// and may hold anything, line breaks and other control characters included.

namespace vesk::host::print {

enum class Alignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    float size = 9;
    bool bold = false;
    float shade = 1;
    Alignment alignment = Alignment::Left;
};

/// A text that starts on a new line and wraps within its cell; never empty.
struct Paragraph {
    std::string text;
    TextStyle style = {};
};

struct Borders {
    bool top = false;
    bool right = false;
    bool bottom = false;
    bool left = false;
};

struct CellStyle {
    /// Of the background; 0 leaves it unpainted.
    float shade = 0;
    Borders borders = {};
    /// Between the text and each of the four edges.
    float padding = 2;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
};

struct Cell {
    /// May be none.
    std::vector<Paragraph> paragraphs = {};
    /// Cells of width 0 share equally what the others leave of the row.
    float width = 0;
    CellStyle style = {};
};

/// Cells side by side, all as high as the highest. A row without any text takes no room.
struct Row {
    std::vector<Cell> cells = {};
    /// A heading: it goes on the page on which the next row starts, with the rules and gaps between them.
    bool keepWithNext = false;
};

/// A horizontal line from margin to margin.
struct Rule {
    float thickness = 0.5F;
    float shade = 1;
};

/// Empty space; dropped at the top of a page's body.
struct Gap {
    float height = 0;
};

using Element = std::variant<Row, Rule, Gap>;
using Elements = std::vector<Element>;

/// Elements of the body that stand below a heading, as the rows of a table stand below its column titles. A page on
/// which they go on begins with the heading again, where it leaves room for what follows.
struct Section {
    /// The elements from `body[begin]` up to, but not including, `body[end]`.
    std::size_t begin = 0;
    std::size_t end = 0;
    Elements heading = {};
};

/// The header or footer of a page, counted from 1. It may be asked for a page several times, and for measuring with a
/// `pageCount` that is not final. What it throws ends the rendering.
using PageMargin = std::function<Elements(int page, int pageCount)>;

struct Document {
    /// For the PDF's properties; may be empty.
    std::string title = {};
    /// Shown on every page; empty for none.
    std::string watermark = {};
    /// Either may be unset.
    PageMargin header = {};
    PageMargin footer = {};
    Elements body = {};
    /// Ordered by `begin`; a section inside another comes after it.
    std::vector<Section> sections = {};
};

}  // namespace vesk::host::print
