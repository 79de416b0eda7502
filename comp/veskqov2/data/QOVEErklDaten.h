#pragma once

#include <string>
#include <string_view>

#include "comp/veskqov2/data/QOVErklDaten.h"

namespace vesk::qov2 {

/// The block of a tax return that was read from payload XML. Its Vorsatz lies below "/Vorsatz".
class QOVEErklDaten : public QOVErklDaten {
public:
    /// The path with an index behind each element, from the payload's root on.
    std::string getPfad(const rt::IIdentifier* feld) const override;
    void dump() const override;

    /// What the case is filed under: the tax number when the OrdNrArt is "S", otherwise the Ordnungsbegriff.
    std::string getStNr() const override;

private:
    std::string getVorsatzPfad(std::string_view name) const override;
};

}  // namespace vesk::qov2
