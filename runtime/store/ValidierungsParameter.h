#pragma once

#include <cstdint>

#include "runtime/format/display/DarstellungsInformation.h"
#include "runtime/values/date/DateTime.h"

namespace tolvarrules_54_0 {

class IDefdatenSteuernummer;

/// Whether the rules follow the formal check. Every other code counts as `Full`.
enum class Pruefmodus : std::int32_t {
    FormalOnly = 0,
    /// The rules run when the formal check found nothing but test identification numbers.
    RulesIfFormallyValid = 1,
    Full = 2,
};

/// The kind of rules to run. A rule set rejects every other code.
enum class Regelart : std::int32_t {
    Errors = 0,
    Hints = 1,
    None = 2,
    All = 3,
};

/// The parameters of one check run, filled by its caller.
struct ValidierungsParameter {
    /// The host's tax-number data. Not owned; may be null.
    const IDefdatenSteuernummer* steuernummerDefinition = nullptr;
    /// The display settings under which values are checked and converted.
    DarstellungsInformation darstellungsInformation{};
    Pruefmodus pruefmodus = Pruefmodus::Full;
    /// Also decides whether formal errors are reported.
    Regelart regelart = Regelart::All;
    /// The rules' "today".
    DateTime stichtag{};

    Regelart getRegelart() const { return regelart; }
};

}  // namespace tolvarrules_54_0
