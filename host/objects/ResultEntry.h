#pragma once

#include <string>

#include "host/Namespaces.h"
#include "host/api/IResultCollector.h"

namespace vesk::host {

/// Gathers the values of one finding.
class ResultEntry final : public iface::IResultEntry {
public:
    const iface::ResultValues& getValues() const { return values_; }

    void setNutzdatenTicket(const std::string& ticket) override { values_.nutzdatenTicket = ticket; }
    void setFeldPfad(const std::string& pfad) override { values_.feldPfad = pfad; }
    void setLastIndex(const std::string& index) override { values_.lastIndex = index; }
    void setFirstIndex(const std::string& index) override { values_.firstIndex = index; }
    void setVordruckZeilennummer(const std::string& zeilennummer) override {
        values_.vordruckZeilennummer = zeilennummer;
    }
    void setIndexfelder(const iface::Indexfelder& indexfelder) override { values_.indexfelder = indexfelder; }
    void setUsb(const std::string& usb) override { values_.usb = usb; }
    void setPrivateKennnummer(const std::string& kennnummer) override { values_.privateKennnummer = kennnummer; }
    void setRegelName(const std::string& name) override { values_.regelName = name; }
    void setId(const std::string& id) override { values_.id = id; }
    void setMessage(const std::string& message) override { values_.message = message; }

private:
    iface::ResultValues values_;
};

}  // namespace vesk::host
