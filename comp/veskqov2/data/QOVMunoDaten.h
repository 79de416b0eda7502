#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "comp/veskqov2/data/WerteMap.h"
#include "runtime/interfaces/data/IMunoDaten.h"

namespace vesk::qov2 {

using QOVMunoDatenIterator = WerteIterator<rt::IMunoDatenIterator>;

/// The receipt references of one block, as a copyable value. Used by one thread at a time.
class QOVMunoDaten final : public rt::IMunoDaten {
public:
    std::string getWert(const rt::IIdentifier* feld) const override;
    void addWert(const rt::IIdentifier& feld, const std::string& referenzId) override;
    std::string getMunoId() const override { return munoId_; }
    void setMunoId(const std::string& munoId) override { munoId_ = munoId; }
    std::string getVerifikationsId() const override { return verifikationsId_; }
    void setVerifikationsId(const std::string& verifikationsId) override { verifikationsId_ = verifikationsId; }
    std::unique_ptr<rt::IMunoDatenIterator> createIterator() const override;

    /// Whether there is neither one of the two ids nor any ReferenzId.
    bool isEmpty() const { return munoId_.empty() && verifikationsId_.empty() && referenzIds_.empty(); }
    /// The number of ReferenzIds.
    std::size_t size() const { return referenzIds_.size(); }
    /// Removes the ReferenzIds; the two ids stay.
    void clear() { referenzIds_.clear(); }

private:
    std::string munoId_;
    std::string verifikationsId_;
    WerteMap referenzIds_;
};

}  // namespace vesk::qov2
