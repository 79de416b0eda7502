#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/store/RtInternalIdentifier.h"

namespace tolvarrules_54_0 {

/// Translates between three numberings of the repetitions of usb groups, for one check run:
/// the delivered number, which an identifier carries in the data; the internal number 1, 2, 3 ... in the order of
/// first need, over which the rules iterate; and the external number, which users see. The external number is the
/// delivered one, unless the model has usb index fields: then their values state it.
class UsbMapping {
public:
    using UsbTable = std::map<std::int32_t, std::int32_t>;

    /// `meta` must outlive the mapping.
    explicit UsbMapping(const IMetaDataValidierung& meta);

    /// Notes a delivered field occurrence of a usb group with its converted value.
    /// Throws `boost::bad_lexical_cast` for a usb index field whose value is no integer.
    void registerUsb(const RtInternalIdentifier& identifier, const std::string& wert);

    /// The internal number for the identifier's delivered one; a new number when it has none yet.
    /// `kAnyIndex`, `kNoUsb` and the usb of a name outside usb groups stay as they are.
    std::int32_t toInternalUsb(const RtInternalIdentifier& identifier);
    /// The delivered number for the identifier's internal one; 1 for a number that was never handed out.
    /// `kAnyIndex` and `kNoUsb` stay as they are.
    std::int32_t toExternalUsb(const RtInternalIdentifier& identifier) const;

    /// The external number in decimal; "0" when there is none.
    std::string formatUsb(std::int32_t internalUsb) const;
    /// The external numbers by internal number.
    const UsbTable& getExternalUsbs() const { return externalByInternal_; }
    /// The number of distinct external numbers.
    std::int32_t getUsbNumberCount() const { return static_cast<std::int32_t>(internalByExternal_.size()); }

    /// Whether a usb index field was missing or stated a number twice.
    bool hasConflict() const { return conflict_; }
    bool isUsbIndexField(std::string_view name) const;

private:
    /// With usb index fields, each occurrence of a top-level element has a translation of its own.
    struct Group {
        UsbTable deliveredByInternal;
        UsbTable internalByDelivered;

        void link(std::int32_t internalUsb, std::int32_t deliveredUsb);
    };

    /// The name of the top-level element, held by the model, and its index.
    using GroupKey = std::pair<std::string_view, std::int32_t>;

    GroupKey groupKey(const RtInternalIdentifier& identifier, std::int32_t firstIndex) const;
    /// Hands out the next internal number when the external one is new.
    std::int32_t internalNumberFor(std::int32_t externalUsb);

    const IMetaDataValidierung& meta_;
    std::map<GroupKey, Group> groups_;
    UsbTable externalByInternal_;
    UsbTable internalByExternal_;
    std::int32_t lastUsb_ = 0;
    bool hasUsbIndexFields_;
    bool conflict_ = false;
};

}  // namespace tolvarrules_54_0
