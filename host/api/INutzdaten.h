#pragma once

#include <string>

#include "host/api/Visibility.h"

namespace vesk::plugin2::iface {

/// One block of an envelope. Implemented by the plugin and owned by its `INutzdaten`.
class VESK_API INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    virtual const std::string& getNutzdatenTicket() const = 0;
};

/// The blocks of one request, in the plugin's own form. The plugin makes the object while reading; the request owns
/// it and hands it back for processing and printing. Used by one thread at a time.
class VESK_API INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Writes the number of blocks and the names of their fields, but no values, to the host's log.
    virtual void dump() const = 0;
};

}  // namespace vesk::plugin2::iface
