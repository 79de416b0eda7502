#pragma once

#include <string>

#include "comp/veskqov2/data/QOVDaten.h"
#include "host/api/IProcessingParameters.h"
#include "host/api/IResultCollector.h"
#include "runtime/interfaces/data/IErgebnis.h"
#include "runtime/interfaces/meta/IMetaEntity.h"

namespace vesk::qov2 {

/// Hands the errors and hints of one block's check to the host, with what a user needs to find the field, and counts
/// them. Used by the checking thread; it must not outlive the block, the model or the collector.
class QovErgebnisAdapter final : public rt::IErgebnis {
public:
    QovErgebnisAdapter(const iface::IProcessingParameters& parameters, const QOVDaten& daten,
                       const rt::IMetaDatenartVZApp& meta, iface::IResultCollector& results);

    /// Infos do not reach the host.
    void addInfo(const std::string& /*regel*/, const std::string& /*id*/, const rt::IIdentifier& /*feld*/,
                 const std::string& /*text*/) override {}
    void addHinweis(const std::string& regel, const std::string& id, const rt::IIdentifier& feld,
                    const std::string& text) override;
    /// In a test case a test identification number is no error: it is neither reported nor counted.
    void addFehler(const std::string& regel, const std::string& id, const rt::IIdentifier& feld,
                   const std::string& text) override;

    int getAnzahlFehler() const override { return anzahlFehler_; }
    int getAnzahlHinweise() const { return anzahlHinweise_; }

private:
    void fuelleEintrag(iface::IResultEntry& entry, const std::string& regel, const std::string& id,
                       const rt::IIdentifier& feld, const std::string& text) const;
    iface::Indexfelder sammleIndexfelder(const rt::IIdentifier& feld) const;

    /// Whether a field is named by its indexed path and not by its bare name.
    bool w29dv_;
    bool testfall_;
    const QOVDaten& daten_;
    const rt::IMetaDatenartVZApp& meta_;
    iface::IResultCollector& results_;
    int anzahlHinweise_ = 0;
    int anzahlFehler_ = 0;
};

}  // namespace vesk::qov2
