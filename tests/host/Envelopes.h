#pragma once

#include <stdexcept>
#include <string>

#include "util/platform/FileContent.h"
#include "util/text/StringUtils.h"

namespace host_test {

inline std::string example(const std::string& name) {
    return vesk::util::platform::readFile(EXAMPLE_DIR "/" + name + ".xml");
}

/// Replaces every occurrence, of which there must be one.
inline std::string edited(const std::string& text, const std::string& from, const std::string& to) {
    if (!vesk::util::contains(text, from)) {
        throw std::logic_error("The envelope does not hold " + from);
    }
    return vesk::util::replaceAll(text, from, to);
}

/// A clean return but for its tax number, addressed to that number's office.
inline std::string returnFor(const std::string& steuernummer) {
    return edited(edited(example("voranmeldung"), ">9181<", ">" + steuernummer.substr(0, 4) + "<"), "9181081508155",
                  steuernummer);
}

}  // namespace host_test
