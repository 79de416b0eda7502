#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Owns the validators of all countries, which live until the library is unloaded. Any thread may use it.
class UstIdNrValidatorRegistry {
public:
    static const UstIdNrValidatorRegistry& getInstance();

    /// Null for a prefix of no member state, Northern Ireland (XI) or the United Kingdom. Case matters.
    const IUstIdNrValidator* getValidator(std::string_view prefix) const;

    /// The German validator for economic identification numbers, which may begin with 0.
    const IUstIdNrValidator& getWIdNrValidator() const { return *wIdNrValidator_; }

private:
    UstIdNrValidatorRegistry();

    void add(std::unique_ptr<IUstIdNrValidator> validator);

    std::map<std::string_view, std::unique_ptr<IUstIdNrValidator>> validators_;
    std::unique_ptr<IUstIdNrValidator> wIdNrValidator_;
};

}  // namespace tolvarrules_54_0
