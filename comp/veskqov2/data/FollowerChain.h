#pragma once

namespace vesk::qov2 {

/// Finds entries that are asked for mostly in the same sequence as the time before, as the blocks of a request bring
/// their fields: each entry remembers the one asked for right after it the last time, and checking that one is
/// cheaper than a search. For one thread.
///
/// `Entry` has a member `follower`, a pointer to an `Entry` that starts as null; it is mutable where the entries are
/// const. The entries must stay where they are while the chain lives; a copy of their container has entries of its
/// own, so the chain is not copied.
template <typename Entry>
class FollowerChain {
public:
    FollowerChain() = default;
    FollowerChain(const FollowerChain&) = delete;
    FollowerChain& operator=(const FollowerChain&) = delete;
    ~FollowerChain() = default;

    /// The follower of the entry found last, if `isWanted` accepts it, and else the entry that `find()` gives. What
    /// `find` throws passes on, and the chain stays as it was.
    template <typename IsWanted, typename Find>
    Entry& next(const IsWanted& isWanted, const Find& find) {
        Entry* expected = previous_ != nullptr ? previous_->follower : nullptr;
        Entry& entry = expected != nullptr && isWanted(*expected) ? *expected : find();
        if (previous_ != nullptr) {
            previous_->follower = &entry;
        }
        previous_ = &entry;
        return entry;
    }

private:
    /// The entry found last; null before the first.
    Entry* previous_ = nullptr;
};

}  // namespace vesk::qov2
