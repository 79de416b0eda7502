#pragma once

#include <string>

namespace tolvarrules_54_0 {

/// How a payload reader maps a document to field paths.
struct QXMLReaderOptions {
    /// The kind of a payload without an "art" attribute, provided that the data kind has a root group.
    std::string datenart;
    std::string rootGroupName;
    /// The root element is the first level of every field path; otherwise the paths start below it.
    bool rootGroupLevelAsRoot = false;
    /// Unless empty, the name of that first level, whatever the root element is called.
    std::string rootElementName;
    /// The payload gets a "Nutzdaten" element around it, so that it may have several top-level elements.
    bool wrapInNutzdaten = false;
    /// Receipt references are handed to the target.
    bool readMunoDaten = false;
};

}  // namespace tolvarrules_54_0
