/*
 * Wraps the cells of a row once and then hands out their lines page by page. The constructor fixes
 * the columns and measures each line; after that, `place` draws what fits and moves each column's
 * `next` forward. The heights are counted from `next`, so they shrink as lines are placed. A
 * caller can therefore repeat `place` on new pages while `hasText` holds, giving it at least
 * `getMinHeight` of room each time.
 */
#include "host/print/page/RowLayout.h"

#include <algorithm>
#include <utility>

#include "host/api/print/PrintException.h"
#include "host/print/page/Encodings.h"

namespace vesk::host::print {
namespace {

/// In font sizes. Helvetica reaches 0.96 above the baseline with an accent, and 0.23 below it.
constexpr double kLineHeight = 1.2;
// Of the line height of 1.2, this leaves 0.96 above the baseline, just enough for an accented
// capital.
constexpr double kDescent = 0.24;

constexpr double kMinCellWidth = 1;
constexpr double kBorderThickness = 0.4;
constexpr float kBorderShade = 0.45F;

/// The width of a cell that has none of its own.
double getSharedWidth(const Row& row) {
    double rest = kContentWidth;
    int sharers = 0;
    for (const Cell& cell : row.cells) {
        if (cell.width > 0) {
            // Must match the width that the constructor gives the cell, or the columns would not
            // add up to the content width.
            rest -= std::max<double>(cell.width, kMinCellWidth);
        } else {
            ++sharers;
        }
    }
    // With 500 to share, cells of 100, 0 and 0 leave 200 for each of the last two. Without sharers
    // the test only asks whether the fixed widths overflow, and the 0 answered below avoids a
    // division by zero.
    if (rest + kTolerance < sharers * kMinCellWidth) {
        throw print2::PrintException("Die Zellen einer Zeile sind breiter als die Seite.");
    }
    return sharers == 0 ? 0 : rest / sharers;
}

/// The part of the spare width that goes before the text.
double getLeadingShare(Alignment alignment) {
    return alignment == Alignment::Left ? 0 : alignment == Alignment::Center ? 0.5 : 1;
}

/// The part of the spare height that goes above the text.
double getUpperShare(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top ? 0 : alignment == VerticalAlignment::Middle ? 0.5 : 1;
}

}  // namespace

RowLayout::RowLayout(const Row& row, Typesetter& typesetter) : keepWithNext_(row.keepWithNext) {
    const double sharedWidth = getSharedWidth(row);
    double left = kContentLeft;
    for (const Cell& cell : row.cells) {
        const double width = cell.width > 0 ? std::max<double>(cell.width, kMinCellWidth) : sharedWidth;
        columns_.push_back({.left = left, .width = width, .style = cell.style});
        for (const Paragraph& paragraph : cell.paragraphs) {
            columns_.back().addParagraph(paragraph, typesetter);
        }
        left += width;
    }
}

bool RowLayout::hasText() const {
    return std::ranges::any_of(columns_, [](const Column& column) { return column.next < column.lines.size(); });
}

double RowLayout::getHeight() const {
    double height = 0;
    for (const Column& column : columns_) {
        height = std::max(height, column.getHeight(column.lines.size()));
    }
    return height;
}

double RowLayout::getMinHeight() const {
    double height = 0;
    for (const Column& column : columns_) {
        // A column whose lines are all placed ends at `next` and so counts 0.
        height = std::max(height, column.getHeight(std::min(column.next + 1, column.lines.size())));
    }
    return height;
}

double RowLayout::place(Page& page, double top, double room) {
    // Must be settled before any line is placed, since the height is that of the rest. It stays
    // set, so that the last part of a split row, which does fit, is also aligned to the top.
    split_ = split_ || getHeight() > room + kTolerance;
    double height = 0;
    for (const Column& column : columns_) {
        // The height is taken over all columns first, because each frame is as high as the tallest
        // part. A column that has run out of lines still gets its frame.
        height = std::max(height, column.getHeight(column.fit(room)));
    }
    for (Column& column : columns_) {
        const std::size_t end = column.fit(room);
        // The parts of a split row have no common middle or bottom.
        const double share = split_ ? 0 : getUpperShare(column.style.verticalAlignment);
        column.placeFrame(page, top, height);
        // In a part 40 high, a column 20 high starts 10 lower when centred and 20 lower at the
        // bottom.
        column.placeLines(page, top + share * (height - column.getHeight(end)), end);
    }
    return height;
}

void RowLayout::Column::addParagraph(const Paragraph& paragraph, Typesetter& typesetter) {
    const double innerWidth = width - 2 * style.padding;
    for (std::string& text : typesetter.wrap(toWinAnsi(paragraph.text), paragraph.style, innerWidth)) {
        const double spare = innerWidth - typesetter.getWidth(text, paragraph.style);
        // The bottoms run on across the paragraphs of a cell: three lines of size 10 end at 12, 24
        // and 36.
        const double top = lines.empty() ? 0 : lines.back().bottom;
        lines.push_back({.text = std::move(text),
                         .style = paragraph.style,
                         .left = left + style.padding + getLeadingShare(paragraph.style.alignment) * spare,
                         .bottom = top + kLineHeight * paragraph.style.size});
    }
}

// `end` lies between `next` and the number of lines. With bottoms 12, 24 and 36, `next` 1, `end` 3
// and padding 2, the height is 36 - 12 + 4 = 28. Each part of a split cell thus has its full
// padding, and a cell without lines has no height, not even its padding.
double RowLayout::Column::getHeight(std::size_t end) const {
    if (end == next) {
        return 0;
    }
    const double placed = next == 0 ? 0 : lines[next - 1].bottom;
    return lines[end - 1].bottom - placed + 2 * style.padding;
}

// Answers `next` when not even one line fits; a row placed with too little room would make no
// progress.
std::size_t RowLayout::Column::fit(double room) const {
    std::size_t end = next;
    while (end < lines.size() && getHeight(end + 1) <= room + kTolerance) {
        ++end;
    }
    return end;
}

void RowLayout::Column::placeFrame(Page& page, double top, double height) const {
    if (style.shade > 0) {
        page.backgrounds.push_back({left, top, width, height, style.shade});
    }
    // A border is centred on its edge, so that two neighbours share one.
    const auto addBorder = [&page](bool wanted, double x, double y, double across, double down) {
        if (wanted) {
            // The border also reaches half its thickness beyond both ends, so that corners close.
            // A top border at 100 covers 99.8 to 100.2.
            page.lines.push_back({x - kBorderThickness / 2, y - kBorderThickness / 2, across + kBorderThickness,
                                  down + kBorderThickness, kBorderShade});
        }
    };
    addBorder(style.borders.top, left, top, width, 0);
    addBorder(style.borders.right, left + width, top, 0, height);
    addBorder(style.borders.bottom, left, top + height, width, 0);
    addBorder(style.borders.left, left, top, 0, height);
}

void RowLayout::Column::placeLines(Page& page, double top, std::size_t end) {
    for (std::size_t index = next; index < end; ++index) {
        Line& line = lines[index];
        // The height includes both paddings, so taking one off gives the bottom of the line. With
        // size 10 and padding 2, the first baseline is 16 - 2 - 2.4 = 11.6 below the top.
        const double baseline = top + getHeight(index + 1) - style.padding - kDescent * line.style.size;
        // The text is moved out, but `bottom` stays behind, as later heights are measured from it.
        page.texts.push_back({.text = std::move(line.text), .style = line.style, .x = line.left, .y = baseline});
    }
    // Moved only after the loop, because the heights above are counted from the old `next`.
    next = end;
}

}  // namespace vesk::host::print
