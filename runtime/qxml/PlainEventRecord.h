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
///
/// The scanner gives a piece of text either as a view into the payload or in a buffer that lasts only for the call.
/// The handler only joins the pieces between two tags, so the record keeps them as one text: a view while they lie in
/// the payload one after the other, else a copy in `texts_`. So line ends, references, CDATA sections and comments in
/// a text cost a copy of the text at most.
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

    /// What the record holds, reserve included.
    std::size_t recordedBytes() const;

private:
    enum class Kind : std::uint8_t { Start, Text, End };

    struct Event {
        Kind kind;
        /// The name of an element, or a text that stands in the payload as it is; empty for a text in `texts_`.
        std::string_view name;
        /// The range of an element's attributes in `attributes_`, or of a text in `texts_`.
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Joins `text` to the text event at the end.
    void extendText(Event& run, std::string_view text);
    bool inPayload(std::string_view text) const;

    std::string_view payload_;
    std::vector<Event> events_;
    std::vector<PlainAttribute> attributes_;
    /// The texts that do not stand in the payload as they are, one after the other.
    std::string texts_;
};

}  // namespace tolvarrules_54_0
