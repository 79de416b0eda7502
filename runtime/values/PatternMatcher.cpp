#include "runtime/values/PatternMatcher.h"

#include <cstdint>
#include <new>

#include <pcre2.h>

namespace tolvarrules_54_0 {
namespace {

// Far more steps than a genuine value needs, yet a hostile one costs only milliseconds.
constexpr std::uint32_t kMatchLimit = 100'000;

using MatchContext = std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)>;

MatchContext createMatchContext() {
    MatchContext context(pcre2_match_context_create(nullptr), &pcre2_match_context_free);
    if (!context) {
        throw std::bad_alloc();
    }
    pcre2_set_match_limit(context.get(), kMatchLimit);
    return context;
}

// PCRE2 only reads a context while matching, so all threads share one.
pcre2_match_context* matchContext() {
    static const MatchContext context = createMatchContext();
    return context.get();
}

}  // namespace

void PatternMatcher::MatchDataDeleter::operator()(pcre2_match_data* data) const {
    pcre2_match_data_free(data);
}

PatternMatcher::PatternMatcher(const CompiledPattern& pattern, std::string_view subject)
    : subject_(subject),
      pattern_(pattern),
      matchData_(pattern.code_ ? pcre2_match_data_create_from_pattern(pattern.code_.get(), nullptr)
                               : pcre2_match_data_create(1, nullptr)) {
    if (!matchData_) {
        throw std::bad_alloc();
    }
}

bool PatternMatcher::matches() {
    const int result = pcre2_match(pattern_.code_.get(), reinterpret_cast<PCRE2_SPTR>(subject_.data()), subject_.size(),
                                   0, 0, matchData_.get(), matchContext());
    const PCRE2_SIZE* span = pcre2_get_ovector_pointer(matchData_.get());
    // The anchors alone are not enough: \K moves the start of a match.
    matched_ = result > 0 && span[0] == 0 && span[1] == subject_.size();
    return matched_;
}

std::string PatternMatcher::group(std::size_t number) const {
    if (!matched_ || number >= groupCount()) {
        return {};
    }
    const PCRE2_SIZE* span = pcre2_get_ovector_pointer(matchData_.get()) + 2 * number;
    return span[0] == PCRE2_UNSET ? std::string() : std::string(subject_.substr(span[0], span[1] - span[0]));
}

std::size_t PatternMatcher::groupCount() const {
    return pcre2_get_ovector_count(matchData_.get());
}

}  // namespace tolvarrules_54_0
