#include "runtime/values/PatternCache.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace tolvarrules_54_0 {
namespace {

/// Entries are only ever added, so a reference to one stays valid outside the lock.
class PatternCache {
public:
    const CompiledPattern& get(std::string_view pattern) {
        const std::lock_guard lock(mutex_);
        auto entry = patterns_.find(pattern);
        if (entry == patterns_.end()) {
            entry = patterns_.emplace(pattern, CompiledPattern::compile(pattern)).first;
        }
        return entry->second;
    }

private:
    std::mutex mutex_;
    std::map<std::string, CompiledPattern, std::less<>> patterns_;
};

}  // namespace

const CompiledPattern& getCachedPattern(std::string_view pattern) {
    static PatternCache cache;
    return cache.get(pattern);
}

}  // namespace tolvarrules_54_0
