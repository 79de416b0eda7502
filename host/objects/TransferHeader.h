#pragma once

#include <string>
#include <string_view>

#include "host/Namespaces.h"
#include "host/api/IProcessingParameters.h"

namespace vesk::host {

/// The producer id and the test marker of an envelope that is neither signed nor transmitted.
class TransferHeader final : public iface::ITransferDaten {
public:
    /// Reads no further than the header. What cannot be read is empty: judging the document is left to the plugin.
    explicit TransferHeader(std::string_view envelope);

    /// Whether there is a test marker other than the two that stand for a real return.
    bool isTestfall() const;

    std::string getHerstellerId() const override { return herstellerId_; }
    std::string getTestmerker() const override { return testmerker_; }
    std::string getDateinamensteil() const override { return {}; }
    std::string getUebermittlungszeitpunkt() const override { return {}; }
    std::string getHashcode() const override { return {}; }
    std::string getVersandart() const override { return {}; }
    bool istSigniert() const override { return false; }

private:
    std::string herstellerId_;
    std::string testmerker_;
};

}  // namespace vesk::host
