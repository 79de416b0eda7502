#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::util::xml {

class WideEncoding;

/// A part of the caller's document, byte for byte.
using RawTextRange = std::string_view;

/// Prefix to namespace URI; the default namespace has the empty prefix.
using NamespaceDeclarations = std::map<std::string, std::string>;

/// One place at which a query matched.
struct XmlMatch {
    /// What stands between an element's tags, or between an attribute's quotes.
    RawTextRange content;
    /// An element with its tags; empty for an attribute.
    RawTextRange outer;
    /// Those made on the element itself, or on the one that carries the attribute. Null if there are none.
    std::shared_ptr<const NamespaceDeclarations> declarations;
};

/// What one query found within one occurrence of its parent.
struct XmlResultEntry {
    /// The query's path as it was given. Null if the query matched nothing.
    std::shared_ptr<const std::string> path;
    std::vector<XmlMatch> matches;
    /// For a query with children: per occurrence, one entry per child.
    std::vector<std::vector<XmlResultEntry>> nested;
};

enum class XmlErrorCode {
    None = 0,
    /// The document's encoding is not the expected one, or not supported.
    Encoding = 1,
    ParserFailure = 2,
    /// The matches in front of the error can still be read.
    NotWellFormed = 3,
    HandlerFailure = 4,
    /// `getResultSet` found no occurrence.
    NoResults = 5,
};

/// The answers to the top-level queries of a pass, or to the child queries within one occurrence of their parent.
///
/// A query is named by the index that `XPathQuery::addChild` returned or by its path, spelled as it was given. An
/// unknown one reads like one without a match. Texts are in the document's encoding.
///
/// A set points into the document, which must stay alive and unchanged while the set is read. Copies and nested sets
/// are cheap: they share the immutable entries and keep them alive. Any thread may read.
class XmlResultSet {
public:
    /// A value holds a character reference without digits.
    class ParseException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;

        /// The path of the query whose value it is, if known.
        std::string xpath;
    };

    using Entries = std::vector<XmlResultEntry>;

    static constexpr std::size_t kNotFound = std::numeric_limits<std::size_t>::max();

    XmlResultSet() = default;

    /// The result of a pass without error. It gets `XmlErrorCode::Encoding` if Xerces does not know `encoding`.
    XmlResultSet(Entries entries, const std::string& encoding, bool declaredEncoding);

    /// `wideEncoding` is that of the document if the partial entries are texts in it.
    XmlResultSet(XmlErrorCode errorCode, std::string errorText, bool declaredEncoding, Entries partialEntries = {},
                 std::shared_ptr<const WideEncoding> wideEncoding = nullptr);

    /// The index of the first query with this path that matched, or `kNotFound`.
    std::size_t indexOf(std::string_view path) const;

    /// Empty unless the query matched.
    std::string getPath(std::size_t index) const;

    std::size_t getCount(std::size_t index) const { return matchesAt(index).size(); }
    std::size_t getCount(std::string_view path) const { return getCount(indexOf(path)); }

    bool hasMatch(std::size_t index) const { return getCount(index) > 0; }
    bool hasMatch(std::string_view path) const { return hasMatch(indexOf(path)); }

    /// The content of the first match, with all the markup and references in it.
    std::optional<RawTextRange> getRawText(std::size_t index) const;
    std::optional<RawTextRange> getRawText(std::string_view path) const { return getRawText(indexOf(path)); }

    std::vector<RawTextRange> getRawTexts(std::size_t index) const;
    std::vector<RawTextRange> getRawTexts(std::string_view path) const { return getRawTexts(indexOf(path)); }

    /// The element of match number `match`, counted from 0, with its tags.
    std::optional<RawTextRange> getOuterRawText(std::size_t index, std::size_t match) const;

    /// The content of the first match without comments and with references resolved (see `decodeReferences`), or the
    /// empty text. A `ParseException` names the query's path.
    std::string getString(std::size_t index) const;
    std::string getString(std::string_view path) const { return getString(indexOf(path)); }

    /// The contents of all matches with references resolved; comments stay. A `ParseException` names no path.
    std::vector<std::string> getStrings(std::size_t index) const;
    std::vector<std::string> getStrings(std::string_view path) const { return getStrings(indexOf(path)); }

    /// Per match, the declarations made on its element.
    std::vector<NamespaceDeclarations> getNamespaceDeclarations(std::size_t index) const;
    std::vector<NamespaceDeclarations> getNamespaceDeclarations(std::string_view path) const {
        return getNamespaceDeclarations(indexOf(path));
    }

    /// The answers to the query's children in its first occurrence, or an empty set with `XmlErrorCode::NoResults`.
    XmlResultSet getResultSet(std::size_t index) const;
    XmlResultSet getResultSet(std::string_view path) const { return getResultSet(indexOf(path)); }

    /// One set per occurrence of a query that has children, in document order.
    std::vector<XmlResultSet> getResultSets(std::size_t index) const;
    std::vector<XmlResultSet> getResultSets(std::string_view path) const { return getResultSets(indexOf(path)); }

    bool hasError() const { return errorCode_ != XmlErrorCode::None; }
    XmlErrorCode getErrorCode() const { return errorCode_; }
    const std::string& getErrorText() const { return errorText_; }

    /// Whether the document's XML declaration names an encoding.
    bool hasDeclaredEncoding() const { return declaredEncoding_; }

private:
    std::span<const XmlResultEntry> entries() const;
    std::span<const XmlMatch> matchesAt(std::size_t index) const;
    std::span<const Entries> occurrencesAt(std::size_t index) const;
    XmlResultSet nestedSet(const Entries& occurrence) const;

    /// In UTF-16 or UTF-32, a text is decoded in UTF-8 and then written back.
    std::string inUtf8(RawTextRange text) const;
    std::string inDocumentEncoding(std::string text) const;

    std::shared_ptr<const Entries> entries_;
    /// Null unless the document is in UTF-16 or UTF-32.
    std::shared_ptr<const WideEncoding> wideEncoding_;
    std::string errorText_;
    XmlErrorCode errorCode_ = XmlErrorCode::None;
    bool declaredEncoding_ = false;
};

}  // namespace vesk::util::xml
