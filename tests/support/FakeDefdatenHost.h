/*
 * Offers the tax-number data through the interface that the host gives to its plugin. Questions of
 * validity go straight to `data`, lookups for the print use the maps of this struct, and notations
 * and procedures are created anew for each call. A test prepares a case by changing these members
 * before the code under test asks.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/api/IDefdatenHost.h"
#include "tests/support/FakeDefdaten.h"

namespace test_support {

/// The data of `FakeDefdaten` behind the host's interface. An unknown state has the empty code and null records.
struct FakeDefdatenHost : vesk::plugin2::iface::IDefdatenHost {
    // Shared by the validity checks and the created records, so removing a state from `laender`
    // affects both.
    FakeDefdaten data;
    // False makes `createFormatierung` return null even for a known state; the next switch does
    // the same for the procedure.
    bool hasFormatierung = true;
    bool hasPruefziffernverfahren = true;
    /// What the three lookups for the print know; they fail for anything else.
    std::map<std::string, std::string> laenderSteuernummern = {{"9181081508155", "181/815/08155"}};
    // Keyed by the office number as text and empty at first, so a test has to add the offices
    // whose names it expects.
    std::map<std::string, vesk::plugin2::iface::FinanzamtAngaben> finanzaemter;
    std::map<std::string, std::string> bescheidAktenzeichen;

    int getLaenderSteuernummer(const std::string& steuernummer, std::string& laenderformat) const override;
    int getFinanzamtName(const std::string& finanzamt, vesk::plugin2::iface::FinanzamtAngaben& angaben,
                         bool mitAnschrift) const override;
    bool isFinanzamtsnummerGueltig(int finanzamt) const override { return data.isFinanzamtsnummerGueltig(finanzamt); }
    std::string getLaenderkuerzel(int bundesland) const override;
    std::unique_ptr<vesk::plugin2::iface::IFormatierungHost> createFormatierung(int bundesland) const override;
    std::unique_ptr<vesk::plugin2::iface::IPruefziffernverfahrenHost> createPruefziffernverfahren(
        int bundesland, int finanzamt, int bezirk) const override;
    vesk::plugin2::iface::Negativmuster getNegativmuster(int /*bundesland*/) const override {
        return data.negativmuster;
    }
    bool isLaenderkuerzelGueltig(const std::string& kuerzel) const override {
        return data.isLaenderkuerzelGueltig(kuerzel);
    }
    int convertToBescheidEWAz(const std::string& aktenzeichen, std::string& bescheidformat) const override;
    bool isFinanzamtFuerAktenzeichen(int finanzamt) const override {
        return data.isFinanzamtFuerAktenzeichen(finanzamt);
    }
};

}  // namespace test_support
