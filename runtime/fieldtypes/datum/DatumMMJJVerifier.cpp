#include "runtime/fieldtypes/datum/DatumMMJJVerifier.h"

#include "runtime/values/CompiledPattern.h"

namespace tolvarrules_54_0 {

FeldtypFehlerId DatumMMJJVerifier::check(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern pattern = CompiledPattern::compile(R"((0[1-9]|1[0-2])\.[0-9]{2})");
    return pattern.matches(wert) ? FeldtypFehlerId::Valid : FeldtypFehlerId::DatumUngueltig;
}

}  // namespace tolvarrules_54_0
