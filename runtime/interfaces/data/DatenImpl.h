#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/interfaces/data/IDaten.h"
#include "runtime/interfaces/data/RtExternalIdentifier.h"

namespace tolvarrules_54_0 {

/// Field values in memory, for checks outside a check run. Iterates in the order of the identifiers.
class DatenImpl : public IDaten {
public:
    std::string getWert(const IIdentifier* feld) const override;
    /// The form is "/[usb]/P[1]/Q[2]/R[3]". The inner parts show an index only when every part has one.
    std::string getPfad(const IIdentifier* feld) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override;
    /// An occurrence keeps the first value that it was given.
    void addWert(const IIdentifier& feld, std::string wert) override;

private:
    std::map<RtExternalIdentifier, std::string> werte_;
};

}  // namespace tolvarrules_54_0
