#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/interfaces/data/IDaten.h"
#include "runtime/interfaces/data/ILogger.h"
#include "runtime/interfaces/data/IMunoDaten.h"
#include "runtime/interfaces/data/ISteuerungsInformation.h"

namespace tolvarrules_54_0 {

/// Where a read puts what it finds. Owns nothing.
struct QXMLEinleseZiel {
    ISteuerungsInformation& steuerungsInformation;
    /// Receives the field values.
    IDaten& daten;
    /// The caller's own; the reader leaves it alone.
    void* zusatzDaten = nullptr;
    /// Receives the "alias" attributes; may be null.
    IDaten* aliasDaten = nullptr;
    /// Receives the receipt references; may be null.
    IMunoDaten* munoDaten = nullptr;
};

/// Faults of a payload that do not stop the read: pairs of code and text.
using XMLFehlerListe = std::vector<std::pair<std::string, std::string>>;

/// Reads the payload XML of one block. Any number of threads may read at once; Xerces must be initialised.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;

    /// Fills `ziel` and appends to `fehler`. Throws `XMLException` when the payload cannot be parsed.
    virtual void read(std::string_view payload, const QXMLEinleseZiel& ziel, ILogger& logger,
                      XMLFehlerListe& fehler) const = 0;
};

}  // namespace tolvarrules_54_0
