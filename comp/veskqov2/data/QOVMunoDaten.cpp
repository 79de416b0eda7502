#include "comp/veskqov2/data/QOVMunoDaten.h"

namespace vesk::qov2 {

std::string QOVMunoDaten::getWert(const rt::IIdentifier* feld) const {
    const std::string* referenzId = feld != nullptr ? lookUpWert(referenzIds_, *feld) : nullptr;
    return referenzId != nullptr ? *referenzId : std::string();
}

void QOVMunoDaten::addWert(const rt::IIdentifier& feld, const std::string& referenzId) {
    assignWert(referenzIds_, feld, referenzId, nullptr);
}

std::unique_ptr<rt::IMunoDatenIterator> QOVMunoDaten::createIterator() const {
    return std::make_unique<QOVMunoDatenIterator>(referenzIds_);
}

}  // namespace vesk::qov2
