/*
 * Converts occurrences between code names and external names and keeps each converted pair. The
 * map is keyed by the external form, so a plain identifier finds the same entry with either
 * spelling.
 */
#include "runtime/meta/ebilanz/EBilanzIdentifier.h"

#include <tuple>

#include "runtime/meta/ebilanz/CodeName.h"

namespace tolvarrules_54_0 {

EBilanzExternalIdentifier::EBilanzExternalIdentifier(const IIdentifier& other)
    : name_(fromCodeName(other.getName())), indices_(other.getIndices()), usb_(other.getUsb()) {}

bool EBilanzExternalIdentifier::operator<(const EBilanzExternalIdentifier& other) const {
    return std::tie(name_, indices_, usb_) < std::tie(other.name_, other.indices_, other.usb_);
}

EBilanzIdentifier::EBilanzIdentifier(const IIdentifier& other) : name_(toCodeName(other.getName())), external_(other) {}

const EBilanzIdentifier& EBilanzIdentifierMap::getEBilanzIdentifier(const IIdentifier& identifier) {
    if (const auto* translated = dynamic_cast<const EBilanzIdentifier*>(&identifier)) {
        return *translated;
    }
    // try_emplace builds the pair only for a new key, and std::map never moves its nodes, so
    // references handed out earlier survive later insertions.
    return identifiers_.try_emplace(EBilanzExternalIdentifier(identifier), identifier).first->second;
}

}  // namespace tolvarrules_54_0
