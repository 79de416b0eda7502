#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "runtime/interfaces/data/IXMLReader.h"
#include "runtime/qxml/QXMLReaderOptions.h"

namespace tolvarrules_54_0 {

/// Stores the text of every leaf element of a payload, untrimmed, under the element's path and its occurrence number
/// on each level. Namespaces play no part, "Nutzdaten" elements are transparent, and text beside child elements is
/// dropped. `QXMLReaderOptions` explains the constructors' arguments.
class QXMLReader : public IXMLReader {
public:
    /// The reader of a meta model. It holds nothing of Xerces between reads, so it may live in a static.
    QXMLReader(std::string datenart, std::string rootGroupName, bool rootGroupLevelAsRoot, std::string rootElementName,
               bool wrapInNutzdaten, bool readMunoDaten);
    /// A reader for a series of payloads of any data kind. It keeps its parser from one read to the next, so once it
    /// has read it must be destroyed before Xerces terminates.
    explicit QXMLReader(bool rootGroupLevelAsRoot, bool readMunoDaten = false);
    ~QXMLReader() override;

    /// An empty payload throws `std::runtime_error`. Malformed XML, more than 256 levels, a path of more than 4096
    /// bytes, an entity declaration and any failure of the target but `std::bad_alloc` throw `XMLException`; what was
    /// stored until then stays.
    void read(std::string_view payload, const QXMLEinleseZiel& ziel, ILogger& logger,
              XMLFehlerListe& fehler) const override;

private:
    class Parser;

    std::unique_ptr<Parser> takeParser() const;
    void keepParser(std::unique_ptr<Parser> parser) const;

    QXMLReaderOptions options_;
    bool keepsParser_;
    mutable std::mutex mutex_;
    /// Null while a read uses it; a second thread then makes its own.
    mutable std::unique_ptr<Parser> idleParser_;
};

}  // namespace tolvarrules_54_0
