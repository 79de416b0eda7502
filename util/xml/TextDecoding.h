#pragma once

#include <string>
#include <string_view>

namespace vesk::util::xml {

/// Resolves the five predefined entities, in any letter case, and character references, which become UTF-8. A CDATA
/// section gives its content without its markers; comments and processing instructions are copied as they stand. No
/// reference is resolved inside any of them.
///
/// Any other "&" makes the whole result empty. A character reference without digits throws
/// `XmlResultSet::ParseException`.
std::string decodeReferences(std::string_view rawText);

/// Removes the comments from raw XML content; one without an end takes the rest with it. What looks like a comment
/// inside a CDATA section or a processing instruction stays.
void removeComments(std::string& rawText);

}  // namespace vesk::util::xml
