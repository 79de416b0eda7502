#pragma once

#include <optional>
#include <string>

namespace vesk::host {

/// What a print says about the transmission of an envelope. This host transmits nothing, so only the caller can know.
struct Transmission {
    bool signiert = false;
    /// YYYYMMDDhhmmss; may be empty, like the other texts.
    std::string zeitpunkt = {};
    std::string hashcode = {};
};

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
    /// With it a print is live, the record of that transmission; without it, a preview.
    std::optional<Transmission> transmission = {};
    /// For the foot of each page.
    std::string fusstext = {};
};

}  // namespace vesk::host
