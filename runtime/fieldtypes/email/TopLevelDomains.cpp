#include "runtime/fieldtypes/email/TopLevelDomains.h"

#include <set>
#include <string>
#include <vector>

#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

/// A version line, then one domain per line.
constexpr std::string_view kDomainList =
#include "runtime/fieldtypes/email/TopLevelDomainList.inc"
    ;

std::set<std::string> readDomains() {
    const std::vector<std::string> lines = RtString::split(RtString::toLower(kDomainList), '\n');
    return {lines.begin() + 1, lines.end()};
}

}  // namespace

bool isTopLevelDomain(std::string_view label) {
    static const std::set<std::string> domains = readDomains();
    return domains.contains(RtString::toLower(label));
}

}  // namespace tolvarrules_54_0
