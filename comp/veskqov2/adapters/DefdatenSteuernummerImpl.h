#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/IDefdatenHost.h"
#include "runtime/interfaces/data/IDefdatenSteuernummer.h"

namespace vesk::qov2 {

/// The host lacks a record without which a tax number cannot be checked.
///
/// No `std::runtime_error`: the rule runtime would take that for a fault of the data and go on.
class MissingDefdatenException final : public std::exception {
public:
    explicit MissingDefdatenException(std::string message) : message_(std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

/// A copy of the host's notation of one state.
class FormatierungImpl final : public rt::IFormatierung {
public:
    FormatierungImpl() = default;
    explicit FormatierungImpl(const iface::IFormatierungHost& host);

    int getStellenBezirk() const override { return stellenBezirk_; }
    int getStellenFinanzamt() const override { return stellenFinanzamt_; }
    int getStellen3() const override { return stellenPruefziffer_; }
    int getStellenUnterscheidungsnummer() const override { return stellenUnterscheidungsnummer_; }
    const std::string& getTrenner1() const override { return trenner1_; }
    const std::string& getTrenner2() const override { return trenner2_; }
    const std::string& getTrenner3() const override { return trenner3_; }
    const std::string& getTrenner4() const override { return trenner4_; }

private:
    int stellenBezirk_ = 0;
    int stellenFinanzamt_ = 0;
    int stellenPruefziffer_ = 0;
    int stellenUnterscheidungsnummer_ = 0;
    std::string trenner1_;
    std::string trenner2_;
    std::string trenner3_;
    std::string trenner4_;
};

/// A copy of one of the host's check-digit procedures.
class PruefziffernverfahrenDefinitionImpl final : public rt::IPruefziffernverfahrenDefinition {
public:
    PruefziffernverfahrenDefinitionImpl() = default;
    explicit PruefziffernverfahrenDefinitionImpl(const iface::IPruefziffernverfahrenHost& host);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getFaktoren() const override { return faktoren_; }
    const std::vector<int>& getSummanden() const override { return summanden_; }

private:
    std::string name_;
    std::vector<int> faktoren_;
    std::vector<int> summanden_;
};

/// Presents the host's tax-number data, which must outlive it, to the rule runtime. Used by one thread at a time.
///
/// The host is asked on every call, and each answer overwrites the previous one of the same operation. A notation or
/// procedure that the host does not have is a `MissingDefdatenException`; it ends a check, while a displayed tax
/// number of a state without notation merely fails to convert.
class DefdatenSteuernummerImpl final : public rt::IDefdatenSteuernummer {
public:
    explicit DefdatenSteuernummerImpl(const iface::IDefdatenHost& host) : host_(host) {}

    const rt::IFormatierung& getFormatierung(int bundesland) const override;
    bool isFinanzamtsnummerGueltig(int finanzamt) const override { return host_.isFinanzamtsnummerGueltig(finanzamt); }
    const rt::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int bundesland, int finanzamt,
                                                                         int bezirk) const override;
    std::string getBundeslandText(int bundesland) const override { return host_.getLaenderkuerzel(bundesland); }
    const rt::Negativmuster& getNegativmuster(int bundesland) const override;
    bool isLaenderkuerzelGueltig(const std::string& kuerzel) const override {
        return host_.isLaenderkuerzelGueltig(kuerzel);
    }
    bool isFinanzamtFuerAktenzeichen(int finanzamt) const override {
        return host_.isFinanzamtFuerAktenzeichen(finanzamt);
    }

private:
    const iface::IDefdatenHost& host_;
    mutable rt::Negativmuster negativmuster_;
    mutable FormatierungImpl formatierung_;
    mutable PruefziffernverfahrenDefinitionImpl verfahren_;
};

}  // namespace vesk::qov2
