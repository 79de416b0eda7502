#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "comp/veskqov2/data/QOVDaten.h"
#include "host/api/INutzdaten.h"

namespace vesk::qov2 {

/// Owns the blocks of one request, in the order of the envelope. Used by one thread at a time.
class QOVNutzdatenListe final : public iface::INutzdaten {
public:
    /// Appends a block, which must not be null. Iterators that it has handed out become invalid.
    void add(std::unique_ptr<QOVDaten> block);

    std::size_t size() const { return blocks_.size(); }
    bool empty() const { return blocks_.empty(); }
    /// The block at a position from 0. Throws `std::out_of_range`.
    QOVDaten& at(std::size_t position) { return *blocks_.at(position); }
    const QOVDaten& at(std::size_t position) const { return *blocks_.at(position); }

    void dump() const override;

private:
    std::vector<std::unique_ptr<QOVDaten>> blocks_;
    /// Blocks mostly have the same fields, and an identifier takes more memory than its value.
    IdentifierPool identifiers_;
};

}  // namespace vesk::qov2
