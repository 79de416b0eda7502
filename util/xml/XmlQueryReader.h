#pragma once

#include <string>
#include <string_view>

#include "util/xml/XPathQuery.h"
#include "util/xml/XmlResultSet.h"

namespace vesk::util::xml {

class TransformationSet;
struct XmlParserContext;

/// How a pass reads its document.
struct XmlPassOptions {
    /// The pass ends at the start tag of the first element that matches this query path. Empty for none.
    std::string stopPath = {};
    /// From `createParserContext`, to go on where the last pass with this context stopped in the same buffer.
    XmlParserContext* context = nullptr;
    /// The document is decoded in this encoding and must not declare another. Empty for no check.
    std::string expectedEncoding = {};
};

/// Answers all queries below `root` in one pass over `document`, which must outlive the result. If every query has a
/// limit, the pass ends as soon as all have reached it.
///
/// A document that is not well-formed, declares entities or attribute lists, goes beyond the `ScanLimits` or
/// has the wrong encoding gives a result with an error. A query path with a bad position throws. The process must have
/// initialised Xerces; passes that share no context may run in parallel. A pass that neither resumes nor transforms
/// and that cannot end early reads a document of plain XML (see `scanPlainXml`) by itself, with the same result.
XmlResultSet queryXml(std::string_view document, const XPathQuery& root, const XmlPassOptions& options = {});

/// `queryXml` that also appends the document to `output`, if there is one, with `transformations` applied. After an
/// error the output is incomplete. Exceptions of a transformation function reach the caller.
XmlResultSet runXmlQueryPass(std::string_view document, const XPathQuery& root, const XmlPassOptions& options,
                             TransformationSet& transformations, std::string* output);

/// The first value at `path` as `XmlResultSet::getString` gives it; the document is read no further. Throws
/// `std::runtime_error` if there is an error in front of the value or in it.
std::string getXmlValue(std::string_view document, const std::string& path);

/// `getXmlValue` without any decoding.
std::string getXmlRawText(std::string_view document, const std::string& path);

/// The document with `replacement`, not escaped and in the document's encoding, as the content of every element at
/// `path`. Throws `std::runtime_error` if the document cannot be read.
std::string transformXml(std::string_view document, const std::string& path, const std::string& replacement);

}  // namespace vesk::util::xml
