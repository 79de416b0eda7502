#pragma once

#include <memory>
#include <string>

#include "runtime/interfaces/data/IDaten.h"
#include "runtime/meta/ebilanz/EBilanzIdentifier.h"

namespace tolvarrules_54_0 {

/// Shows a block with external names to a check run that uses code names. Used on the checking thread only.
class EBilanzDaten final : public IDaten {
public:
    /// Both arguments must outlive the adapter and its iterators.
    EBilanzDaten(const IDaten& daten, EBilanzIdentifierMap& identifiers) : daten_(daten), identifiers_(identifiers) {}

    std::string getWert(const IIdentifier* feld) const override;
    /// With external names, since it goes into messages.
    std::string getPfad(const IIdentifier* feld) const override;
    /// Yields code names.
    std::unique_ptr<IDatenIterator> createIterator() const override;
    /// Always throws `std::runtime_error`.
    void addWert(const IIdentifier& feld, std::string wert) override;

private:
    const IDaten& daten_;
    EBilanzIdentifierMap& identifiers_;
};

}  // namespace tolvarrules_54_0
