/*
 * Flattens a result set, along with the sets nested in it, into one string that can be compared
 * with that of another pass. `describe` walks the child queries in order and calls itself for
 * those that have children of their own.
 */
#pragma once

#include <string>
#include <string_view>

#include "util/xml/XPathQuery.h"
#include "util/xml/XmlResultSet.h"

namespace vesk::test_support {

/// What a pass found, with every range as offsets in the document, so that two passes can be compared.
inline std::string describe(const util::xml::XmlResultSet& result, const util::xml::XPathQuery& parent,
                            std::string_view document) {
    // Subtracts pointers, so each range must lie in `document` itself, not in a copy. In
    // "<A>x</A>" the text x becomes " 3+1".
    const auto offsets = [&](util::xml::RawTextRange text) {
        return " " + std::to_string(text.data() - document.data()) + "+" + std::to_string(text.size());
    };
    std::string description = std::to_string(static_cast<int>(result.getErrorCode())) + result.getErrorText() +
                              (result.hasDeclaredEncoding() ? " declared" : "");
    // The position of a child query is also its index in the result, so `result` must stem from
    // `parent`.
    for (std::size_t index = 0; index < parent.getChildren().size(); ++index) {
        const util::xml::XPathQuery& child = parent.getChildren()[index];
        description += "\n" + child.getPath() + ":";
        for (const util::xml::RawTextRange text : result.getRawTexts(index)) {
            description += offsets(text);
        }
        // A match without an outer text is written as " 0+0", which keeps the number of matches
        // visible.
        for (std::size_t match = 0; match < result.getCount(index); ++match) {
            description +=
                offsets(result.getOuterRawText(index, match).value_or(util::xml::RawTextRange(document.data(), 0)));
        }
        for (const util::xml::NamespaceDeclarations& declarations : result.getNamespaceDeclarations(index)) {
            for (const auto& [prefix, uri] : declarations) {
                description += " " + prefix + "=" + uri;
            }
        }
        if (!child.getChildren().empty()) {
            // The child takes the parent's place while `document` stays whole, so nested offsets
            // also count from its start.
            for (const util::xml::XmlResultSet& occurrence : result.getResultSets(index)) {
                description += "\n{" + describe(occurrence, child, document) + "}";
            }
        }
    }
    return description;
}

}  // namespace vesk::test_support
