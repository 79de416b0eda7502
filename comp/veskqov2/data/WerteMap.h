#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <memory_resource>
#include <set>
#include <string>
#include <utility>

#include "comp/veskqov2/data/FollowerChain.h"
#include "comp/veskqov2/data/QOVIdentifier.h"

namespace vesk::qov2 {

/// One text per field occurrence. The nodes come from the memory resource that the map is made with, by default the
/// heap.
using WerteMap = std::pmr::map<QOVIdentifier, std::string, IdentifierOrder>;

/// A `WerteMap` whose nodes come from memory of its own, which is given back in a few pieces when it goes: a request
/// holds many blocks of many values, and freeing each node apart costs more than making it. A copy is deep and has
/// memory of its own; so has the target of a move, which copies. Memory of nodes that are erased is only given back
/// with the whole.
class ArenaWerteMap {
public:
    ArenaWerteMap() = default;
    ArenaWerteMap(const ArenaWerteMap& other) : werte_(other.werte_, &arena_) {}
    /// Reuses the nodes held now.
    ArenaWerteMap& operator=(const ArenaWerteMap& other) {
        werte_ = other.werte_;
        return *this;
    }
    ~ArenaWerteMap() = default;

    WerteMap& get() { return werte_; }
    const WerteMap& get() const { return werte_; }

private:
    /// Enough for the values of a typical block; the arena takes more from the heap as needed.
    static constexpr std::size_t kFirstChunkBytes = 2048;

    std::pmr::monotonic_buffer_resource arena_{kFirstChunkBytes};
    WerteMap werte_{&arena_};
};

/// Identifiers that several maps use as keys, so that each is held in memory once. Not locked: one thread at a time.
class IdentifierPool {
public:
    /// The identifier of the pool that equals `feld`; the pool gains it when it has none. Throws
    /// `std::invalid_argument` for an identifier without any index.
    const QOVIdentifier& intern(const rt::IIdentifier& feld);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        QOVIdentifier identifier;
        /// See `FollowerChain`.
        mutable const Entry* follower = nullptr;
    };
    /// Orders entries as their identifiers, so that an entry is searched by a bare identifier.
    struct EntryOrder {
        using is_transparent = void;
        static const rt::IIdentifier& key(const Entry& entry) { return entry.identifier; }
        static const rt::IIdentifier& key(const rt::IIdentifier& identifier) { return identifier; }
        template <typename Left, typename Right>
        bool operator()(const Left& left, const Right& right) const {
            return IdentifierOrder()(key(left), key(right));
        }
    };

    std::set<Entry, EntryOrder> entries_;
    FollowerChain<const Entry> chain_;
};

/// A map's hold on the pool that it takes new keys from. A copy holds none: the pool is not locked, and a copied map
/// may be used apart from the others.
class IdentifierPoolLink {
public:
    IdentifierPoolLink() = default;
    IdentifierPoolLink(const IdentifierPoolLink& /*other*/) {}
    IdentifierPoolLink& operator=(const IdentifierPoolLink& /*other*/) {
        pool_.reset();
        return *this;
    }
    ~IdentifierPoolLink() = default;

    void set(std::shared_ptr<IdentifierPool> pool) { pool_ = std::move(pool); }
    /// Null when there is none.
    IdentifierPool* get() const { return pool_.get(); }

private:
    std::shared_ptr<IdentifierPool> pool_;
};

/// Swaps each key for the equal one of `pool`, which gains those that it lacks. Invalidates the iterators of `werte`.
void shareKeys(WerteMap& werte, IdentifierPool& pool);

// The next three throw `std::invalid_argument` for an identifier without any index. A new key of `werte` comes from
// `pool` when there is one.

/// The text of an occurrence; null when there is none.
const std::string* lookUpWert(const WerteMap& werte, const rt::IIdentifier& feld);

/// Stores or replaces the text of an occurrence.
void assignWert(WerteMap& werte, const rt::IIdentifier& feld, std::string wert, IdentifierPool* pool);

/// Stores the text of an occurrence that has none; true when it did.
bool insertWert(WerteMap& werte, const rt::IIdentifier& feld, std::string wert, IdentifierPool* pool);

/// Walks a `WerteMap`, which must outlive it and stay unchanged meanwhile. All `Interfaces` share the one position.
template <typename... Interfaces>
class WerteIterator final : public Interfaces... {
public:
    WerteIterator(WerteMap::const_iterator position, WerteMap::const_iterator end) : position_(position), end_(end) {}
    explicit WerteIterator(const WerteMap& werte) : WerteIterator(werte.begin(), werte.end()) {}

    bool hasNext() const override { return position_ != end_; }
    void next() override { ++position_; }
    const QOVIdentifier* getIdentifier() const override { return &position_->first; }
    std::string getWert() const override { return position_->second; }

private:
    WerteMap::const_iterator position_;
    WerteMap::const_iterator end_;
};

}  // namespace vesk::qov2
