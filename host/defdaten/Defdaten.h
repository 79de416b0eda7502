#pragma once

#include "host/Namespaces.h"
#include "host/api/IDefdatenHost.h"
#include "host/api/Visibility.h"

namespace vesk::host {

/// The definition data of StateTable.h. There is no directory of offices: every four-digit number under a known
/// prefix is an office, named by its number and without an address. Has no state, so threads may share one.
class VESK_API Defdaten final : public iface::IDefdatenHost {
public:
    /// Does not look at the check digit.
    int getLaenderSteuernummer(const std::string& steuernummer, std::string& laenderformat) const override;
    int getFinanzamtName(const std::string& finanzamt, iface::FinanzamtAngaben& angaben,
                         bool mitAnschrift) const override;
    bool isFinanzamtsnummerGueltig(int finanzamt) const override;
    std::string getLaenderkuerzel(int bundesland) const override;
    std::unique_ptr<iface::IFormatierungHost> createFormatierung(int bundesland) const override;
    std::unique_ptr<iface::IPruefziffernverfahrenHost> createPruefziffernverfahren(int bundesland, int finanzamt,
                                                                                   int bezirk) const override;
    /// Bars the districts 998 and 999.
    iface::Negativmuster getNegativmuster(int bundesland) const override;
    bool isLaenderkuerzelGueltig(const std::string& kuerzel) const override;
    /// The table has no notations of file numbers, so the answer is VESK_GLOBAL_FUNKTION_NICHT_UNTERSTUETZT.
    int convertToBescheidEWAz(const std::string& aktenzeichen, std::string& bescheidformat) const override;
    bool isFinanzamtFuerAktenzeichen(int finanzamt) const override;
};

}  // namespace vesk::host
