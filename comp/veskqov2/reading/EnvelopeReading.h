#pragma once

#include "comp/veskqov2/reading/PayloadReading.h"
#include "host/api/IDataProcessingRequest.h"

namespace vesk::qov2 {

/// Reads every "Nutzdatenblock" of the request's envelope, its header itself and its payload with `reader`, and hands
/// the request the blocks as a `QOVNutzdatenListe`. The envelope must be UTF-8; it is not validated against a schema,
/// and its transfer header is not looked at. Xerces must be initialised.
///
/// The first failure ends the reading with the reason in the log, and the request receives no blocks:
///  - VESK_IO_DATENTEILNOTFOUND without "/Tolvar/DatenTeil";
///  - VESK_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE for a block with several payloads;
///  - VESK_IO_PARSE_FEHLER for malformed XML, no block at all or a block without payload;
///  - VESK_IO_FEHLER when `reader` is null;
///  - whatever `readXml` answers or throws.
int readNutzdaten(iface::IHostContext* hostContext, iface::IDataProcessingRequest& request,
                  const rt::IXMLReader* reader, BlockKind kind);

}  // namespace vesk::qov2
