#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "host/print/XmlElement.h"

namespace vesk::host::print {

/// A parsed template in which every element stands where docs/print-template.md allows it, has the attributes that it
/// needs and no others, and names only Vorlagen that exist. Its drawing elements bear their standard names, whatever
/// names the text has registered for them. It never changes, and owns all that it hands out.
class PrintTemplate {
public:
    /// Throws `print2::PrintException`.
    explicit PrintTemplate(std::string_view text);

    PrintTemplate(const PrintTemplate&) = delete;
    PrintTemplate& operator=(const PrintTemplate&) = delete;

    const XmlElement& getRoot() const { return root_; }

    /// The elements called `name` in the root's children called `section`.
    std::vector<const XmlElement*> select(std::string_view section, std::string_view name) const;

    /// The "vorlage" or "bedingtevorlage" with this name. When there is none, `user` is refused.
    const XmlElement& getVorlage(std::string_view name, const XmlElement& user) const;

private:
    void checkReferences(const XmlElement& element) const;

    XmlElement root_;
    std::map<std::string_view, const XmlElement*> vorlagen_;
};

/// The "variable" children of an element.
print2::EntryMap readVariables(const XmlElement& element);

}  // namespace vesk::host::print
