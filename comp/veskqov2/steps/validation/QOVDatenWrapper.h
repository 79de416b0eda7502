#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/veskqov2/data/QOVErklDaten.h"
#include "runtime/interfaces/meta/MetaKeys.h"

namespace vesk::qov2 {

/// A read-only view of a block in which every container has the value "x". The block and the model must outlive it.
///
/// It copies nothing: the virtual getters answer for the block, and the other getters of `Block` answer empty.
template <typename Block>
class BlockWrapper : public Block {
public:
    BlockWrapper(const Block& block, const rt::IMetaDatenartVZApp& meta) : block_(block), meta_(meta) {}

    std::string getWert(const rt::IIdentifier* feld) const override {
        const bool isContainer = feld != nullptr && rt::findMetaContainer(meta_, feld->getName()) != nullptr;
        return isContainer ? "x" : block_.getWert(feld);
    }
    std::string getPfad(const rt::IIdentifier* feld) const override { return block_.getPfad(feld); }
    std::unique_ptr<rt::IDatenIterator> createIterator() const override { return block_.createIterator(); }
    void addWert(const rt::IIdentifier& /*feld*/, std::string /*wert*/) override {
        throw std::runtime_error("Die Methode 'addWert()' wird vom QOVDatenWrapper nicht unterstuetzt");
    }

    std::unique_ptr<iface::IPrintDatenIterator> createPrintIterator() const override {
        return block_.createPrintIterator();
    }
    void dump() const override { block_.dump(); }
    const std::vector<std::string>& getZusatzInfos() const override { return block_.getZusatzInfos(); }
    const std::string& getNutzdatenTicket() const override { return block_.getNutzdatenTicket(); }

protected:
    const Block& getBlock() const { return block_; }

private:
    const Block& block_;
    const rt::IMetaDatenartVZApp& meta_;
};

using QOVDatenWrapper = BlockWrapper<QOVDaten>;

/// The same view of a tax return, whose private Kennnummern stay within reach.
class QOVErklDatenWrapper final : public BlockWrapper<QOVErklDaten> {
public:
    using BlockWrapper::BlockWrapper;

    std::string getPrivateKennnummer(const rt::IIdentifier& feld) const override {
        return getBlock().getPrivateKennnummer(feld);
    }
};

}  // namespace vesk::qov2
