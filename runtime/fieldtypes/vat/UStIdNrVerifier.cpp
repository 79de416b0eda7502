/*
 * Narrows a value down from its pattern through its length to the validator that the registry
 * holds for its prefix. Each stage reports its own errors, and a country without a validator looks
 * the same as a number that its validator refuses.
 */
#include "runtime/fieldtypes/vat/UStIdNrVerifier.h"

#include "runtime/fieldtypes/vat/UstIdNrValidatorRegistry.h"
#include "runtime/values/CompiledPattern.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::size_t kGermanLength = 9;
constexpr std::size_t kMinLength = 5;
constexpr std::size_t kMaxLength = 12;

}  // namespace

FeldtypFehlerId UStIdNrVerifier::check(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    // Compiled once, on the first call; the language makes this initialisation safe for concurrent
    // callers.
    static const CompiledPattern pattern = CompiledPattern::compile("[A-Z]{2}[a-zA-Z0-9+*]*");
    if (!pattern.matches(wert)) {
        return FeldtypFehlerId::UStIdNrFormat;
    }
    const std::string_view prefix = wert.substr(0, 2);
    const std::string_view nummer = wert.substr(2);
    // Stands before the general limits, so that "DE" with four digits is reported as a wrong
    // German length and not as too short.
    if (prefix == "DE" && nummer.size() != kGermanLength) {
        return FeldtypFehlerId::UStIdNrDeutscheLaenge;
    }
    if (nummer.size() < kMinLength) {
        return FeldtypFehlerId::UStIdNrZuKurz;
    }
    if (nummer.size() > kMaxLength) {
        return FeldtypFehlerId::UStIdNrZuLang;
    }
    // Only the Dutch validator has a place for "+" and "*"; every other one refuses them.
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator(prefix);
    return validator != nullptr && validator->check(nummer) ? FeldtypFehlerId::Valid
                                                            : FeldtypFehlerId::UStIdNrLaenderpruefung;
}

}  // namespace tolvarrules_54_0
