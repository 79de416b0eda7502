#include "runtime/fieldtypes/email/EMailVerifier.h"

#include "runtime/fieldtypes/email/TopLevelDomains.h"
#include "runtime/values/CompiledPattern.h"

namespace tolvarrules_54_0 {
namespace {

/// The local part, the first label of the host name and any further labels.
constexpr std::string_view kAddressPattern =
    "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@"
    "[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
    "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*";

}  // namespace

FeldtypFehlerId EMailVerifier::check(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern pattern = CompiledPattern::compile(kAddressPattern);
    if (!pattern.matches(wert)) {
        return FeldtypFehlerId::EMailUngueltig;
    }
    const std::string_view lastLabel = wert.substr(wert.find_last_of("@.") + 1);
    return isTopLevelDomain(lastLabel) ? FeldtypFehlerId::Valid : FeldtypFehlerId::EMailUngueltig;
}

}  // namespace tolvarrules_54_0
