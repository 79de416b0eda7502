#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/values/CompiledPattern.h"

struct pcre2_real_match_data_8;

namespace tolvarrules_54_0 {

/// One run of a pattern over a subject text, with access to the capture groups. For one thread only.
class PatternMatcher {
public:
    /// The pattern and the subject's bytes must outlive the matcher.
    PatternMatcher(const CompiledPattern& pattern, std::string_view subject);
    PatternMatcher(CompiledPattern&& pattern, std::string_view subject) = delete;

    /// Whether the pattern covers the whole subject. A subject that is not valid UTF-8 does not match, nor does one
    /// that makes the pattern backtrack for more than a few milliseconds.
    bool matches();

    /// The text of a capture group, 0 being the whole match. Empty when there is no such group, when it took no
    /// part in the match, or when nothing has matched.
    std::string group(std::size_t number) const;

    /// The number of the pattern's capture groups plus one.
    std::size_t groupCount() const;

private:
    struct MatchDataDeleter {
        void operator()(pcre2_real_match_data_8* data) const;
    };

    std::string_view subject_;
    const CompiledPattern& pattern_;
    std::unique_ptr<pcre2_real_match_data_8, MatchDataDeleter> matchData_;
    bool matched_ = false;
};

}  // namespace tolvarrules_54_0
