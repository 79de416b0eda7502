/*
 * Fits a tax return's block to payload XML by replacing the paths. The inherited getVorsatz calls
 * the getVorsatzPfad given here, so getStNr reads below "/Vorsatz".
 */
#include "comp/veskqov2/data/QOVEErklDaten.h"

#include "comp/veskqov2/logging/Log.h"

namespace vesk::qov2 {

std::string QOVEErklDaten::getPfad(const rt::IIdentifier* feld) const {
    return feld != nullptr ? getIndexedPath(*feld) : std::string();
}

void QOVEErklDaten::dump() const {
    logInfo("QOVEErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
    QOVDaten::dump();  // NOLINT(bugprone-parent-virtual-call): the line above replaces that of the direct base.
}

std::string QOVEErklDaten::getStNr() const {
    // Any OrdNrArt other than "S", even an empty one, selects the Ordnungsbegriff.
    return getVorsatz(getOrdNrArt() == "S" ? "StNr" : "Ordnungsbegriff");
}

std::string QOVEErklDaten::getVorsatzPfad(std::string_view name) const {
    return std::string("/Vorsatz/").append(name);
}

}  // namespace vesk::qov2
