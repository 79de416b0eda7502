/*
 * Formats numbers and areas by moving digits within the text, without computing a numeric value.
 * For numbers the order of steps counts: the point becomes a comma first, because formatCent
 * recognises existing decimals by the comma, and the thousands are grouped last, on the finished
 * number.
 */
#include "comp/veskqov2/print/formatters/ZahlFormatter.h"

#include "util/text/NumberTexts.h"
#include "util/text/StringUtils.h"

namespace vesk::print2::businesslogic::formatter {
namespace {

constexpr int kCentPlaces = 2;

}  // namespace

std::string ZahlFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const DataField& field = context.dataField;
    if (field.getFormat() == "JJJJ") {
        return field.getWert();
    }

    std::string text;
    if (field.getFormat() == "ha/a/m") {
        text = formatHaAM(field.getWert());
    } else {
        text = dotToComma(field.getWert());
        // With two decimal places, "150000" becomes "1500,00" here and "1.500,00" after grouping.
        if (field.getNachkommastellen() == kCentPlaces) {
            text = formatCent(text);
        }
        text = util::groupThousands(text);
    }
    setKennzahlText(kennzahlText, text);
    return text;
}

std::string ZahlFormatter::formatHaAM(std::string_view text) {
    // Each cut shortens `hectares` and returns what it removed, so the square metres must be cut
    // before the ares. "12345" loses "45", then "23", and leaves "1". Padding to five digits makes
    // sure that one remains for the hectares.
    std::string hectares = util::padLeft(text, 5, u'0');
    const std::string squareMetres = util::cutRightChars(hectares, 2);
    const std::string ares = util::cutRightChars(hectares, 2);
    return hectares + '/' + ares + '/' + squareMetres;
}

std::string ZahlFormatter::formatCent(std::string_view text) {
    if (util::contains(text, ",")) {
        return std::string(text);
    }
    const std::size_t signLength = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    // The sign is set aside so that the zeros go behind it. "-5" is padded as "005" and split into
    // "0" and "05". Three digits are the least that leave one for the euros.
    std::string euros = util::padLeft(text.substr(signLength), kCentPlaces + 1, u'0');
    const std::string cents = util::cutRightChars(euros, kCentPlaces);
    return std::string(text.substr(0, signLength)) + euros + ',' + cents;
}

std::string ZahlFormatter::dotToComma(std::string_view text) {
    return util::replaceAll(text, ".", ",");
}

}  // namespace vesk::print2::businesslogic::formatter
