#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/QueryPath.h"
#include "util/xml/Transcoding.h"
#include "util/xml/TransformationSet.h"
#include "util/xml/XmlResultSet.h"

namespace vesk::util::xml {

/// Copies a document to an output text during one pass and replaces the content of the selected elements. The pass
/// tells it every step down and up the document's elements.
class ContentTransformer {
public:
    /// All three arguments must outlive the transformer. Throws if a path cannot be parsed.
    ContentTransformer(std::string_view document, TransformationSet& transformations, std::string& output);

    void push(const PathStep& element);
    void pop();

    /// False if no element inside the current one will be transformed.
    bool wantsChildren() const;

    /// Whether the content of the current element is to be replaced.
    bool isSelected() const { return selectedDepth_ != 0 && selectedDepth_ == depth_; }

    /// Replaces the content of the current element, which is selected and has ended. An empty-element tag that gets
    /// content is closed with `qualifiedName`, which is UTF-8. `encoding` is that of a document in UTF-16 or UTF-32,
    /// or null.
    void transform(const XmlMatch& element, std::string_view qualifiedName, const WideEncoding* encoding);

    /// Copies the rest of the document.
    void finish();

private:
    void copyUpTo(const char* position);

    /// The part of the document that is neither copied nor replaced yet.
    std::string_view remaining_;
    TransformationSet& transformations_;
    std::string& output_;
    /// One per entry of the set.
    std::vector<PathMatcher> matchers_;
    std::size_t depth_ = 0;
    /// The depth of the outermost open element that is selected, or 0.
    std::size_t selectedDepth_ = 0;
};

}  // namespace vesk::util::xml
