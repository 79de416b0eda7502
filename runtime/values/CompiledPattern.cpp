/*
 * Manages compiled PCRE2 patterns: compile() builds one, copies duplicate the compiled code, and
 * each match runs through a new PatternMatcher.
 */
#include "runtime/values/CompiledPattern.h"

#include <new>
#include <stdexcept>
#include <string>

#include <pcre2.h>

#include "runtime/values/PatternMatcher.h"

namespace tolvarrules_54_0 {

void CompiledPattern::CodeDeleter::operator()(pcre2_code* code) const {
    pcre2_code_free(code);
}

CompiledPattern::CompiledPattern(const CompiledPattern& other) : code_(pcre2_code_copy(other.code_.get())) {
    // A null copy of an existing pattern means that memory ran out; copying an empty object stays
    // valid.
    if (other.code_ && !code_) {
        throw std::bad_alloc();
    }
}

// Copies first and then moves, so a failed copy leaves the target unchanged.
CompiledPattern& CompiledPattern::operator=(const CompiledPattern& other) {
    *this = CompiledPattern(other);
    return *this;
}

CompiledPattern CompiledPattern::compile(std::string_view pattern) {
    // The view need not end in a zero byte, which PCRE2_ZERO_TERMINATED requires.
    const std::string text(pattern);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    CompiledPattern result;
    result.code_.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.c_str()), PCRE2_ZERO_TERMINATED,
                                     PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &error, &errorOffset, nullptr));
    if (!result.code_) {
        throw std::runtime_error("Pattern " + text + " nicht valide");
    }
    return result;
}

bool CompiledPattern::matches(std::string_view subject) const {
    return PatternMatcher(*this, subject).matches();
}

}  // namespace tolvarrules_54_0
