#pragma once

#include <cstddef>
#include <memory>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/IHostContext.h"
#include "host/api/IProgress.h"

namespace vesk::qov2 {

/// Tells the host how far one pass over the blocks has come. Owns a new progress object of the host; does nothing
/// when the host offers none.
class ProgressReporter {
public:
    ProgressReporter(iface::IHostContext* hostContext, iface::ProgressPhase phase, std::size_t blockCount);

    /// The block at this position from 0 is next.
    void reportBlock(std::size_t position);
    /// The pass is over.
    void reportEnd() { reportBlock(blockCount_); }

private:
    std::unique_ptr<iface::IProgress> progress_;
    iface::ProgressPhase phase_;
    std::size_t blockCount_;
};

}  // namespace vesk::qov2
