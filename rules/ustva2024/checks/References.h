#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/store/iteration/FieldReference.h"
#include "runtime/store/iteration/IterationState.h"

// Nothing repeats in the 2024 return, so a rule always means the first occurrence of a field or group. A field is
// named by its unique name and a group by its path; a name that the model lacks throws `std::invalid_argument`.

namespace vesk_ustva_2024 {

using tolvarrules_54_0::FieldReference;
using tolvarrules_54_0::IterationState;

inline constexpr std::string_view kAnmeldungssteuern = "/Anmeldungssteuern";
inline constexpr std::string_view kDatenLieferant = "/Anmeldungssteuern/DatenLieferant";
inline constexpr std::string_view kSteuerfall = "/Anmeldungssteuern/Steuerfall";
inline constexpr std::string_view kBerater = "/Anmeldungssteuern/Steuerfall/Berater";
inline constexpr std::string_view kMandant = "/Anmeldungssteuern/Steuerfall/Mandant";
inline constexpr std::string_view kUnternehmer = "/Anmeldungssteuern/Steuerfall/Unternehmer";
inline constexpr std::string_view kVoranmeldung = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";
inline constexpr std::string_view kDauerfristverlaengerung = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung";
inline constexpr std::string_view kSondervorauszahlung =
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung";

using Names = std::vector<std::string_view>;

/// The unique name of the field with this element name in a group. It lives as long as the model.
std::string_view fieldIn(std::string_view group, std::string_view element);

FieldReference referenceTo(std::string_view name);
std::vector<FieldReference> referencesTo(const Names& names);

/// The iteration state that denotes the field.
IterationState stateOf(std::string_view field);

/// What stands for the field in a message, as in "$Kz83@-2@1@1@1@1$".
std::string placeholder(std::string_view field);

}  // namespace vesk_ustva_2024
