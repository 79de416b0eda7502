#pragma once

#include <memory>
#include <string_view>

struct pcre2_real_code_8;

namespace tolvarrules_54_0 {

/// A regular expression over UTF-8 that only ever matches a text as a whole. Any number of threads may match with
/// one pattern at once.
///
/// Compiling is slow: keep the result in a member or a function-local static, or use `getCachedPattern`.
class CompiledPattern {
public:
    /// Holds no pattern and matches nothing.
    CompiledPattern() = default;
    CompiledPattern(const CompiledPattern& other);
    CompiledPattern(CompiledPattern&&) noexcept = default;
    CompiledPattern& operator=(const CompiledPattern& other);
    CompiledPattern& operator=(CompiledPattern&&) noexcept = default;
    ~CompiledPattern() = default;

    /// Throws `std::runtime_error` when the text is not a valid PCRE2 pattern.
    static CompiledPattern compile(std::string_view pattern);

    /// Shorthand for `PatternMatcher::matches` when no group is needed.
    bool matches(std::string_view subject) const;

private:
    friend class PatternMatcher;

    struct CodeDeleter {
        void operator()(pcre2_real_code_8* code) const;
    };

    std::unique_ptr<pcre2_real_code_8, CodeDeleter> code_;
};

}  // namespace tolvarrules_54_0
