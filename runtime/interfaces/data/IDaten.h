#pragma once

#include <memory>
#include <string>

#include "runtime/interfaces/data/IIdentifier.h"

namespace tolvarrules_54_0 {

/// Walks the values of a block, which must outlive it and stay unchanged meanwhile:
///
///     for (auto it = daten.createIterator(); it->hasNext(); it->next()) { ... }
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// Whether the iterator stands on a value. A new iterator stands on the first one.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// The current occurrence, owned by the data. Needs `hasNext()`.
    virtual const IIdentifier* getIdentifier() const = 0;
    /// The current value. Needs `hasNext()`.
    virtual std::string getWert() const = 0;
};

/// The field values of one block, each under its occurrence. Used by one thread at a time.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// The value of an occurrence; empty when there is none or `feld` is null.
    virtual std::string getWert(const IIdentifier* feld) const = 0;
    /// Where the occurrence lies, as messages name it; empty when `feld` is null.
    virtual std::string getPfad(const IIdentifier* feld) const = 0;
    virtual std::unique_ptr<IDatenIterator> createIterator() const = 0;
    /// Stores a value. Data that take no values discard it or throw `std::runtime_error`.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): overriders keep the text.
    virtual void addWert(const IIdentifier& /*feld*/, std::string /*wert*/) {}
};

}  // namespace tolvarrules_54_0
