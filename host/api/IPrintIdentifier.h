#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api/Visibility.h"

namespace vesk::plugin2::iface {

/// Names one occurrence of a field in a block. Implemented and owned by the plugin: the host only borrows
/// identifiers and passes them back. What it returns by reference lives as long as the identifier.
class VESK_API IPrintIdentifier {
public:
    /// The field's path, such as "/Anmeldungssteuern/Erstellungsdatum".
    virtual const std::string& getName() const = 0;
    /// For each element of the path, its number from 1 among its equally named siblings; never empty.
    virtual const std::vector<std::int32_t>& getIndices() const = 0;
    /// The repeating top-level unit that the occurrence belongs to; -2 for none.
    virtual std::int32_t getUsb() const = 0;
    /// The delivery that the occurrence came with.
    virtual const std::string& getIndexLieferung() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

/// Walks the values of a block, ordered by path, usb and indices. Implemented by the plugin; whoever asked for it owns
/// it, and it must not outlive the block.
///
///     for (auto it = daten.createIterator(); it->hasNext(); it->next()) { ... }
class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    /// Whether the iterator stands on a value.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// The current occurrence, which lives as long as the block. Needs `hasNext()`.
    virtual const IPrintIdentifier* getIdentifier() const = 0;
    /// The current value. Needs `hasNext()`.
    virtual std::string getWert() const = 0;
};

}  // namespace vesk::plugin2::iface
