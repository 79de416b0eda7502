#include "util/date/Placeholders.h"

#include "util/text/Conversions.h"
#include "util/text/NumberTexts.h"
#include "util/text/StringUtils.h"

namespace vesk::util {

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<Placeholder> placeholders) {
    std::string result(pattern);
    for (const Placeholder& placeholder : placeholders) {
        result = replaceAll(result, placeholder.mark, placeholder.text);
    }
    return result;
}

std::string zeroPadded(std::int32_t number, std::size_t width) {
    return padSignedNumber(toString(number), width);
}

}  // namespace vesk::util
