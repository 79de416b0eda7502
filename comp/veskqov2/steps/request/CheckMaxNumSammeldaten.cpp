#include "comp/veskqov2/steps/request/CheckMaxNumSammeldaten.h"

#include "comp/veskqov2/data/RequestBlocks.h"
#include "comp/veskqov2/logging/Log.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {

int CheckMaxNumSammeldaten::run(iface::IDataProcessingRequest& request, const StepContext& /*context*/,
                                iface::IResultCollector& /*results*/) {
    const QOVNutzdatenListe* blocks = expectBlocks(request);
    if (blocks == nullptr) {
        return util::VESK_GLOBAL_ILLEGAL_STATE;
    }
    if (blocks->empty()) {
        logError("Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    if (blocks->size() <= maxBlocks_) {
        return util::VESK_OK;
    }
    return maxBlocks_ == 1 ? util::VESK_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE
                           : util::VESK_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE;
}

}  // namespace vesk::qov2
