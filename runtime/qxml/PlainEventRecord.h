#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/PlainXmlScanner.h"

namespace tolvarrules_54_0 {

class QXMLNutzdatenHandler;

/// Keeps the events of a plain payload while it is scanned, so that the handler hears of them only once the whole
/// payload is known to be plain: Xerces must read any other one from its start. Names point into the payload, which
/// must outlive the record's use. Reused from one payload to the next.
class PlainEventRecord {
public:
    using PlainAttribute = vesk::util::xml::PlainAttribute;

    /// Forgets the events of the last payload, and records those of `payload`.
    void restart(std::string_view payload);
    /// Gives the handler the events in their order.
    void replay(QXMLNutzdatenHandler& handler) const;

    // What `scanPlainXml` gives.
    void startElement(std::string_view name, const std::vector<PlainAttribute>& attributes, std::size_t tagBegin,
                      std::size_t tagEnd);
    void characters(std::string_view text);
    void endElement(std::string_view name, std::size_t tagBegin, std::size_t tagEnd);

private:
    enum class Kind : std::uint8_t { Start, Text, End };

    struct Event {
        Kind kind;
        /// The name of an element, or a text that stands in the payload as it is.
        std::string_view name;
        /// The range of an element's attributes in `attributes_`, or of a text in `texts_`.
        std::size_t first = 0;
        std::size_t count = 0;
    };

    std::string_view payload_;
    std::vector<Event> events_;
    std::vector<PlainAttribute> attributes_;
    /// The pieces of text that the scan resolved, one after the other.
    std::string texts_;
};

}  // namespace tolvarrules_54_0
