/*
 * Creates the validators on first use and finds them by country prefix. The constructor fills the
 * map through add, and getInstance then gives out only a const reference, so lookups need no lock.
 * A second German validator stays outside the map, because it has the same prefix as the first but
 * accepts a leading 0.
 */
#include "runtime/fieldtypes/vat/UstIdNrValidatorRegistry.h"

#include "runtime/fieldtypes/vat/countries/AustriaValidator.h"
#include "runtime/fieldtypes/vat/countries/BelgienValidator.h"
#include "runtime/fieldtypes/vat/countries/BritannienValidator.h"
#include "runtime/fieldtypes/vat/countries/BulgarienValidator.h"
#include "runtime/fieldtypes/vat/countries/DaenemarkValidator.h"
#include "runtime/fieldtypes/vat/countries/DeutschlandValidator.h"
#include "runtime/fieldtypes/vat/countries/EstlandValidator.h"
#include "runtime/fieldtypes/vat/countries/FinnlandValidator.h"
#include "runtime/fieldtypes/vat/countries/FrankreichValidator.h"
#include "runtime/fieldtypes/vat/countries/GriechenlandValidator.h"
#include "runtime/fieldtypes/vat/countries/IrlandValidator.h"
#include "runtime/fieldtypes/vat/countries/ItalienValidator.h"
#include "runtime/fieldtypes/vat/countries/KroatienValidator.h"
#include "runtime/fieldtypes/vat/countries/LettlandValidator.h"
#include "runtime/fieldtypes/vat/countries/LitauenValidator.h"
#include "runtime/fieldtypes/vat/countries/LuxemburgValidator.h"
#include "runtime/fieldtypes/vat/countries/MaltaValidator.h"
#include "runtime/fieldtypes/vat/countries/NiederlandeValidator.h"
#include "runtime/fieldtypes/vat/countries/PolenValidator.h"
#include "runtime/fieldtypes/vat/countries/PortugalValidator.h"
#include "runtime/fieldtypes/vat/countries/RumaenienValidator.h"
#include "runtime/fieldtypes/vat/countries/SchwedenValidator.h"
#include "runtime/fieldtypes/vat/countries/SlowakeiValidator.h"
#include "runtime/fieldtypes/vat/countries/SlowenienValidator.h"
#include "runtime/fieldtypes/vat/countries/SpanienValidator.h"
#include "runtime/fieldtypes/vat/countries/TschechienValidator.h"
#include "runtime/fieldtypes/vat/countries/UngarnValidator.h"
#include "runtime/fieldtypes/vat/countries/ZypernValidator.h"

namespace tolvarrules_54_0 {

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry()
    : wIdNrValidator_(std::make_unique<DeutschlandValidator>(/*leadingZeroAllowed=*/true)) {
    add(std::make_unique<AustriaValidator>());
    add(std::make_unique<BelgienValidator>());
    // The validator and its map key both keep only a view of this text, which works because a
    // string literal lives as long as the program.
    add(std::make_unique<BritannienValidator>("GB"));
    add(std::make_unique<BulgarienValidator>());
    add(std::make_unique<DaenemarkValidator>());
    // A lookup of "DE" has to find this strict validator; the one that accepts a leading 0 is
    // reached only through getWIdNrValidator.
    add(std::make_unique<DeutschlandValidator>(/*leadingZeroAllowed=*/false));
    add(std::make_unique<EstlandValidator>());
    add(std::make_unique<FinnlandValidator>());
    add(std::make_unique<FrankreichValidator>());
    add(std::make_unique<GriechenlandValidator>());
    add(std::make_unique<IrlandValidator>());
    add(std::make_unique<ItalienValidator>());
    add(std::make_unique<KroatienValidator>());
    add(std::make_unique<LettlandValidator>());
    add(std::make_unique<LitauenValidator>());
    add(std::make_unique<LuxemburgValidator>());
    add(std::make_unique<MaltaValidator>());
    add(std::make_unique<NiederlandeValidator>());
    // Northern Ireland follows the British rules, so the same class is registered again under a
    // second prefix.
    add(std::make_unique<BritannienValidator>("XI"));
    add(std::make_unique<PolenValidator>());
    add(std::make_unique<PortugalValidator>());
    add(std::make_unique<RumaenienValidator>());
    add(std::make_unique<SchwedenValidator>());
    add(std::make_unique<SlowakeiValidator>());
    add(std::make_unique<SlowenienValidator>());
    add(std::make_unique<SpanienValidator>());
    add(std::make_unique<TschechienValidator>());
    add(std::make_unique<UngarnValidator>());
    add(std::make_unique<ZypernValidator>());
}

// A local static is built exactly once, even when several threads make the first call together,
// and the others wait until the map is complete.
const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::getInstance() {
    static const UstIdNrValidatorRegistry registry;
    return registry;
}

// Keys are compared by content, so a prefix cut out of a longer value works. The registry keeps
// ownership of the result, and callers must test it for null.
const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string_view prefix) const {
    const auto found = validators_.find(prefix);
    return found != validators_.end() ? found->second.get() : nullptr;
}

void UstIdNrValidatorRegistry::add(std::unique_ptr<IUstIdNrValidator> validator) {
    // The map stores this view and not a copy, so getCountryCode must return text that outlives
    // the entry, such as a literal. It is read before the move, after which the pointer may be
    // empty.
    const std::string_view prefix = validator->getCountryCode();
    // An existing entry is kept: a second validator with the same prefix would be dropped without
    // an error.
    validators_.emplace(prefix, std::move(validator));
}

}  // namespace tolvarrules_54_0
