#pragma once

#include <memory>
#include <string>

#include "runtime/interfaces/data/IDaten.h"

namespace tolvarrules_54_0 {

/// Walks the receipt references of a block; `getWert` is the referenzId.
class IMunoDatenIterator : public IDatenIterator {};

/// The receipt references of one block: a munoId, a verifikationsId and one referenzId per field occurrence.
/// Used by one thread at a time.
class IMunoDaten {
public:
    virtual ~IMunoDaten() = default;

    /// The referenzId of an occurrence; empty when there is none or `feld` is null.
    virtual std::string getWert(const IIdentifier* feld) const = 0;
    /// Stores or replaces the referenzId of an occurrence.
    virtual void addWert(const IIdentifier& feld, const std::string& referenzId) = 0;
    virtual std::string getMunoId() const = 0;
    virtual void setMunoId(const std::string& munoId) = 0;
    virtual std::string getVerifikationsId() const = 0;
    virtual void setVerifikationsId(const std::string& verifikationsId) = 0;
    virtual std::unique_ptr<IMunoDatenIterator> createIterator() const = 0;
};

}  // namespace tolvarrules_54_0
