#pragma once

#include <optional>
#include <string>

#include <boost/any.hpp>

#include "runtime/interfaces/data/IDaten.h"
#include "runtime/interfaces/data/IErgebnis.h"
#include "runtime/interfaces/data/ILogger.h"
#include "runtime/interfaces/meta/MetaKeys.h"
#include "runtime/store/IApplikationsBed.h"
#include "runtime/store/ValidierungsParameter.h"

namespace tolvarrules_54_0 {

/// The entry into the runtime for one data kind and assessment period. Any number of threads may use one at once.
class ITRValidator {
public:
    virtual ~ITRValidator() = default;

    /// Checks one block: every value formally, then the rules that `parameter` selects. Findings go to `ergebnis`.
    /// An exception of the run is logged and passed on; what was reported before it stays.
    virtual void checkAll(const IDaten& daten, const Applikationsbedingungen& bedingungen, IErgebnis& ergebnis,
                          const ValidierungsParameter& parameter, ILogger& logger) const = 0;
    /// Never null. The model lives at least as long as the validator.
    virtual const IMetaDatenartVZApp* getMetaDatenartVZApp() const = 0;
    /// A fixed value that describes the data kind. Throws `std::runtime_error` for an unknown key.
    virtual boost::any getInfo(const std::string& key) const = 0;
};

/// The value that `ITRValidator::getInfo` has for `key`, in the key's type.
template <typename T>
T getInfo(const ITRValidator& validator, MetaKey<T> key) {
    return boost::any_cast<T>(validator.getInfo(std::string(key.text)));
}

/// As `getInfo`, but empty when the validator answers nothing or another type.
template <typename T>
std::optional<T> findInfo(const ITRValidator& validator, MetaKey<T> key) {
    const boost::any answer = validator.getInfo(std::string(key.text));
    const T* value = boost::any_cast<T>(&answer);
    return value != nullptr ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace tolvarrules_54_0
