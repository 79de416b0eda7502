/*
 * Checks tax numbers and converts them between the internal form of 13 digits and the notation of
 * a state. A check goes from the form through office, district and negative patterns to the check
 * digit, and the first failure decides the error. Both conversions rely on the separators and
 * digit counts that the definition data hold for a state: one turns them into a pattern to take
 * the typed text apart, the other cuts the internal form with them. The state number comes from
 * behind the "@" in one direction and from the first two digits in the other.
 */
#include "runtime/fieldtypes/steuernummer/SteuernummerVerifier.h"

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/steuernummer/Pruefziffernverfahren.h"
#include "runtime/messages/DefaultFehlerLookup.h"
#include "runtime/messages/ErrorKey.h"
#include "runtime/values/PatternCache.h"
#include "runtime/values/PatternMatcher.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::size_t kLength = 13;
constexpr std::size_t kBundeslandLength = 2;
constexpr std::size_t kFinanzamtLength = 4;
// Index 4 holds a fixed 0 in both kinds of number, so the district begins behind it.
constexpr std::size_t kBezirkStart = 5;
/// What the definition data get for an office or a district that the number does not name.
constexpr int kNoNumber = -1;

// The digit test must come first: it guarantees the 13 characters that make reading index 4 valid.
bool hasInternalForm(std::string_view wert, SteuernummerArt art) {
    return hasDigits(wert, kLength) &&
           (art == SteuernummerArt::Bund ? wert.starts_with("91160") : wert[kFinanzamtLength] == '0');
}

int bundeslandOf(std::string_view wert) {
    return digitsValue(wert.substr(0, kBundeslandLength));
}

int finanzamtOf(std::string_view wert) {
    return digitsValue(wert.substr(0, kFinanzamtLength));
}

// With three digits for the district, 9181081508155 gives 815. A notation without a district gives
// -1 instead of 0, because checkSteuernummer refuses 0.
int bezirkOf(std::string_view wert, const IFormatierung& formatierung) {
    const std::string_view digits = wert.substr(kBezirkStart, formatierung.getStellenBezirk());
    return digits.empty() ? kNoNumber : digitsValue(digits);
}

// Replaces the error of the pattern cache with one that quotes the pattern, so that the faulty
// entry in the definition data can be found.
const CompiledPattern& getNegativePattern(const std::string& pattern) {
    try {
        return getCachedPattern(pattern);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("Das Negativmuster \"" + pattern + "\" hat eine ungueltige Syntax.");
    }
}

// The search stops at the first match, so a pattern with faulty syntax throws only when the search
// reaches it.
bool matchesAny(std::string_view wert, const Negativmuster& negativmuster) {
    return std::ranges::any_of(negativmuster,
                               [&](const auto& entry) { return getNegativePattern(entry.first).matches(wert); });
}

std::string digitGroup(int count) {
    return "([0-9]{" + std::to_string(count) + "})";
}

/// The groups are office, district, distinguishing number, check digit and state.
const CompiledPattern& getFormatPattern(const IFormatierung& formatierung) {
    // For the notation of 181/815/08155@91 this builds
    // ([0-9]{3})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2}), where the first and the last
    // separator are empty.
    return getCachedPattern(formatierung.getTrenner1() + digitGroup(formatierung.getStellenFinanzamt()) +
                            formatierung.getTrenner2() + digitGroup(formatierung.getStellenBezirk()) +
                            formatierung.getTrenner3() + digitGroup(formatierung.getStellenUnterscheidungsnummer()) +
                            formatierung.getTrenner4() + "([0-9]{1})@([0-9]{2})");
}

/// Null when the definition data have no usable notation for the state.
const CompiledPattern* findFormatPattern(int bundesland, const IDefdatenSteuernummer& defdaten) {
    try {
        return &getFormatPattern(defdaten.getFormatierung(bundesland));
    } catch (const std::bad_alloc&) {
        // Lack of memory says nothing about the state and must not turn into an invalid number.
        // This handler has to stand before the next one, which would catch it as well.
        throw;
    } catch (const std::exception&) {
        // Definition data may refuse an unknown state with an exception of their own; to the user who typed the
        // state, that is just an invalid number.
        return nullptr;
    }
}

// Mistakes in the typed text give an empty result rather than an exception. From 181/815/08155@91
// come the office 9181, the fixed 0, the district 815, the distinguishing number 0815 and the
// check digit 5, together 9181081508155.
std::optional<std::string> parseDisplayForm(std::string_view wert, std::string_view bundeslandText,
                                            const IDefdatenSteuernummer& defdaten) {
    if (!hasDigits(bundeslandText, kBundeslandLength)) {
        return std::nullopt;
    }
    const int bundesland = digitsValue(bundeslandText);
    const CompiledPattern* pattern = findFormatPattern(bundesland, defdaten);
    if (pattern == nullptr) {
        return std::nullopt;
    }
    PatternMatcher matcher(*pattern, wert);
    if (!matcher.matches()) {
        return std::nullopt;
    }
    // A notation that shows three or four digits of the office can contradict the state.
    const std::string finanzamt = buildFinanzamtsnummer(bundesland, matcher.group(1));
    // With state 91 the shown digits 2181 would stay office 2181, which does not begin with 91 and
    // is refused.
    if (!finanzamt.starts_with(bundeslandText)) {
        return std::nullopt;
    }
    return finanzamt + "0" + matcher.group(2) + matcher.group(3) + matcher.group(4);
}

// Each part starts where the digit counts before it end. With counts of 3, 3 and 4, 9181081508155
// is cut at 1 to 4, 5 to 8, 8 to 12 and 12 to 13, which gives 181/815/08155@91. The 0 at index 4
// is left out, and the value must already have 13 digits.
std::string toDisplayForm(std::string_view wert, const IFormatierung& formatierung) {
    const std::size_t stellenFinanzamt = formatierung.getStellenFinanzamt();
    const std::size_t unterscheidungStart = kBezirkStart + formatierung.getStellenBezirk();
    const std::size_t pruefzifferStart = unterscheidungStart + formatierung.getStellenUnterscheidungsnummer();
    const auto digits = [wert](std::size_t from, std::size_t to) { return std::string(wert.substr(from, to - from)); };
    return formatierung.getTrenner1() + digits(kFinanzamtLength - stellenFinanzamt, kFinanzamtLength) +
           formatierung.getTrenner2() + digits(kBezirkStart, unterscheidungStart) + formatierung.getTrenner3() +
           digits(unterscheidungStart, pruefzifferStart) + formatierung.getTrenner4() +
           digits(pruefzifferStart, kLength) + "@" + digits(0, kBundeslandLength);
}

// A conversion cannot do without the notation of the state, so a null pointer is an error of the
// caller here, while the checks accept it.
void requireDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
            "(IMetafeld::convert)");
    }
}

}  // namespace

FeldtypFehlerId SteuernummerVerifier::check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    // The form is tested before the null test because checkSteuernummer passes every value without
    // definition data. It also ensures that finanzamtOf gets four digits to read.
    if (!hasInternalForm(wert, SteuernummerArt::Land)) {
        return FeldtypFehlerId::SteuernummerFormat;
    }
    if (defdaten == nullptr) {
        return FeldtypFehlerId::Valid;
    }
    return checkSteuernummer(wert, defdaten, SteuernummerArt::Land,
                             defdaten->isFinanzamtsnummerGueltig(finanzamtOf(wert)));
}

FeldtypFehlerId SteuernummerVerifier::checkSteuernummer(std::string_view wert, const IDefdatenSteuernummer* defdaten,
                                                        SteuernummerArt art, bool finanzamtBekannt) {
    if (defdaten == nullptr) {
        return FeldtypFehlerId::Valid;
    }
    // Tested again although check has done so, because BundessteuernummerVerifier calls this
    // method directly.
    if (!hasInternalForm(wert, art)) {
        return FeldtypFehlerId::SteuernummerFormat;
    }
    if (!finanzamtBekannt) {
        return FeldtypFehlerId::SteuernummerFinanzamt;
    }
    const int bundesland = bundeslandOf(wert);
    const int bezirk = bezirkOf(wert, defdaten->getFormatierung(bundesland));
    // Only a district written as zeros ends here; the -1 of a notation without a district goes on.
    if (bezirk == 0) {
        return FeldtypFehlerId::SteuernummerBezirk;
    }
    // The patterns see the whole internal form, not the display form that a user types.
    if (matchesAny(wert, defdaten->getNegativmuster(bundesland))) {
        return FeldtypFehlerId::SteuernummerNegativmuster;
    }
    // A federal number has no office, so the procedure is chosen with -1 in its place. For
    // 9181081508155 as a state's number the arguments are 91, 9181 and 815.
    const int finanzamt = art == SteuernummerArt::Bund ? kNoNumber : finanzamtOf(wert);
    if (!hasValidPruefziffer(wert, defdaten->getPruefziffernverfahren(bundesland, finanzamt, bezirk))) {
        return FeldtypFehlerId::SteuernummerPruefziffer;
    }
    return FeldtypFehlerId::Valid;
}

ConversionResult SteuernummerVerifier::convertToInternal(std::string_view wert,
                                                         const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    const std::size_t at = wert.find('@');
    // A missing "@" throws, because the caller has to append the state number; other mistakes in
    // the value come back as an error text.
    if (at == std::string_view::npos) {
        throw std::runtime_error("Der uebergebene String \"" + std::string(wert) +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    if (std::optional<std::string> internal = parseDisplayForm(wert, wert.substr(at + 1), *defdaten)) {
        return {std::move(*internal), {}};
    }
    // The value goes back unchanged together with the error text, so the caller keeps what was
    // typed.
    return {std::string(wert),
            getFormalErrorTextForKey(ErrorKey::kUngueltigeSteuernummer, FeldtypFehlerId::SteuernummerFormat)};
}

ConversionResult SteuernummerVerifier::convertToDisplay(std::string_view wert,
                                                        const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    // A valid result also guarantees the 13 digits that toDisplayForm cuts at fixed places.
    if (check(wert, defdaten) != FeldtypFehlerId::Valid) {
        return {std::string(wert), "Konvertiere nur gültige Steuernummmern."};
    }
    return {toDisplayForm(wert, defdaten->getFormatierung(bundeslandOf(wert))), {}};
}

// State 91 and the shown digits 181 leave room for one digit of the state, which gives 9181; four
// shown digits leave none. More than four must not be passed, since the unsigned subtraction would
// wrap round.
std::string buildFinanzamtsnummer(int bundesland, std::string_view shownDigits) {
    return std::to_string(bundesland).substr(0, kFinanzamtLength - shownDigits.size()).append(shownDigits);
}

}  // namespace tolvarrules_54_0
