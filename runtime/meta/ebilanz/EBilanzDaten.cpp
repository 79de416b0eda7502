/*
 * Translates field identifiers on their way to and from a wrapped data block. Lookups accept
 * either form and reach the block under the external name, while iteration hands its fields out
 * under code names. Both directions share one EBilanzIdentifierMap, values pass through unchanged,
 * and writing is refused.
 */
#include "runtime/meta/ebilanz/EBilanzDaten.h"

#include <stdexcept>
#include <utility>

namespace tolvarrules_54_0 {
namespace {

class EBilanzDatenIterator final : public IDatenIterator {
public:
    EBilanzDatenIterator(std::unique_ptr<IDatenIterator> iterator, EBilanzIdentifierMap& identifiers)
        : iterator_(std::move(iterator)), identifiers_(identifiers) {}

    bool hasNext() const override { return iterator_->hasNext(); }
    void next() override { iterator_->next(); }
    const IIdentifier* getIdentifier() const override {
        const IIdentifier* feld = iterator_->getIdentifier();
        // Unless the wrapped iterator already gives an EBilanzIdentifier, the pointer leads into
        // the map and so stays valid after the next step.
        return feld != nullptr ? &identifiers_.getEBilanzIdentifier(*feld) : nullptr;
    }
    std::string getWert() const override { return iterator_->getWert(); }

private:
    std::unique_ptr<IDatenIterator> iterator_;
    EBilanzIdentifierMap& identifiers_;
};

}  // namespace

std::string EBilanzDaten::getWert(const IIdentifier* feld) const {
    // A null field gives an empty string without asking the wrapped block.
    return feld != nullptr ? daten_.getWert(&identifiers_.getExternalIdentifier(*feld)) : std::string();
}

std::string EBilanzDaten::getPfad(const IIdentifier* feld) const {
    return feld != nullptr ? daten_.getPfad(&identifiers_.getExternalIdentifier(*feld)) : std::string();
}

std::unique_ptr<IDatenIterator> EBilanzDaten::createIterator() const {
    return std::make_unique<EBilanzDatenIterator>(daten_.createIterator(), identifiers_);
}

void EBilanzDaten::addWert(const IIdentifier& /*feld*/, std::string /*wert*/) {
    throw std::runtime_error("EBilanzDaten::addWert(): not allowed");
}

}  // namespace tolvarrules_54_0
