#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

#include "comp/veskqov2/Namespaces.h"
#include "comp/veskqov2/data/FollowerChain.h"
#include "runtime/values/StringMap.h"

namespace vesk::qov2 {

/// Remembers what a step found out about each field name from the meta model, which never changes.
///
/// Blocks mostly list their fields in the same order, so a name is first compared with the one that followed the
/// previous name the last time (see `FollowerChain`), and only hashed and sought when it is another. For one thread.
template <typename Verdict>
class NameVerdicts {
public:
    /// Calls `judge(name)` only for a name that it has not met before. What that throws passes on, and nothing is
    /// remembered of the name.
    template <typename Judge>
    Verdict get(const std::string& name, const Judge& judge) {
        const auto isName = [&name](const Entry& entry) { return entry.name == name; };
        return chain_.next(isName, [&]() -> const Entry& { return findOrJudge(name, judge); }).verdict;
    }

private:
    struct Entry {
        std::string name;
        Verdict verdict;
        /// See `FollowerChain`.
        mutable const Entry* follower = nullptr;
    };
    /// Hashes and compares entries by their names, so that an entry is sought by a bare name.
    struct ByName {
        using is_transparent = void;
        static std::string_view key(const Entry& entry) { return entry.name; }
        static std::string_view key(std::string_view name) { return name; }
        template <typename Item>
        std::size_t operator()(const Item& item) const {
            return rt::StringHash()(key(item));
        }
        template <typename Left, typename Right>
        bool operator()(const Left& left, const Right& right) const {
            return key(left) == key(right);
        }
    };

    template <typename Judge>
    const Entry& findOrJudge(const std::string& name, const Judge& judge) {
        if (const auto known = verdicts_.find(name); known != verdicts_.end()) {
            return *known;
        }
        return *verdicts_.insert(Entry{.name = name, .verdict = judge(name)}).first;
    }

    std::unordered_set<Entry, ByName, ByName> verdicts_;
    FollowerChain<const Entry> chain_;
};

}  // namespace vesk::qov2
