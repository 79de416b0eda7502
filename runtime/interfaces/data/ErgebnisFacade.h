#pragma once

#include <string>
#include <vector>

#include "runtime/interfaces/data/IErgebnis.h"
#include "runtime/interfaces/data/RtExternalIdentifier.h"

namespace tolvarrules_54_0 {

/// One collected finding.
struct Ergebnis {
    std::string id;
    ResultKind kind;
    std::string regel;
    std::string text;
    RtExternalIdentifier feld;
};

/// Keeps every finding in the order reported, for checks outside a check run.
class ErgebnisFacade : public IErgebnis {
public:
    void addInfo(const std::string& regel, const std::string& id, const IIdentifier& feld,
                 const std::string& text) override {
        ergebnisse_.push_back({id, ResultKind::Info, regel, text, RtExternalIdentifier(feld)});
    }
    void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                    const std::string& text) override {
        ergebnisse_.push_back({id, ResultKind::Hint, regel, text, RtExternalIdentifier(feld)});
    }
    void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                   const std::string& text) override {
        ergebnisse_.push_back({id, ResultKind::Error, regel, text, RtExternalIdentifier(feld)});
    }

    /// Counts hints and infos too.
    int getAnzahlFehler() const override { return getAnzahl(); }
    /// The number of findings of all kinds.
    int getAnzahl() const { return static_cast<int>(ergebnisse_.size()); }
    const std::vector<Ergebnis>& getErgebnisse() const { return ergebnisse_; }

private:
    std::vector<Ergebnis> ergebnisse_;
};

}  // namespace tolvarrules_54_0
