#include "util/xml/XmlResultSet.h"

#include <utility>

#include "util/xml/TextDecoding.h"
#include "util/xml/Transcoding.h"

namespace vesk::util::xml {
namespace {

template <typename Convert>
auto convertAll(std::span<const XmlMatch> matches, Convert convert) {
    std::vector<decltype(convert(matches.front()))> results;
    results.reserve(matches.size());
    for (const XmlMatch& match : matches) {
        results.push_back(convert(match));
    }
    return results;
}

}  // namespace

XmlResultSet::XmlResultSet(Entries entries, const std::string& encoding, bool declaredEncoding)
    : XmlResultSet(XmlErrorCode::None, {}, declaredEncoding, std::move(entries)) {
    if (!makeTranscoder(encoding.c_str())) {
        errorCode_ = XmlErrorCode::Encoding;
        errorText_ = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
    }
    wideEncoding_ = WideEncoding::find(encoding);
}

XmlResultSet::XmlResultSet(XmlErrorCode errorCode, std::string errorText, bool declaredEncoding, Entries partialEntries,
                           std::shared_ptr<const WideEncoding> wideEncoding)
    : entries_(std::make_shared<const Entries>(std::move(partialEntries))),
      wideEncoding_(std::move(wideEncoding)),
      errorText_(std::move(errorText)),
      errorCode_(errorCode),
      declaredEncoding_(declaredEncoding) {}

std::size_t XmlResultSet::indexOf(std::string_view path) const {
    const auto all = entries();
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index].path && *all[index].path == path) {
            return index;
        }
    }
    return kNotFound;
}

std::string XmlResultSet::getPath(std::size_t index) const {
    const auto all = entries();
    return index < all.size() && all[index].path ? *all[index].path : std::string();
}

std::optional<RawTextRange> XmlResultSet::getRawText(std::size_t index) const {
    const auto matches = matchesAt(index);
    if (matches.empty()) {
        return std::nullopt;
    }
    return matches.front().content;
}

std::vector<RawTextRange> XmlResultSet::getRawTexts(std::size_t index) const {
    return convertAll(matchesAt(index), [](const XmlMatch& match) { return match.content; });
}

std::optional<RawTextRange> XmlResultSet::getOuterRawText(std::size_t index, std::size_t match) const {
    const auto matches = matchesAt(index);
    if (match >= matches.size()) {
        return std::nullopt;
    }
    return matches[match].outer;
}

std::string XmlResultSet::getString(std::size_t index) const {
    // Comments go first: once references are resolved, an escaped "<!--" looks like the start of one.
    std::string text = inUtf8(getRawText(index).value_or(""));
    removeComments(text);
    try {
        return inDocumentEncoding(decodeReferences(text));
    } catch (ParseException& error) {
        error.xpath = getPath(index);
        throw;
    }
}

std::vector<std::string> XmlResultSet::getStrings(std::size_t index) const {
    return convertAll(matchesAt(index), [this](const XmlMatch& match) {
        return wideEncoding_ ? inDocumentEncoding(decodeReferences(inUtf8(match.content)))
                             : decodeReferences(match.content);
    });
}

std::vector<NamespaceDeclarations> XmlResultSet::getNamespaceDeclarations(std::size_t index) const {
    return convertAll(matchesAt(index), [](const XmlMatch& match) {
        return match.declarations ? *match.declarations : NamespaceDeclarations();
    });
}

XmlResultSet XmlResultSet::getResultSet(std::size_t index) const {
    const auto occurrences = occurrencesAt(index);
    if (occurrences.empty()) {
        return {XmlErrorCode::NoResults, "No results", declaredEncoding_};
    }
    return nestedSet(occurrences.front());
}

std::vector<XmlResultSet> XmlResultSet::getResultSets(std::size_t index) const {
    const auto occurrences = occurrencesAt(index);
    std::vector<XmlResultSet> sets;
    sets.reserve(occurrences.size());
    for (const Entries& occurrence : occurrences) {
        sets.push_back(nestedSet(occurrence));
    }
    return sets;
}

std::span<const XmlResultEntry> XmlResultSet::entries() const {
    return entries_ ? *entries_ : std::span<const XmlResultEntry>();
}

std::span<const XmlMatch> XmlResultSet::matchesAt(std::size_t index) const {
    const auto all = entries();
    return index < all.size() ? all[index].matches : std::span<const XmlMatch>();
}

std::span<const XmlResultSet::Entries> XmlResultSet::occurrencesAt(std::size_t index) const {
    const auto all = entries();
    return index < all.size() ? all[index].nested : std::span<const Entries>();
}

XmlResultSet XmlResultSet::nestedSet(const Entries& occurrence) const {
    XmlResultSet set;
    set.entries_ = std::shared_ptr<const Entries>(entries_, &occurrence);
    set.wideEncoding_ = wideEncoding_;
    set.declaredEncoding_ = declaredEncoding_;
    return set;
}

std::string XmlResultSet::inUtf8(RawTextRange text) const {
    return wideEncoding_ ? wideEncoding_->toUtf8(text) : std::string(text);
}

std::string XmlResultSet::inDocumentEncoding(std::string text) const {
    if (wideEncoding_) {
        return wideEncoding_->fromUtf8(text);
    }
    return text;
}

}  // namespace vesk::util::xml
