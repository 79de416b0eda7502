#pragma once

#include "comp/veskqov2/data/DataProcessingInfo.h"

namespace vesk::ustva {

/// How the host may process a VAT advance return. Lives as long as the library; any thread may read it.
const qov2::PropertyList& getProcessingProperties();

}  // namespace vesk::ustva
