/*
 * Adds the Vorsatz and the private numbers to a block. Vorsatz values lie in the same map as the
 * payload's fields, under a path that getVorsatzPfad builds, so a derived class moves reading and
 * writing together by overriding that one method. Private numbers have a map of their own.
 */
#include "comp/veskqov2/data/QOVErklDaten.h"

#include <cstdint>

#include "comp/veskqov2/logging/Log.h"

namespace vesk::qov2 {

std::string QOVErklDaten::getPfad(const rt::IIdentifier* feld) const {
    if (feld == nullptr) {
        return {};
    }
    requireIndices(*feld);
    const rt::Indices& indices = feld->getIndices();
    // Only the outer two indices appear: {2, 1, 5} gives the name followed by "/2.5", and a Usb
    // adds "@" and its text.
    std::string pfad =
        getFeldName(*feld) + '/' + std::to_string(indices.front()) + '.' + std::to_string(indices.back());
    if (const std::int32_t usb = feld->getUsb(); usb != rt::kNoUsb) {
        pfad += '@';
        pfad += getUsbText(usb);
    }
    return pfad;
}

void QOVErklDaten::dump() const {
    logInfo("QOVErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    QOVDaten::dump();
}

std::string QOVErklDaten::getPrivateKennnummer(const rt::IIdentifier& feld) const {
    const std::string* kennnummer = lookUpWert(privateKennnummern_, feld);
    return kennnummer != nullptr ? *kennnummer : std::string();
}

void QOVErklDaten::insertPrivateKennnummer(const rt::IIdentifier& feld, const std::string& kennnummer) {
    // try_emplace keeps the number stored first, so a second one for the same occurrence throws
    // and changes nothing.
    if (!privateKennnummern_.try_emplace(QOVIdentifier(feld), kennnummer).second) {
        throw PrivateKennnummerFehler("Unter " + feld.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

std::string QOVErklDaten::getVorsatz(std::string_view name) const {
    // The indices must match those in setVorsatz, or the value is not found and the result is
    // empty.
    const QOVIdentifier feld(getVorsatzPfad(name), {1, 1});
    return getWert(&feld);
}

void QOVErklDaten::setVorsatz(std::string_view name, const std::string& wert) {
    addWert(QOVIdentifier(getVorsatzPfad(name), {1, 1}), wert);
}

std::string QOVErklDaten::getVorsatzPfad(std::string_view name) const {
    // Three names begin with a small letter in this form of the Vorsatz.
    if (name == "Unterfallart") {
        name = "unterfallart";
    } else if (name == "OrdNrArt") {
        name = "ordNrArt";
    } else if (name == "Vorgang") {
        name = "vorgang";
    }
    // Other names are appended as given: "StNr" becomes "/Vorsatzdat/Vorsatzdaten/StNr".
    return std::string("/Vorsatzdat/Vorsatzdaten/").append(name);
}

}  // namespace vesk::qov2
