#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/print/page/Document.h"
#include "host/print/page/Page.h"
#include "host/print/page/Typesetter.h"

namespace vesk::host::print {

/// A row with its texts wrapped, which is put on one page or, line by line, on several.
class RowLayout {
public:
    /// Throws `print2::PrintException` when the cells do not fit between the margins.
    RowLayout(const Row& row, Typesetter& typesetter);

    bool keepsWithNext() const { return keepWithNext_; }
    /// Whether any text is still to be placed. The heights are those of this rest.
    bool hasText() const;
    double getHeight() const;
    /// With only the next line of each cell.
    double getMinHeight() const;

    /// Puts as many lines on the page as fit into `room`, which is at least `getMinHeight`, and answers their height.
    double place(Page& page, double top, double room);

private:
    struct Line {
        std::string text;
        TextStyle style;
        double left;
        /// The height of the cell's text up to and including this line.
        double bottom;
    };

    struct Column {
        double left;
        double width;
        CellStyle style;
        std::vector<Line> lines = {};
        /// The first line that is not placed yet.
        std::size_t next = 0;

        void addParagraph(const Paragraph& paragraph, Typesetter& typesetter);
        /// Of the lines from `next` up to `end`, with the padding; 0 for none.
        double getHeight(std::size_t end) const;
        /// The end of the lines that fit.
        std::size_t fit(double room) const;
        void placeFrame(Page& page, double top, double height) const;
        void placeLines(Page& page, double top, std::size_t end);
    };

    std::vector<Column> columns_;
    bool keepWithNext_;
    bool split_ = false;
};

}  // namespace vesk::host::print
