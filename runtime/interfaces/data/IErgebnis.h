#pragma once

#include <cstdint>
#include <string>

#include "runtime/interfaces/data/IIdentifier.h"

namespace tolvarrules_54_0 {

enum class ResultKind : std::int32_t { Error = 0, Hint = 1, Info = 2 };

/// Receives the findings of one check run. Called on the checking thread only.
///
/// `regel` names the rule or check, `id` is the finding's number or error key, and `text` the finished message.
/// `feld` is valid during the call; clone it to keep it.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    virtual void addInfo(const std::string& regel, const std::string& id, const IIdentifier& feld,
                         const std::string& text) = 0;
    virtual void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                            const std::string& text) = 0;
    virtual void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                           const std::string& text) = 0;
    /// The number of errors added so far.
    virtual int getAnzahlFehler() const = 0;
};

}  // namespace tolvarrules_54_0
