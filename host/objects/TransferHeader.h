#pragma once

#include <string>
#include <string_view>

#include "host/Namespaces.h"
#include "host/RequestOptions.h"
#include "host/api/IProcessingParameters.h"

namespace vesk::host {

/// The producer id and the test marker of an envelope, with what the caller knows of its transmission.
class TransferHeader final : public iface::ITransferDaten {
public:
    /// Reads no further than the header. What cannot be read is empty: judging the document is left to the plugin.
    TransferHeader(std::string_view envelope, Transmission transmission);

    /// Whether there is a test marker other than the two that stand for a real return.
    bool isTestfall() const;

    std::string getHerstellerId() const override { return herstellerId_; }
    std::string getTestmerker() const override { return testmerker_; }
    std::string getDateinamensteil() const override { return {}; }
    std::string getUebermittlungszeitpunkt() const override { return transmission_.zeitpunkt; }
    std::string getHashcode() const override { return transmission_.hashcode; }
    std::string getVersandart() const override { return {}; }
    bool istSigniert() const override { return transmission_.signiert; }

private:
    Transmission transmission_;
    std::string herstellerId_;
    std::string testmerker_;
};

}  // namespace vesk::host
