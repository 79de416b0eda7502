#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/interfaces/meta/IMetaEntity.h"

namespace tolvarrules_54_0 {

/// An entity of the meta model was asked for a key that it does not admit.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& schluessel, const IMetaEntity& entity)
        : std::runtime_error("Unbekannter Schluessel '" + schluessel +
                             "' beim Zugriff auf die Metadatenschnittstelle."),
          schluessel_(schluessel),
          entity_(&entity) {}

    const std::string& getSchluessel() const { return schluessel_; }
    /// The store that was asked; valid as long as its model lives.
    const IMetaEntity& getEntity() const { return *entity_; }

private:
    std::string schluessel_;
    const IMetaEntity* entity_;
};

/// A value handed to `IMetaFeld::convert` fails the field's format.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws the `std::invalid_argument` for a "Feld" or "Container" that the model lacks.
[[noreturn]] inline void throwUndefined(std::string_view kind, std::string_view name) {
    throw std::invalid_argument(std::string(kind) + " <" + std::string(name) + "> in Regelmenge nicht definiert");
}

}  // namespace tolvarrules_54_0
