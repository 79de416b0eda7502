#include "host/print/page/Pagination.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "host/api/print/PrintException.h"
#include "host/print/page/Encodings.h"
#include "host/print/page/RowLayout.h"

namespace vesk::host::print {
namespace {

using print2::PrintException;

constexpr std::size_t kMaxPages = 1000;
constexpr int kMaxPasses = 5;

/// The watermark runs up the left margin, where it covers nothing.
constexpr TextStyle kWatermarkStyle{.size = 22, .bold = true, .shade = 0.3F};
constexpr float kMinWatermarkSize = 4;
constexpr double kWatermarkBaseline = kContentLeft - 17;

/// An element whose height is known.
using Box = std::variant<RowLayout, Rule, Gap>;

/// `origins`, when given, receives the index in `elements` of each box.
std::vector<Box> layOut(const Elements& elements, Typesetter& typesetter, std::vector<std::size_t>* origins = nullptr) {
    std::vector<Box> boxes;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const Element& element = elements[index];
        if (const auto* rule = std::get_if<Rule>(&element)) {
            boxes.emplace_back(*rule);
        } else if (const auto* gap = std::get_if<Gap>(&element)) {
            boxes.emplace_back(*gap);
        } else if (RowLayout row(std::get<Row>(element), typesetter); row.hasText()) {
            boxes.emplace_back(std::move(row));
        } else {
            continue;
        }
        if (origins != nullptr) {
            origins->push_back(index);
        }
    }
    return boxes;
}

double getHeight(const Box& box) {
    if (const auto* row = std::get_if<RowLayout>(&box)) {
        return row->getHeight();
    }
    const auto* rule = std::get_if<Rule>(&box);
    return rule != nullptr ? rule->thickness : std::get<Gap>(box).height;
}

double getHeight(std::span<const Box> boxes) {
    double height = 0;
    for (const Box& box : boxes) {
        height += getHeight(box);
    }
    return height;
}

/// The least room in which something of the box can be placed.
double getMinHeight(const Box& box) {
    const auto* row = std::get_if<RowLayout>(&box);
    return row != nullptr ? row->getMinHeight() : getHeight(box);
}

/// Answers the height used.
double place(Box& box, Page& page, double top, double room) {
    if (auto* row = std::get_if<RowLayout>(&box)) {
        return row->place(page, top, room);
    }
    if (const auto* rule = std::get_if<Rule>(&box)) {
        page.lines.push_back({kContentLeft, top, kContentWidth, rule->thickness, rule->shade});
    }
    return getHeight(box);
}

/// The boxes at the start that belong on one page: one box, or headings and all up to the next ordinary row.
std::span<Box> getFirstGroup(std::span<Box> boxes) {
    if (!std::holds_alternative<RowLayout>(boxes.front())) {
        return boxes.first(1);
    }
    std::size_t size = 0;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (const auto* row = std::get_if<RowLayout>(&boxes[index])) {
            size = index + 1;
            if (!row->keepsWithNext()) {
                break;
            }
        }
    }
    return boxes.first(size);
}

/// One pass over the body, for headers and footers that are told `pageCount`.
class Paginator {
public:
    Paginator(const Document& document, Typesetter& typesetter, int pageCount)
        : document_(document), typesetter_(typesetter), pageCount_(pageCount) {}

    std::vector<Page> run() && {
        std::vector<Box> body = layOut(document_.body, typesetter_, &origins_);
        startPage();
        for (std::size_t first = 0; first < body.size();) {
            const std::span<Box> group = getFirstGroup(std::span(body).subspan(first));
            addGroup(group, first);
            first += group.size();
        }
        return std::move(pages_);
    }

private:
    double getRoom() const { return bodyBottom_ - position_; }
    bool fits(double height) const { return height <= getRoom() + kTolerance; }

    void startPage() {
        if (pages_.size() == kMaxPages) {
            throw PrintException("Der Ausdruck hat mehr als " + std::to_string(kMaxPages) + " Seiten.");
        }
        pages_.emplace_back();
        std::vector<Box> header = layOutMargin(document_.header);
        std::vector<Box> footer = layOutMargin(document_.footer);
        bodyTop_ = kContentTop + getHeight(header);
        bodyBottom_ = kContentBottom - getHeight(footer);
        if (bodyTop_ >= bodyBottom_) {
            throw PrintException("Kopf- und Fußzeile lassen keinen Platz auf der Seite.");
        }
        placeMargin(header, kContentTop);
        placeMargin(footer, bodyBottom_);
        position_ = bodyTop_;
        bodyEmpty_ = true;
    }

    std::vector<Box> layOutMargin(const PageMargin& margin) {
        return margin ? layOut(margin(static_cast<int>(pages_.size()), pageCount_), typesetter_) : std::vector<Box>();
    }

    void placeMargin(std::span<Box> boxes, double top) {
        for (Box& box : boxes) {
            top += place(box, pages_.back(), top, kPageHeight);
        }
    }

    /// `first` is the index of the group's first box in the body.
    void addGroup(std::span<Box> group, std::size_t first) {
        // A gap never starts a page. A group that no page holds needs room only for its beginning.
        if (!bodyEmpty_ && !std::holds_alternative<Gap>(group.front())) {
            const double height = getHeight(group);
            const double beginning = height - getHeight(group.back()) + getMinHeight(group.back());
            // The header, and so the room, may differ from page to page.
            const auto needed = [&] { return height <= bodyBottom_ - bodyTop_ ? height : beginning; };
            if (!fits(needed())) {
                startPage();
                repeatHeadings(first, needed());
            }
        }
        for (std::size_t index = 0; index < group.size(); ++index) {
            add(group[index], first + index);
        }
    }

    void add(Box& box, std::size_t boxIndex) {
        if (const auto* gap = std::get_if<Gap>(&box)) {
            position_ += bodyEmpty_ ? 0 : gap->height;
            return;
        }
        const auto* row = std::get_if<RowLayout>(&box);
        do {
            makeRoom(getMinHeight(box), boxIndex);
            position_ += place(box, pages_.back(), position_, getRoom());
            bodyEmpty_ = false;
        } while (row != nullptr && row->hasText());
    }

    void makeRoom(double height, std::size_t boxIndex) {
        if (!fits(height) && !bodyEmpty_) {
            startPage();
            repeatHeadings(boxIndex, height);
        }
        if (!fits(height)) {
            throw PrintException("Kopf- und Fußzeile lassen keinen Platz für eine Zeile.");
        }
    }

    /// Puts the headings of the sections that go on with the body's box `boxIndex` on top of the new page, the
    /// outermost first. The page stays without them when they would leave less than `needed` for what follows.
    void repeatHeadings(std::size_t boxIndex, double needed) {
        const std::size_t element = origins_[boxIndex];
        std::vector<Box> headings;
        for (const Section& section : document_.sections) {
            if (section.begin <= element && element < section.end) {
                std::vector<Box> heading = layOut(section.heading, typesetter_);
                std::ranges::move(heading, std::back_inserter(headings));
            }
        }
        // A gap is dropped at the top of a page.
        const auto firstShown =
            std::ranges::find_if_not(headings, [](const Box& box) { return std::holds_alternative<Gap>(box); });
        const std::span<Box> shown(firstShown, headings.end());
        if (shown.empty() || !fits(getHeight(shown) + needed)) {
            return;
        }
        for (Box& box : shown) {
            position_ += place(box, pages_.back(), position_, getRoom());
        }
        bodyEmpty_ = false;
    }

    const Document& document_;
    Typesetter& typesetter_;
    int pageCount_;
    /// The index in the document's body of each box of the body.
    std::vector<std::size_t> origins_;
    std::vector<Page> pages_;
    /// Of the last page.
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
    double position_ = 0;
    bool bodyEmpty_ = true;
};

void addWatermark(std::span<Page> pages, std::string_view watermark, const Typesetter& typesetter) {
    std::string text = toWinAnsi(watermark);
    std::ranges::replace(text, '\n', ' ');
    if (text.empty()) {
        return;
    }
    TextStyle style = kWatermarkStyle;
    style.size *= static_cast<float>(std::min(1.0, (kContentBottom - kContentTop) / typesetter.getWidth(text, style)));
    if (style.size < kMinWatermarkSize) {
        throw PrintException("Das Wasserzeichen ist zu lang für die Seite.");
    }
    const double start = (kPageHeight + typesetter.getWidth(text, style)) / 2;
    for (Page& page : pages) {
        page.texts.push_back({.text = text, .style = style, .x = kWatermarkBaseline, .y = start, .upwards = true});
    }
}

}  // namespace

std::vector<Page> paginate(const Document& document, Typesetter& typesetter) {
    // Header and footer show the number of pages, which depends on their height in turn.
    int pageCount = 1;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        std::vector<Page> pages = Paginator(document, typesetter, pageCount).run();
        if (std::cmp_equal(pages.size(), pageCount)) {
            addWatermark(pages, document.watermark, typesetter);
            return pages;
        }
        pageCount = static_cast<int>(pages.size());
    }
    throw PrintException("Die Seitenzahl lässt sich nicht bestimmen, da Kopf- oder Fußzeile sich mit ihr ändern.");
}

}  // namespace vesk::host::print
