#pragma once

#include <cstddef>
#include <string_view>

#include "comp/veskqov2/data/QOVDaten.h"
#include "host/api/IHostContext.h"
#include "runtime/interfaces/data/IXMLReader.h"

namespace vesk::qov2 {

/// What the blocks of a data kind are read as.
enum class BlockKind {
    /// A `QOVDaten`. The payload's receipt references and private Kennnummern are dropped.
    Plain,
    /// A `QOVEErklDaten`, which keeps both.
    TaxReturn,
};

/// Reads the content of one element "Nutzdaten" into `block`: the values, the versions and the kind. `blockNumber`
/// counts from 1 and is only logged.
///
/// Answers VESK_IO_PARSE_FEHLER for a payload that is malformed or has formal faults, and VESK_GLOBAL_UNKNOWN for any
/// other `std::runtime_error`, which an empty payload causes. The reason is then in the log, and the block keeps what
/// was read. Other exceptions pass.
int readXml(iface::IHostContext* hostContext, std::string_view payload, std::size_t blockNumber,
            const rt::IXMLReader& reader, QOVDaten& block, BlockKind kind);

}  // namespace vesk::qov2
