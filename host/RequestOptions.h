#pragma once

#include <string>

namespace vesk::host {

/// What a caller wants done with an envelope.
struct RequestOptions {
    /// Whether the hint rules run beside the error rules.
    bool checkHints = true;
    /// Judges the envelope as one that is going to be transmitted. This host itself transmits nothing.
    bool send = false;
    /// Asks to leave the release-date rules out; with `send` that is granted to exempt producers only.
    bool skipReleaseDateCheck = false;
    /// Where the PDFs are to go, with "%t" for the ticket. Unless it is empty, a check first makes sure that they can
    /// be written.
    std::string pdfPattern = {};
};

}  // namespace vesk::host
