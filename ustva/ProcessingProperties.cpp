/*
 * Builds the property list on the first call and returns that same list from then on.
 */
#include "ustva/ProcessingProperties.h"

#include <cstdint>
#include <limits>

#include "util/text/Conversions.h"

namespace vesk::ustva {

const qov2::PropertyList& getProcessingProperties() {
    // Initialization of a local static is thread-safe. Values are text, numbers too:
    // allowMultipleData becomes "4294967295", the largest 32-bit count.
    static const qov2::PropertyList properties = qov2::makePropertyList({
        {"verfahren", "TolvarAnmeldung"},
        {"datenArt", "UStVA"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"validateXmlFull", "true"},
        {"allowMultipleData", util::toString(std::numeric_limits<std::uint32_t>::max())},
    });
    return properties;
}

}  // namespace vesk::ustva
