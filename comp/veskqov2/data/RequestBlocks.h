#pragma once

#include "comp/veskqov2/data/QOVNutzdatenListe.h"
#include "host/api/IDataProcessingRequest.h"

namespace vesk::qov2 {

/// The blocks that reading left in the request; null when it holds none or another plugin's.
QOVNutzdatenListe* findBlocks(iface::IDataProcessingRequest& request);

/// As `findBlocks`, but logs the inconsistent state before it answers null. A step then ends with
/// VESK_GLOBAL_ILLEGAL_STATE.
QOVNutzdatenListe* expectBlocks(iface::IDataProcessingRequest& request);

}  // namespace vesk::qov2
