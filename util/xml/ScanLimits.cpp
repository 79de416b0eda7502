/*
 * Refuses XML input whose size or shape would make it too costly to process. Each check returns
 * null to admit the input or a German message to refuse it. The checks of tags and document types
 * look only at the text they are given, while those of declarations and elements share state:
 * names gathered from declarations raise the cost charged for later elements.
 */
#include "util/xml/ScanLimits.h"

#include <algorithm>

namespace vesk::util::xml {
namespace {

constexpr std::size_t kMaxDepth = 512;
constexpr std::size_t kMaxDeclarationsInScope = 256;
constexpr std::size_t kMaxDocumentTypeBytes = 100'000;

/// Enough for five hundred blocks that each have a prefix of their own.
constexpr std::size_t kMaxComparisons = 1'000'000'000;

constexpr std::size_t kNone = std::string_view::npos;

bool startsWithStartTag(std::string_view text) {
    return text.size() > 1 && text[0] == '<' && text[1] != '!' && text[1] != '?';
}

/// Names hold no quotes, so each pair of them is one attribute's value.
std::size_t countAttributes(std::string_view tag) {
    std::size_t count = 0;
    // The search resumes behind the closing quote, so a '>' inside a value does not end the tag.
    // An unclosed quote still counts as one attribute and ends the loop.
    for (std::size_t open = tag.find_first_of("\"'>"); open != kNone && tag[open] != '>'; ++count) {
        const std::size_t close = tag.find(tag[open], open + 1);
        open = close == kNone ? kNone : tag.find_first_of("\"'>", close + 1);
    }
    return count;
}

}  // namespace

const char16_t* ScanLimits::admitLongTag(std::string_view rest) {
    if (!startsWithStartTag(rest)) {
        return nullptr;
    }
    const std::string_view tag = rest.substr(0, rest.find('<', 1));
    // An attribute takes more than one byte, so a tag of at most `kMaxAttributes` bytes needs no
    // counting.
    return tag.size() > kMaxAttributes && countAttributes(tag) > kMaxAttributes ? u"Ein Element hat zu viele Attribute"
                                                                                : nullptr;
}

const char16_t* ScanLimits::admitDocumentType(std::string_view document) {
    std::size_t bytes = 0;
    for (const std::string_view keyword : {"<!ELEMENT", "<!NOTATION"}) {
        for (std::size_t start = document.find(keyword); start != kNone;) {
            // "<!ELEMENT a ANY>" adds 15 bytes, since the '>' is left out. An unclosed declaration
            // adds the whole rest of the text.
            const std::size_t end = std::min(document.find('>', start), document.size());
            bytes += end - start;
            start = document.find(keyword, end);
        }
    }
    return bytes > kMaxDocumentTypeBytes ? u"Der Dokumenttyp ist zu umfangreich" : nullptr;
}

const char16_t* ScanLimits::admitDeclaration(std::u16string_view prefix, std::u16string_view uri) {
    if (++declarationsInScope_ > kMaxDeclarationsInScope) {
        return u"Es sind zu viele Namensraeume deklariert";
    }
    if (uri.size() > kMaxNamespaceLength) {
        return u"Der Name eines Namensraums ist zu lang";
    }
    for (const std::u16string_view name : {prefix, uri}) {
        if (!declaredNames_.contains(name)) {
            declaredNames_.emplace(name);
        }
    }
    return nullptr;
}

const char16_t* ScanLimits::admitElement(std::size_t nameId, std::size_t startTagBytes) {
    if (++depth_ > kMaxDepth) {
        return u"Die Elemente sind zu tief verschachtelt";
    }
    elementNames_ = std::max(elementNames_, nameId);
    if (!namesAreFree(elementNames_, declaredNames_.size())) {
        // With 900 element names and 100 declared ones, a start tag of 200 bytes adds 200,000, so
        // the 5,001st such element exceeds the limit.
        comparisons_ += (elementNames_ + declaredNames_.size()) * startTagBytes;
    }
    return comparisons_ > kMaxComparisons ? u"Das Dokument hat zu viele verschiedene Namen" : nullptr;
}

}  // namespace vesk::util::xml
