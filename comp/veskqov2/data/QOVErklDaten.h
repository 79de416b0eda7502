#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "comp/veskqov2/data/QOVDaten.h"
#include "comp/veskqov2/data/WerteMap.h"

namespace vesk::qov2 {

/// A field occurrence was given a second private Kennnummer.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The block of a tax return. Besides its values it has private Kennnummern, the sender's own labels for field
/// occurrences, and a Vorsatz that names sender and case.
///
/// The Vorsatz consists of ordinary values below "/Vorsatzdat/Vorsatzdaten", which its getters and setters reach
/// through `getWert` and `addWert`. The block has no path in the envelope.
class QOVErklDaten : public QOVDaten {
public:
    /// "name/first.last" from the field's name and its first and last index, and "@usb" behind it when there is one.
    std::string getPfad(const rt::IIdentifier* feld) const override;
    void dump() const override;

    std::string getUnterfallart() const { return getVorsatz("Unterfallart"); }
    void setUnterfallart(const std::string& wert) { setVorsatz("Unterfallart", wert); }
    std::string getOrdNrArt() const { return getVorsatz("OrdNrArt"); }
    void setOrdNrArt(const std::string& wert) { setVorsatz("OrdNrArt", wert); }
    std::string getVorgang() const { return getVorsatz("Vorgang"); }
    void setVorgang(const std::string& wert) { setVorsatz("Vorgang", wert); }
    virtual std::string getStNr() const { return getVorsatz("StNr"); }
    void setStNr(const std::string& wert) { setVorsatz("StNr", wert); }
    std::string getId() const { return getVorsatz("ID"); }
    void setId(const std::string& wert) { setVorsatz("ID", wert); }
    std::string getIdEhefrau() const { return getVorsatz("IDEhefrau"); }
    void setIdEhefrau(const std::string& wert) { setVorsatz("IDEhefrau", wert); }
    std::string getZeitraum() const { return getVorsatz("Zeitraum"); }
    void setZeitraum(const std::string& wert) { setVorsatz("Zeitraum", wert); }
    std::string getErstelldatum() const { return getVorsatz("Erstelldatum"); }
    void setErstelldatum(const std::string& wert) { setVorsatz("Erstelldatum", wert); }
    std::string getErstellzeit() const { return getVorsatz("Erstellzeit"); }
    void setErstellzeit(const std::string& wert) { setVorsatz("Erstellzeit", wert); }
    std::string getAbsName() const { return getVorsatz("AbsName"); }
    void setAbsName(const std::string& wert) { setVorsatz("AbsName", wert); }
    std::string getAbsStr() const { return getVorsatz("AbsStr"); }
    void setAbsStr(const std::string& wert) { setVorsatz("AbsStr", wert); }
    std::string getAbsPlz() const { return getVorsatz("AbsPlz"); }
    void setAbsPlz(const std::string& wert) { setVorsatz("AbsPlz", wert); }
    std::string getAbsOrt() const { return getVorsatz("AbsOrt"); }
    void setAbsOrt(const std::string& wert) { setVorsatz("AbsOrt", wert); }

    /// Empty when the occurrence has none.
    virtual std::string getPrivateKennnummer(const rt::IIdentifier& feld) const;
    /// Throws `PrivateKennnummerFehler` when the occurrence already has one, which then stays.
    void insertPrivateKennnummer(const rt::IIdentifier& feld, const std::string& kennnummer);

protected:
    std::string getVorsatz(std::string_view name) const;
    void setVorsatz(std::string_view name, const std::string& wert);

private:
    /// The path of the Vorsatz value with this name.
    virtual std::string getVorsatzPfad(std::string_view name) const;

    WerteMap privateKennnummern_;
};

}  // namespace vesk::qov2
