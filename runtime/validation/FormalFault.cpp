/*
 * Finds faults in the indices and the usb number of an occurrence and describes each as an error
 * key with a message text. The text starts as a template from the lookup, and chained calls of
 * with fill its placeholders. The find functions answer the first fault in a fixed order, or
 * nothing when the numbers fit the model's maxima.
 */
#include "runtime/validation/FormalFault.h"

#include <iterator>

#include "runtime/messages/DefaultFehlerLookup.h"
#include "runtime/messages/ErrorKey.h"
#include "runtime/values/ElementPath.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

/// A fault in the index of a group between the top-level element and the occurrence itself.
FormalFault groupFault(std::string_view key, FormalErrorId id, const IIdentifier& occurrence, std::size_t position) {
    return FormalFault(key, id)
        .with("<groupName>", pathPrefix(occurrence.getName(), position))
        .with("<groupIndexSpecified>", occurrence.getIndices()[position]);
}

FormalFault indexTooSmall(const IIdentifier& occurrence, std::size_t position) {
    // The position chooses the message. With three indices, position 0 is the running number, 1 a
    // group and 2 the line; with a single index the first test wins, so it counts as the running
    // number.
    if (position == 0) {
        return {ErrorKey::kZuKleineLfdNummer, FormalErrorId::ZuKleineLfdNummer};
    }
    if (position + 1 == occurrence.getIndices().size()) {
        return {ErrorKey::kZuKleineZeile, FormalErrorId::ZuKleineZeile};
    }
    return groupFault(ErrorKey::kZuKleineKontextnummer, FormalErrorId::ZuKleineKontextnummer, occurrence, position);
}

FormalFault indexTooLarge(const IIdentifier& occurrence, std::size_t position, std::int32_t maximum) {
    if (position == 0) {
        return {ErrorKey::kZuGrosseLfdNummer, FormalErrorId::ZuGrosseLfdNummer};
    }
    if (position + 1 == occurrence.getIndices().size()) {
        return {ErrorKey::kZuGrosseZeile, FormalErrorId::ZuGrosseZeile};
    }
    return groupFault(ErrorKey::kZuGrosseKontextnummer, FormalErrorId::ZuGrosseKontextnummer, occurrence, position)
        .with("<maxGroupIndex>", maximum);
}

}  // namespace

FormalFault::FormalFault(std::string_view errorKey, FormalErrorId id) : key(errorKey), text(getFormalErrorText(id)) {}

FormalFault& FormalFault::with(std::string_view placeholder, std::string_view value) {
    // Replaces each occurrence of the placeholder; a text that does not contain it stays as it
    // was.
    text = RtString::replaceAll(text, placeholder, value);
    return *this;
}

FormalFault& FormalFault::with(std::string_view placeholder, std::int64_t value) {
    return with(placeholder, std::to_string(value));
}

FormalFault& FormalFault::withoutLogLine() {
    logged = false;
    return *this;
}

std::optional<FormalFault> findIndexFault(const IIdentifier& occurrence, const Indices& maxima) {
    const Indices& indices = occurrence.getIndices();
    // The sizes must match before the loops run, because they use one position for both lists.
    if (indices.size() != maxima.size()) {
        return FormalFault(ErrorKey::kFalscheAnzahlIndices, FormalErrorId::FalscheAnzahlIndices)
            .with("<fieldPathName>", occurrence.getName())
            .with("<numberOfIndicesSpecified>", std::ssize(indices))
            .with("<numberOfIndicesExpected>", std::ssize(maxima));
    }
    // The lower bound is tested at all positions before the upper bound at any. With indices 9, 0
    // and maxima 5, 5 the result is the too small index at position 1, not the too large one at
    // position 0.
    for (std::size_t position = 0; position < indices.size(); ++position) {
        if (indices[position] < 1) {
            return indexTooSmall(occurrence, position).withoutLogLine();
        }
    }
    for (std::size_t position = 0; position < indices.size(); ++position) {
        if (indices[position] > maxima[position]) {
            return indexTooLarge(occurrence, position, maxima[position]);
        }
    }
    return std::nullopt;
}

std::optional<FormalFault> findUsbFault(std::int32_t usb, std::int32_t maxUsb) {
    // A maximum of kNoUsb means that the field takes no usb, so giving one is the fault.
    if (maxUsb == kNoUsb) {
        if (usb != kNoUsb) {
            return FormalFault(ErrorKey::kUsbAngegebenBeiMaxUsbNull, FormalErrorId::UsbAngegebenBeiMaxUsbNull);
        }
    } else if (usb == kNoUsb) {
        return FormalFault(ErrorKey::kKeinUsbAngegeben, FormalErrorId::KeinUsbAngegeben);
    } else if (usb < 1) {
        return FormalFault(ErrorKey::kZuKleinerUsb, FormalErrorId::ZuKleinerUsb).withoutLogLine();
    } else if (usb > maxUsb) {
        return FormalFault(ErrorKey::kZuGrosserUsb, FormalErrorId::ZuGrosserUsb);
    }
    return std::nullopt;
}

}  // namespace tolvarrules_54_0
