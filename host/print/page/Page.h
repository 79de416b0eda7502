#pragma once

#include <string>
#include <vector>

#include "host/print/page/Document.h"

// A finished page. Positions are in points from its top left corner.

namespace vesk::host::print {

inline constexpr double kPageWidth = 595.276;
inline constexpr double kPageHeight = 841.89;

/// The area between the margins. The left one is wider, for the holes of a file and for the watermark.
inline constexpr double kContentLeft = 57;
inline constexpr double kContentWidth = 500;
inline constexpr double kContentTop = 42;
inline constexpr double kContentBottom = kPageHeight - 32;

/// What exceeds its room by less than this has only been rounded.
inline constexpr double kTolerance = 0.001;

struct Rectangle {
    double left;
    double top;
    double width;
    double height;
    float shade;
};

struct PlacedText {
    /// One line in WinAnsi.
    std::string text;
    TextStyle style;
    /// The start of the baseline.
    double x;
    double y;
    /// Turned by a quarter, to be read from bottom to top.
    bool upwards = false;
};

/// Painted in the order of the members.
struct Page {
    std::vector<Rectangle> backgrounds;
    std::vector<Rectangle> lines;
    std::vector<PlacedText> texts;
};

}  // namespace vesk::host::print
