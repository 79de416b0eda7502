#pragma once

#include <map>
#include <string>

#include "runtime/interfaces/data/IDaten.h"
#include "runtime/interfaces/data/IMunoDaten.h"

namespace tolvarrules_54_0 {

/// Named values beside the fields of a block. The payload has no place for them, so a write takes none.
using ZusatzDaten = std::map<std::string, std::string>;

struct XMLWriterParameter {
    /// The payload has no place for a Vorsatz, so this must be empty.
    std::string vorsatz;
    /// False when the field values are XML text already.
    bool escapeValues = true;
};

/// Writes the values of one block as payload XML. Any number of threads may write at once.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;

    /// `munoDaten` may be null. Throws `std::invalid_argument` when the data do not fit the model.
    virtual std::string write(const IDaten& daten, const ZusatzDaten& zusatzDaten, const IMunoDaten* munoDaten,
                              const XMLWriterParameter& parameter) const = 0;
};

}  // namespace tolvarrules_54_0
