#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/print/SimplyTypedMap.h"

namespace vesk::host::print {

/// How deep elements may nest, and calls of Vorlagen too.
inline constexpr std::size_t kMaxDepth = 32;

/// An element of a template with everything in it.
struct XmlElement {
    std::string name;
    std::uint64_t line = 0;
    print2::EntryMap attributes = {};
    /// Its own character data, with single blanks between the words.
    std::string text = {};
    std::vector<XmlElement> children = {};

    /// Null when the element lacks the attribute.
    const std::string* find(std::string_view attribute) const;
    /// Empty when the element lacks the attribute.
    std::string_view get(std::string_view attribute) const;
    /// The children with this name, in their order.
    std::vector<const XmlElement*> select(std::string_view childName) const;

    /// Throws a `print2::PrintException` that says where in the template the fault lies.
    [[noreturn]] void refuse(const std::string& reason) const;
};

/// The root element. Nothing outside the text is opened. Throws `print2::PrintException` for a text that is not
/// well-formed, has a document type or nests too deep. Xerces must be initialised.
XmlElement parseXml(std::string_view text);

/// The words of the text with single blanks between them.
std::string collapseWhiteSpace(std::string_view text);

}  // namespace vesk::host::print
