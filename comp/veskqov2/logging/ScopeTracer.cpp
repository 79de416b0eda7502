#include "comp/veskqov2/logging/ScopeTracer.h"

namespace vesk::qov2 {

ScopeTracer::ScopeTracer(LogLevel level, std::string_view name) : logger_(getLogger()), level_(level), name_(name) {
    logTo(logger_, level_, "{{ >>", name_, "<<");
}

ScopeTracer::~ScopeTracer() {
    try {
        logTo(logger_, level_, "}} >>", name_, "<<");
    } catch (...) {
        // The log itself has failed, so there is nowhere to report it.
    }
}

}  // namespace vesk::qov2
