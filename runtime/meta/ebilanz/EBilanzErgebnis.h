#pragma once

#include <string>

#include "runtime/interfaces/data/IErgebnis.h"
#include "runtime/meta/ebilanz/EBilanzIdentifier.h"

namespace tolvarrules_54_0 {

/// Passes the findings of a check run on under the external names of their fields. Used on the checking thread only.
class EBilanzErgebnis final : public IErgebnis {
public:
    /// Both arguments must outlive the adapter.
    EBilanzErgebnis(IErgebnis& ergebnis, EBilanzIdentifierMap& identifiers)
        : ergebnis_(ergebnis), identifiers_(identifiers) {}

    void addInfo(const std::string& regel, const std::string& id, const IIdentifier& feld,
                 const std::string& text) override {
        ergebnis_.addInfo(regel, id, identifiers_.getExternalIdentifier(feld), text);
    }
    void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                    const std::string& text) override {
        ergebnis_.addHinweis(regel, id, identifiers_.getExternalIdentifier(feld), text);
    }
    void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                   const std::string& text) override {
        ergebnis_.addFehler(regel, id, identifiers_.getExternalIdentifier(feld), text);
    }
    int getAnzahlFehler() const override { return ergebnis_.getAnzahlFehler(); }

private:
    IErgebnis& ergebnis_;
    EBilanzIdentifierMap& identifiers_;
};

}  // namespace tolvarrules_54_0
