#pragma once

#include <map>
#include <string_view>

#include "comp/veskqov2/print/formatters/Formatter.h"

namespace vesk::print2::businesslogic::formatter {

/// The formatters by the names of the field formats. It never changes; any thread may call.
class FormatterRegistry {
public:
    /// Built on first use; it and its formatters live as long as the library.
    static const FormatterRegistry& instance();

    /// The name must match exactly. An unknown one is logged and gets the `StringFormatter`.
    const Formatter& getFormatter(std::string_view feldformat) const;

private:
    FormatterRegistry();

    BaseIntrusivePtr<const Formatter> default_;
    std::map<std::string_view, BaseIntrusivePtr<const Formatter>> formatters_;
};

}  // namespace vesk::print2::businesslogic::formatter
