#pragma once

#include <string>
#include <utility>

#include "runtime/interfaces/data/IDaten.h"
#include "runtime/interfaces/data/IDefdatenSteuernummer.h"
#include "runtime/interfaces/data/IErgebnis.h"

namespace tolvarrules_54_0 {

class Darstellung;
class ValidationLogger;

/// One value to be checked formally, and all that its check needs. Owns nothing but the value.
class FeldValidierungsKontext {
public:
    FeldValidierungsKontext(std::string wert, const IIdentifier& identifier, IErgebnis& ergebnis,
                            bool meldungUnterdrueckt, const Darstellung& darstellung,
                            const IDefdatenSteuernummer* defdaten, ValidationLogger& logger, const IDaten& daten)
        : wert_(std::move(wert)),
          identifier_(identifier),
          ergebnis_(ergebnis),
          meldungUnterdrueckt_(meldungUnterdrueckt),
          darstellung_(darstellung),
          defdaten_(defdaten),
          logger_(logger),
          daten_(daten) {}

    const std::string& getFeldWert() const { return wert_; }
    const IIdentifier& getIdentifier() const { return identifier_; }
    IErgebnis& getErgebnis() const { return ergebnis_; }
    /// When true, a formal error shows only in the result of the check and is not added to the findings.
    bool isMeldungUnterdrueckt() const { return meldungUnterdrueckt_; }
    const Darstellung& getDarstellung() const { return darstellung_; }
    /// May be null.
    const IDefdatenSteuernummer* getDefdatenSteuernummer() const { return defdaten_; }
    ValidationLogger& getLogger() const { return logger_; }
    /// Asked only for the location of the field in messages.
    const IDaten& getDaten() const { return daten_; }

private:
    std::string wert_;
    const IIdentifier& identifier_;
    IErgebnis& ergebnis_;
    bool meldungUnterdrueckt_;
    const Darstellung& darstellung_;
    const IDefdatenSteuernummer* defdaten_;
    ValidationLogger& logger_;
    const IDaten& daten_;
};

}  // namespace tolvarrules_54_0
