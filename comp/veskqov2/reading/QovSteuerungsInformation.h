#pragma once

#include <string>

#include "comp/veskqov2/Namespaces.h"
#include "runtime/interfaces/data/ISteuerungsInformation.h"

namespace vesk::qov2 {

/// Keeps what the reader finds out about one payload besides its values.
class QovSteuerungsInformation final : public rt::ISteuerungsInformation {
public:
    std::string getArt() const override { return art_; }
    std::string getVersion() const override { return version_; }
    void setArt(const std::string& art) override { art_ = art; }
    void setVersion(const std::string& version) override { version_ = version; }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion_; }
    void setAnhaengeVersion(const std::string& version) override { anhaengeVersion_ = version; }

private:
    std::string art_;
    std::string version_;
    std::string anhaengeVersion_;
};

}  // namespace vesk::qov2
