#include "runtime/store/UsbMapping.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/values/ElementPath.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::int32_t kFirstUsb = 1;

bool isMarker(std::int32_t usb) {
    return usb == kAnyIndex || usb == kNoUsb;
}

std::int32_t lookUp(const UsbMapping::UsbTable& table, std::int32_t usb, std::int32_t absent) {
    const auto entry = table.find(usb);
    return entry != table.end() ? entry->second : absent;
}

}  // namespace

UsbMapping::UsbMapping(const IMetaDataValidierung& meta)
    : meta_(meta), hasUsbIndexFields_(!meta.getUsbIndexFeldNamen().empty()) {}

void UsbMapping::registerUsb(const RtInternalIdentifier& identifier, const std::string& wert) {
    if (!hasUsbIndexFields_) {
        internalNumberFor(identifier.getUsb());
        return;
    }
    if (!isUsbIndexField(identifier.getName())) {
        return;
    }
    Group& group = groups_[groupKey(identifier, identifier.getFirstIndex())];
    const std::int32_t internalUsb = internalNumberFor(boost::lexical_cast<std::int32_t>(wert));
    if (group.deliveredByInternal.contains(internalUsb)) {
        conflict_ = true;
    } else {
        group.link(internalUsb, identifier.getUsb());
    }
}

std::int32_t UsbMapping::toInternalUsb(const RtInternalIdentifier& identifier) {
    const std::int32_t deliveredUsb = identifier.getUsb();
    if (isMarker(deliveredUsb) || meta_.getMaxUSB(identifier.getName()) == kNoUsb) {
        return deliveredUsb;
    }
    if (!hasUsbIndexFields_) {
        return internalNumberFor(deliveredUsb);
    }
    const std::int32_t firstIndex = identifier.getFirstIndex();
    Group& group = groups_[groupKey(identifier, firstIndex == kAnyIndex ? 1 : firstIndex)];
    if (!group.internalByDelivered.contains(deliveredUsb)) {
        // No usb index field numbered this repetition. A number of its own keeps its values addressable.
        conflict_ = true;
        group.link(++lastUsb_, deliveredUsb);
    }
    return group.internalByDelivered.at(deliveredUsb);
}

std::int32_t UsbMapping::toExternalUsb(const RtInternalIdentifier& identifier) const {
    const std::int32_t internalUsb = identifier.getUsb();
    if (isMarker(internalUsb)) {
        return internalUsb;
    }
    if (!hasUsbIndexFields_) {
        return lookUp(externalByInternal_, internalUsb, kFirstUsb);
    }
    const auto group = groups_.find(groupKey(identifier, identifier.getFirstIndex()));
    return group != groups_.end() ? lookUp(group->second.deliveredByInternal, internalUsb, kFirstUsb) : kFirstUsb;
}

std::string UsbMapping::formatUsb(std::int32_t internalUsb) const {
    return std::to_string(lookUp(externalByInternal_, internalUsb, 0));
}

bool UsbMapping::isUsbIndexField(std::string_view name) const {
    const auto& names = meta_.getUsbIndexFeldNamen();
    return std::ranges::find(names, name) != names.end();
}

void UsbMapping::Group::link(std::int32_t internalUsb, std::int32_t deliveredUsb) {
    deliveredByInternal[internalUsb] = deliveredUsb;
    internalByDelivered[deliveredUsb] = internalUsb;
}

UsbMapping::GroupKey UsbMapping::groupKey(const RtInternalIdentifier& identifier, std::int32_t firstIndex) const {
    return {getFirstPathElement(meta_.getPfadName(identifier.getName())), firstIndex};
}

std::int32_t UsbMapping::internalNumberFor(std::int32_t externalUsb) {
    const auto [entry, isNew] = internalByExternal_.try_emplace(externalUsb, lastUsb_ + 1);
    if (isNew) {
        externalByInternal_[++lastUsb_] = externalUsb;
    }
    return entry->second;
}

}  // namespace tolvarrules_54_0
