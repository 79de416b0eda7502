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
    /// Lets a block that is yet to be filled and added take its identifiers from those of the list's blocks, which
    /// spares `add` the swap of each key.
    void shareIdentifiersWith(QOVDaten& block) { block.shareIdentifiers(identifiers_); }

    std::size_t size() const { return blocks_.size(); }
    bool empty() const { return blocks_.empty(); }
    /// The block at a position from 0. Throws `std::out_of_range`.
    QOVDaten& at(std::size_t position) { return *blocks_.at(position); }
    const QOVDaten& at(std::size_t position) const { return *blocks_.at(position); }

    void dump() const override;

private:
    std::vector<std::unique_ptr<QOVDaten>> blocks_;
    /// Blocks mostly have the same fields, and an identifier takes more memory than its value.
    std::shared_ptr<IdentifierPool> identifiers_ = std::make_shared<IdentifierPool>();
};

}  // namespace vesk::qov2
