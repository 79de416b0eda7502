#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/interfaces/data/ErgebnisFacade.h"
#include "runtime/store/ValidierungsParameter.h"
#include "runtime/validation/IValidatorIntern.h"

namespace vesk_ustva_2024::test {

using tolvarrules_54_0::Regelart;

/// The text of each element of a group.
using Elements = std::map<std::string, std::string>;
using Lines = std::vector<std::string>;

/// A change that takes an element out.
inline constexpr const char* kRemoved = "(removed)";

inline constexpr const char* kUStVA = "Umsatzsteuervoranmeldung";
inline constexpr const char* kDf = "Dauerfristverlaengerung";
inline constexpr const char* kSvz = "Umsatzsteuersondervorauszahlung";

std::string groupXml(const std::string& name, const Elements& elements);
/// A return of one of the three kinds that has no findings but for `changes`.
std::string returnXml(const std::string& kind, const Elements& changes = {});
/// A payload around the content of its "Steuerfall".
std::string payloadXml(const std::string& steuerfall);

struct CheckOptions {
    Regelart regelart = Regelart::All;
    std::string today = "2025-02-01";
    /// Null for the 2024 rules.
    const tolvarrules_54_0::IValidatorIntern* rules = nullptr;
    /// Receives the trace; null switches it off.
    Lines* trace = nullptr;
    /// Receives how often the check asked the trace switch; may be null.
    int* traceQuestions = nullptr;
};

/// Reads a payload, checks it formally and runs the rules.
std::vector<tolvarrules_54_0::Ergebnis> check(const std::string& payload, const CheckOptions& options = {});

/// A rule's finding as "error Berater_Name 110085144 Name", one of the formal check as "formal Name".
Lines describe(const std::vector<tolvarrules_54_0::Ergebnis>& findings);

inline Lines findingsOf(const std::string& steuerfall, const CheckOptions& options = {}) {
    return describe(check(payloadXml(steuerfall), options));
}

}  // namespace vesk_ustva_2024::test
