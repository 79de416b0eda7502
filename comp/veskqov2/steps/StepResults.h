#pragma once

#include <cstddef>

#include "util/ResultCode.h"

namespace vesk::qov2 {

/// Whether further steps run after this code: only after success, errors found and hints found. Every other code is
/// a stopping code.
constexpr bool continueProcessing(int code) {
    return code == util::VESK_OK || code == util::VESK_GLOBAL_PRUEF_FEHLER || code == util::VESK_GLOBAL_HINWEISE;
}

/// The graver of two codes: errors outrank hints, a stopping code outranks both, and of two stopping codes the first
/// stays.
constexpr int combineResults(int accumulated, int next) {
    const bool hintsAfterErrors = accumulated == util::VESK_GLOBAL_PRUEF_FEHLER && next == util::VESK_GLOBAL_HINWEISE;
    return !continueProcessing(accumulated) || next == util::VESK_OK || hintsAfterErrors ? accumulated : next;
}

/// Calls `step(position)` for each position from `begin` to before `end`, up to the first stopping code, and combines
/// the codes.
template <typename Step>
int runUntilStopped(std::size_t begin, std::size_t end, const Step& step) {
    int accumulated = util::VESK_OK;
    for (std::size_t position = begin; position < end && continueProcessing(accumulated); ++position) {
        accumulated = combineResults(accumulated, step(position));
    }
    return accumulated;
}

}  // namespace vesk::qov2
