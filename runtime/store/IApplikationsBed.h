#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace tolvarrules_54_0 {

class IDaten;
class IIdentifier;
class ILogger;

/// Field occurrences that belong to someone else, ordered by address.
using IdentifierSet = std::set<const IIdentifier*>;

/// A condition that the application supplies and a rule asks for by name. Called on the checking thread only.
class IApplikationsBed {
public:
    /// Whether the condition holds for the rule that stands at `feld`. `workingSet` is empty and for the condition's
    /// own use; `faulty` has the occurrences with a formal error. All arguments are valid during the call only.
    virtual bool evaluate(const IDaten& daten, const IIdentifier& feld, IdentifierSet& workingSet,
                          const IdentifierSet& faulty, ILogger& logger) const = 0;

    virtual ~IApplikationsBed() = default;
};

/// The conditions of a check run by name. The caller of the run owns them.
using Applikationsbedingungen = std::map<std::string, const IApplikationsBed*, std::less<>>;

}  // namespace tolvarrules_54_0
