#include "host/print/DrawingElements.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "host/api/print/PrintUtil.h"
#include "util/text/Conversions.h"
#include "util/text/StringUtils.h"

namespace vesk::host::print {
namespace {

template <typename T>
using Word = std::pair<std::string_view, T>;

constexpr Word<bool> kTruthValues[] = {{"ja", true}, {"nein", false}};
constexpr Word<Alignment> kAlignments[] = {
    {"links", Alignment::Left}, {"mitte", Alignment::Center}, {"rechts", Alignment::Right}};
constexpr Word<VerticalAlignment> kVerticalAlignments[] = {
    {"oben", VerticalAlignment::Top}, {"mitte", VerticalAlignment::Middle}, {"unten", VerticalAlignment::Bottom}};
constexpr Word<Borders> kBorders[] = {
    {"oben", {.top = true}},   {"rechts", {.right = true}},        {"unten", {.bottom = true}},
    {"links", {.left = true}}, {"alle", {true, true, true, true}}, {"kein", {}},
};

/// Reads the attributes of one element. Each target stays as it is when the element lacks the attribute.
class AttributeReader {
public:
    AttributeReader(const XmlElement& element, RenderState& state) : element_(element), state_(state) {}

    /// True when the element has the attribute.
    bool readNumber(std::string_view name, int min, int max, float& target) const {
        const std::optional<std::string> text = expand(name);
        if (!text) {
            return false;
        }
        const std::optional<double> number = util::tryFromString<double>(*text);
        if (!number || !(*number >= min && *number <= max)) {
            refuse(name, *text, "keine Zahl von " + std::to_string(min) + " bis " + std::to_string(max));
        }
        target = static_cast<float>(*number);
        return true;
    }

    void readShade(std::string_view name, float& target) const {
        if (readNumber(name, 0, 100, target)) {
            target /= 100;
        }
    }

    template <typename T, std::size_t N>
    void readWord(std::string_view name, const Word<T> (&words)[N], T& target) const {
        if (const std::optional<std::string> text = expand(name)) {
            target = lookUp(name, *text, words);
        }
    }

    void readBorders(std::string_view name, Borders& target) const {
        if (const std::optional<std::string> text = expand(name)) {
            target = {};
            for (const std::string& word : print2::PrintUtil_splitStringX(*text, ' ')) {
                const Borders more = lookUp(name, word, kBorders);
                target = {target.top || more.top, target.right || more.right, target.bottom || more.bottom,
                          target.left || more.left};
            }
        }
    }

private:
    std::optional<std::string> expand(std::string_view name) const {
        const std::string* text = element_.find(name);
        return text != nullptr ? std::optional(state_.expand(*text, element_)) : std::nullopt;
    }

    template <typename T, std::size_t N>
    T lookUp(std::string_view name, const std::string& text, const Word<T> (&words)[N]) const {
        const auto* found = std::ranges::find(words, text, &Word<T>::first);
        if (found == std::end(words)) {
            refuse(name, text, "nicht erlaubt");
        }
        return found->second;
    }

    [[noreturn]] void refuse(std::string_view name, const std::string& text, const std::string& reason) const {
        element_.refuse(std::string(name) + "=\"" + text + "\" ist " + reason);
    }

    const XmlElement& element_;
    RenderState& state_;
};

TextStyle readStyle(const AttributeReader& attributes, TextStyle style) {
    attributes.readNumber("groesse", 4, 72, style.size);
    attributes.readWord("fett", kTruthValues, style.bold);
    attributes.readShade("farbe", style.shade);
    attributes.readWord("ausrichtung", kAlignments, style.alignment);
    return style;
}

CellStyle readStyle(const AttributeReader& attributes, CellStyle style) {
    attributes.readShade("hintergrund", style.shade);
    attributes.readBorders("rahmen", style.borders);
    attributes.readNumber("innenabstand", 0, 50, style.padding);
    attributes.readWord("vertikal", kVerticalAlignments, style.verticalAlignment);
    return style;
}

void addParagraph(const XmlElement& element, const TextStyle& style, RenderState& state, Cell& cell) {
    state.countSteps(1);
    std::string text = state.expand(element.text, element);
    if (text.find_first_not_of(util::kWhitespace) != std::string::npos) {
        cell.paragraphs.push_back({std::move(text), style});
    }
}

Cell makeCell(const XmlElement& zelle, const CellStyle& rowStyle, const TextStyle& rowTextStyle, RenderState& state) {
    const AttributeReader attributes(zelle, state);
    Cell cell{.style = readStyle(attributes, rowStyle)};
    attributes.readNumber("breite", 0, 1000, cell.width);
    const TextStyle textStyle = readStyle(attributes, rowTextStyle);
    addParagraph(zelle, textStyle, state, cell);
    for (const XmlElement& absatz : zelle.children) {
        addParagraph(absatz, readStyle({absatz, state}, textStyle), state, cell);
    }
    return cell;
}

}  // namespace

Row makeRow(const XmlElement& zeile, RenderState& state) {
    const AttributeReader attributes(zeile, state);
    const CellStyle cellStyle = readStyle(attributes, CellStyle());
    const TextStyle textStyle = readStyle(attributes, TextStyle());
    Row row;
    attributes.readWord("zusammenhalten", kTruthValues, row.keepWithNext);
    for (const XmlElement& zelle : zeile.children) {
        row.cells.push_back(makeCell(zelle, cellStyle, textStyle, state));
    }
    return row;
}

Rule makeRule(const XmlElement& linie, RenderState& state) {
    const AttributeReader attributes(linie, state);
    Rule rule;
    attributes.readNumber("staerke", 0, 20, rule.thickness);
    attributes.readShade("farbe", rule.shade);
    return rule;
}

Gap makeGap(const XmlElement& abstand, RenderState& state) {
    Gap gap;
    AttributeReader(abstand, state).readNumber("hoehe", 0, 500, gap.height);
    return gap;
}

}  // namespace vesk::host::print
