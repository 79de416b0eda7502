#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "runtime/format/FeldValidierungsKontext.h"
#include "runtime/interfaces/meta/FormatDeskriptor.h"
#include "runtime/values/ISignRule.h"

namespace tolvarrules_54_0 {

class DarstellungsInformation;
class IMetaDataValidierung;

/// The outcome of the formal check of one value.
enum class FormalResult : std::int32_t {
    Valid = 0,
    Invalid = 1,
    /// A test identification number: reported as an error, but the value can be used.
    Tolerated = 2,
};

/// The value syntax of a field. Owned by its field and immutable, so any number of threads may use it at once.
class IFormatDefinition : public ISignRule {
public:
    /// Checks the context's value and reports a formal error through the context. A bad value never throws.
    virtual FormalResult validate(const FeldValidierungsKontext& kontext, const IMetaDataValidierung& meta) const = 0;
    /// A property of the format; empty for a key that it does not hold. Read it through MetaKeys.h.
    virtual const boost::any& getWert(std::string_view key) const = 0;
    /// How the format writes zero; empty when it has no such value.
    virtual std::string getNullWert(const IMetaDataValidierung& meta,
                                    const DarstellungsInformation& darstellung) const = 0;
    /// The kind of format; every enumeration answers `FormatTyp::String`.
    virtual FormatTyp getFormatTyp() const = 0;
    /// Turns an internal value into its display form, or back; unchanged when no conversion applies.
    /// `defdaten` may be null.
    virtual std::string convert(const std::string& wert, const Darstellung& /*darstellung*/, bool /*toDisplay*/,
                                const IDefdatenSteuernummer* /*defdaten*/) const {
        return wert;
    }
    /// -1, 0 or 1 as `left` orders before, like or after `right`.
    virtual int compare(const std::string& left, const std::string& right) const = 0;

    bool mayBeNegative() const override { return true; }

protected:
    /// The answer of `getWert` for a key that the format does not hold.
    const boost::any leererWert;
};

}  // namespace tolvarrules_54_0
