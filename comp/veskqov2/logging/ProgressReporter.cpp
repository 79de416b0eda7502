#include "comp/veskqov2/logging/ProgressReporter.h"

#include "host/api/Factories.h"

namespace vesk::qov2 {

ProgressReporter::ProgressReporter(iface::IHostContext* hostContext, iface::ProgressPhase phase, std::size_t blockCount)
    : phase_(phase), blockCount_(blockCount) {
    if (const iface::ProgressFactory factory = iface::getProgressFactory()) {
        progress_ = factory(hostContext);
    }
}

void ProgressReporter::reportBlock(std::size_t position) {
    if (progress_) {
        progress_->report(phase_, static_cast<int>(position), static_cast<int>(blockCount_));
    }
}

}  // namespace vesk::qov2
