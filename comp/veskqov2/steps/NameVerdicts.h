#pragma once

#include <string>
#include <utility>

#include "comp/veskqov2/Namespaces.h"
#include "runtime/values/StringMap.h"

namespace vesk::qov2 {

/// Remembers what a step found out about each field name from the meta model, which never changes.
///
/// Blocks mostly list their fields in the same order. A name is therefore first compared with the one that followed
/// the previous name the last time, and only hashed and sought when it is another. For one thread.
template <typename Verdict>
class NameVerdicts {
public:
    /// Calls `judge(name)` only for a name that it has not met before. What that throws passes on, and nothing is
    /// remembered of the name.
    template <typename Judge>
    Verdict get(const std::string& name, const Judge& judge) {
        Entry* expected = previous_ != nullptr ? previous_->second.successor : nullptr;
        Entry& entry = expected != nullptr && expected->first == name ? *expected : findOrJudge(name, judge);
        if (previous_ != nullptr) {
            previous_->second.successor = &entry;
        }
        previous_ = &entry;
        return entry.second.verdict;
    }

private:
    struct Judged;
    /// An entry of `verdicts_`; it stays where it is while others are added.
    using Entry = std::pair<const std::string, Judged>;
    struct Judged {
        Verdict verdict;
        /// The name met after this one the last time; null before.
        Entry* successor = nullptr;
    };

    template <typename Judge>
    Entry& findOrJudge(const std::string& name, const Judge& judge) {
        if (const auto known = verdicts_.find(name); known != verdicts_.end()) {
            return *known;
        }
        return *verdicts_.emplace(name, Judged{.verdict = judge(name)}).first;
    }

    rt::StringMap<Judged> verdicts_;
    /// The name met last; null before the first.
    Entry* previous_ = nullptr;
};

}  // namespace vesk::qov2
