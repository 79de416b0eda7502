#pragma once

#include <string_view>

#include "runtime/interfaces/data/IDefdatenSteuernummer.h"

namespace tolvarrules_54_0 {

/// Whether the last of the 13 digits of a tax number is the one that the procedure computes from the other twelve;
/// false for a procedure of unknown name.
///
/// Throws `std::runtime_error` unless there are twelve factors and, where they count, at most twelve summands.
bool hasValidPruefziffer(std::string_view steuernummer, const IPruefziffernverfahrenDefinition& verfahren);

}  // namespace tolvarrules_54_0
