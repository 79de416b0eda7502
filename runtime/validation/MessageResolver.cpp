/*
 * Rewrites a rule's message by cutting it at the dollar signs and replacing each piece that stood
 * between two of them. `resolvePlaceholder` picks the kind of a piece by its beginning, and the
 * specialised methods then read the iteration state, the value store or the meta data. References
 * go through `firstOccurrence`, so one that covers several occurrences stands for the first.
 * Errors on the way are turned into `std::runtime_error` in `resolveMessage`. Nothing is changed
 * in the store or the state.
 */
#include "runtime/validation/MessageResolver.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/meta/MetaExceptions.h"
#include "runtime/store/iteration/FieldInstanceRange.h"
#include "runtime/values/CompiledPattern.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::string_view kValueSuffix = ".Wert";
constexpr std::string_view kColumnMark = "->";
constexpr std::string_view kIndexFieldPrefix = "index(";

// Accepts "#0-1", but neither "#0" nor a reference such as "#Kz35@-2", as digits must stand on
// both sides of the sign. The pattern is compiled at the first call and then shared.
bool isIndexArithmetic(std::string_view placeholder) {
    static const CompiledPattern kPattern = CompiledPattern::compile(R"(#\d+[+-]\d+)");
    return kPattern.matches(placeholder);
}

/// A rule turns a `std::runtime_error` into a finding, whereas any other exception ends the run.
[[noreturn]] void throwUnresolvable(std::string_view placeholder, const std::exception& cause) {
    throw std::runtime_error("Der Parameter '" + std::string(placeholder) +
                             "' der Meldung ist ungueltig: " + cause.what());
}

}  // namespace

RtExternalIdentifier toReportedIdentifier(const RtValueStore& store, const RtInternalIdentifier& identifier,
                                          bool externeUsb) {
    RtExternalIdentifier external = store.toExternalIdentifier(identifier);
    if (!externeUsb) {
        // The conversion has put in the delivered usb; the internal one is set back here.
        external.setUsb(identifier.getUsb());
    }
    return external;
}

std::string MessageResolver::resolveMessage(std::string_view message) const {
    // Pieces at odd positions are placeholders: "a $#0$ b" gives "a ", "#0" and " b", of which
    // only position 1 is resolved. An inserted text is not split again, so dollar signs in a field
    // value stay as they are.
    std::vector<std::string> parts = RtString::split(message, '$');
    for (std::size_t i = 1; i < parts.size(); i += 2) {
        try {
            parts[i] = resolvePlaceholder(parts[i]);
        } catch (const std::logic_error& error) {
            // The assignment did not take place, so `parts[i]` still holds the placeholder for the
            // error text. `std::out_of_range` and `std::invalid_argument` arrive here as logic
            // errors.
            throwUnresolvable(parts[i], error);
        } catch (const boost::bad_lexical_cast& error) {
            // Needs its own handler because `boost::bad_lexical_cast` derives from
            // `std::bad_cast`, not from `std::logic_error`.
            throwUnresolvable(parts[i], error);
        }
    }
    return RtString::join(parts, "");
}

std::string MessageResolver::resolvePlaceholder(std::string_view text) const {
    // Tested before trimming, so only "$$" yields a dollar sign, not a blank between two.
    if (text.empty()) {
        return "$";
    }
    const std::string placeholder = RtString::trimChars(text, " ");
    if (placeholder == "#LfdNr.AnlageNBez") {
        return resolvePerson();
    }
    if (placeholder == "#Usb") {
        return store_.getUsbMapping().formatUsb(state_.getIndex(0));
    }
    // The two fixed names have to be tested before this, or they would be read as a level or a
    // reference.
    if (placeholder.starts_with('#')) {
        return isIndexArithmetic(placeholder) ? resolveIndexArithmetic(placeholder)
                                              : resolveIndexPlaceholder(std::string_view(placeholder).substr(1));
    }
    if (placeholder.starts_with(kIndexFieldPrefix)) {
        return resolveIndexFieldPlaceholder(placeholder);
    }
    return resolveReferencePlaceholder(placeholder);
}

std::string MessageResolver::resolvePerson() const {
    // Index 0 of the state is the usb, so the first group index is at 1.
    switch (state_.getIndex(1)) {
    case 1:
        return "steuerpflichtige Person/Ehemann/Person A";
    case 2:
        return "Ehefrau/Person B";
    default:
        throw std::out_of_range("Only the indices 1 and 2 stand for a person.");
    }
}

// The digits before the sign are not used. With a last index of 3, "#0+2" gives 5, "#0-1" gives 2
// and "#0-7" gives 0 instead of -4. The distance must fit into 32 bits, and the sum is formed in
// 64 so that it cannot overflow.
std::string MessageResolver::resolveIndexArithmetic(std::string_view placeholder) const {
    const std::size_t sign = placeholder.find_first_of("+-");
    const std::int64_t distance = boost::lexical_cast<std::int32_t>(placeholder.substr(sign + 1));
    const std::int64_t index = state_.getLastIndex() + (placeholder[sign] == '-' ? -distance : distance);
    return std::to_string(std::max<std::int64_t>(index, 0));
}

std::string MessageResolver::resolveIndexPlaceholder(std::string_view levelOrReference) const {
    if (std::int32_t level = 0; boost::conversion::try_lexical_convert(levelOrReference, level)) {
        if (level < 0) {
            throw std::out_of_range("A level is never negative.");
        }
        // Moved by one because the usb takes index 0: "$#0$" reads `getIndex(1)`.
        return std::to_string(state_.getIndex(static_cast<std::size_t>(level) + 1));
    }
    const std::int32_t index = store_.normalizeIdentifier(firstOccurrence(levelOrReference)).getLastIndex();
    return index == kNoSuchIndex ? "?" : std::to_string(index);
}

std::string MessageResolver::resolveIndexFieldPlaceholder(std::string_view placeholder) const {
    const bool wantsValue = placeholder.ends_with(kValueSuffix);
    const std::size_t columnMark = placeholder.find(kColumnMark);
    if (!wantsValue && columnMark == std::string_view::npos) {
        throw std::invalid_argument("An index field needs \".Wert\" or a column.");
    }
    const std::string_view reference = placeholder.substr(kIndexFieldPrefix.size());
    const IMetaDataValidierung& meta = store_.getMeta();
    // The name ends at the first "@" or ")", so "index(Kz35@1).Wert" yields "Kz35".
    const std::string& name = meta.getUniqueName(reference.substr(0, reference.find_first_of("@)")));

    const std::string& key = readIndexValue(name);
    // Without a key the placeholder vanishes from the message instead of failing it.
    if (key.empty()) {
        return {};
    }
    if (!wantsValue) {
        return lookupEnumerationColumn(meta, name, key,
                                       std::string(placeholder.substr(columnMark + kColumnMark.size())));
    }
    try {
        return meta.getMetaFeld(name).convert(key, &parameter_.darstellungsInformation, /*toDisplay=*/true,
                                              parameter_.steuernummerDefinition);
    } catch (const FormalUngueltigException&) {
        // A key that breaks the format of its field leaves a gap in the text; the finding itself
        // is still reported.
        return {};
    }
}

std::string MessageResolver::resolveReferencePlaceholder(std::string_view placeholder) const {
    if (placeholder.ends_with(kValueSuffix)) {
        // The suffix is cut off before parsing, whereas a column stays part of the reference.
        placeholder.remove_suffix(kValueSuffix.size());
        return resolveValuePlaceholder(firstOccurrence(placeholder));
    }
    const RtInternalIdentifier occurrence = firstOccurrence(placeholder);
    if (placeholder.find(kColumnMark) != std::string_view::npos) {
        return store_.getWert(occurrence);
    }
    const RtExternalIdentifier external = toReportedIdentifier(store_, occurrence, externeUsb_);
    return "$" + store_.getDaten()->getPfad(&external) + "$";
}

std::string MessageResolver::resolveValuePlaceholder(const RtInternalIdentifier& occurrence) const {
    if (const std::string& wert = store_.getOriginalWert(occurrence); !wert.empty()) {
        return wert;
    }
    const IFormatDefinition* format = store_.getMeta().getFormatDefinition(occurrence.getName());
    // A field without a format has no zero to show and gives an empty text.
    return format == nullptr ? "" : format->getNullWert(store_.getMeta(), parameter_.darstellungsInformation);
}

RtInternalIdentifier MessageResolver::firstOccurrence(std::string_view reference) const {
    return FieldInstanceRange(FieldReference::parse(reference), state_).firstIdentifier();
}

// A semantic value in the state is the key itself and spares the lookup.
const std::string& MessageResolver::readIndexValue(const std::string& indexField) const {
    if (!state_.getSemanticValue().empty()) {
        return state_.getSemanticValue();
    }
    // The groups above the field stand where the state stands; the field itself is read at its first occurrence.
    Indices indices(store_.getMeta().getMaxIndices(indexField).size(), 1);
    // For a field with three levels and a state at 2 and 5, the indices go from 1, 1, 1 to 2, 5,
    // 1. Writing `level + 1 < size` also keeps a field without indices out of the loop, where
    // `size - 1` would wrap around.
    for (std::size_t level = 0; level + 1 < indices.size(); ++level) {
        indices[level] = state_.getIndex(level + 1);
    }
    return store_.getWert(RtInternalIdentifier(indexField, std::move(indices), kNoUsb));
}

}  // namespace tolvarrules_54_0
