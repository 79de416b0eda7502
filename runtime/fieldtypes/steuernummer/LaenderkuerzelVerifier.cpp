/*
 * Lets the definition data alone decide about the value; the null test must stay first, because
 * the lookup dereferences the pointer.
 */
#include "runtime/fieldtypes/steuernummer/LaenderkuerzelVerifier.h"

namespace tolvarrules_54_0 {

FeldtypFehlerId LaenderkuerzelVerifier::check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr || defdaten->isLaenderkuerzelGueltig(std::string(wert))) {
        return FeldtypFehlerId::Valid;
    }
    return FeldtypFehlerId::LaenderkuerzelUngueltig;
}

}  // namespace tolvarrules_54_0
