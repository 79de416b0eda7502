#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "runtime/validation/DatenartValidator.h"
#include "runtime/validation/ITRValidator.h"

namespace vesk_ustva_2024 {

/// Checks blocks of the 2024 return. Creating one costs nothing: it builds its rule set on first use and shares the
/// meta model with all others. Any number of threads may use one at once.
class TRValidator_vesk_ustva_2024 final : public tolvarrules_54_0::ITRValidator {
public:
    void checkAll(const tolvarrules_54_0::IDaten& daten, const tolvarrules_54_0::Applikationsbedingungen& bedingungen,
                  tolvarrules_54_0::IErgebnis& ergebnis, const tolvarrules_54_0::ValidierungsParameter& parameter,
                  tolvarrules_54_0::ILogger& logger) const override;
    const tolvarrules_54_0::IMetaDatenartVZApp* getMetaDatenartVZApp() const override;
    /// Knows the texts "Datenart", "AppVersion", "Version", "Anwendung", "BranchUrsprung" and "VZ", the character
    /// "Dezimaltrenner" and the flags "VZbasiert" and "W29DV". Builds neither model nor rule set.
    boost::any getInfo(const std::string& key) const override;

private:
    const tolvarrules_54_0::DatenartValidator& getValidator() const;

    mutable std::once_flag initialised_;
    mutable std::optional<tolvarrules_54_0::DatenartValidator> validator_;
};

/// A new validator, which the caller hands back to `ReleaseTRValidator_vesk_ustva_2024`; null without memory.
[[gnu::visibility("default")]] const TRValidator_vesk_ustva_2024* ErzeugeTRValidator_vesk_ustva_2024();

/// Destroys a validator; does nothing for null.
[[gnu::visibility("default")]] void ReleaseTRValidator_vesk_ustva_2024(const TRValidator_vesk_ustva_2024* validator);

}  // namespace vesk_ustva_2024
