#pragma once

namespace vesk::plugin2::iface {

enum class ProgressPhase : int { Reading = 10, Processing = 30 };

/// Follows one pass over the blocks of a request. Owned by the plugin that asked for it and used by one thread.
class IProgress {
public:
    virtual ~IProgress() = default;

    /// Called before each block with its position from 0, and with `current == total` at the end of the pass.
    /// A pass that fails may omit the last call.
    virtual void report(ProgressPhase phase, int current, int total) = 0;
};

}  // namespace vesk::plugin2::iface
