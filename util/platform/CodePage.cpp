#include "util/platform/CodePage.h"

#include <cerrno>
#include <iterator>
#include <system_error>

#include <boost/locale/utf.hpp>

namespace vesk::util::platform {
namespace {

namespace utf = boost::locale::utf;
using Utf8 = utf::utf_traits<char>;
using Utf16 = utf::utf_traits<char16_t>;

}  // namespace

std::string_view fileCodePageName() {
    return "ANSI";
}

FileCodePageText toFileCodePage(std::u16string_view text) {
    FileCodePageText result;
    for (auto position = text.begin(); position != text.end();) {
        const auto start = position;
        const utf::code_point codePoint = Utf16::decode(position, text.end());
        if (utf::is_valid_codepoint(codePoint)) {
            Utf8::encode(codePoint, std::back_inserter(result.text));
        } else {
            result.text += '_';
            result.hasReplacements = true;
            // The decoder also takes the character that follows a lone surrogate.
            position = start + 1;
        }
    }
    return result;
}

std::u16string fromFileCodePage(std::string_view text) {
    return fromUtf8(text);
}

std::u16string fromUtf8(std::string_view text) {
    std::u16string result;
    for (auto position = text.begin(); position != text.end();) {
        const utf::code_point codePoint = Utf8::decode(position, text.end());
        if (!utf::is_valid_codepoint(codePoint)) {
            throw std::system_error(EILSEQ, std::generic_category());
        }
        Utf16::encode(codePoint, std::back_inserter(result));
    }
    return result;
}

}  // namespace vesk::util::platform
