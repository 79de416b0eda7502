#include "util/text/CharacterTable.h"

#include <algorithm>
#include <iostream>
#include <iterator>

#include "util/text/Conversions.h"
#include "util/text/Utf8.h"

namespace vesk::util {
namespace {

using Class = CharacterClass;
using Subclass = CharacterSubclass;

constexpr CharacterTableEntry kEntries[] = {
#include "util/text/CharacterTableRows.inc"
};

constexpr CharacterTableEntry kMissing = {utf8str::kNoCharacter, Class::None, Subclass::None, 0, false, 0, {}};

/// Nearly all characters of real texts lie below U+0200, and are found here without a search.
constexpr auto kDirectSlots = [] {
    std::array<CharacterTableEntry, 0x200> slots{};
    slots.fill(kMissing);
    for (const CharacterTableEntry& entry : kEntries) {
        if (entry.codePoint < slots.size()) {
            slots[entry.codePoint] = entry;
        }
    }
    return slots;
}();

}  // namespace

const CharacterTableEntry& lookupCharacter(char16_t codePoint) {
    if (codePoint < kDirectSlots.size()) {
        return kDirectSlots[codePoint];
    }
    const auto* entry = std::ranges::lower_bound(kEntries, codePoint, {}, &CharacterTableEntry::codePoint);
    return entry != std::end(kEntries) && entry->codePoint == codePoint ? *entry : kMissing;
}

std::span<const CharacterTableEntry> characterTable() {
    return kEntries;
}

void writeCharacterIndex() {
    constexpr char16_t kEuroSign = 0x20AC;
    constexpr std::uint16_t kNoPlace = 0xFFFF;
    constexpr int kValuesPerLine = 16;
    std::uint16_t nextPlace = kDirectSlots.size();
    for (char16_t codePoint = 0; codePoint <= kEuroSign; ++codePoint) {
        std::uint16_t place = kNoPlace;
        if (lookupCharacter(codePoint).codePoint == codePoint) {
            place = codePoint < kDirectSlots.size() ? codePoint : nextPlace++;
        }
        std::cout << "0x" << toHexString(place, false) << ((codePoint + 1) % kValuesPerLine == 0 ? ", \n" : ", ");
    }
}

}  // namespace vesk::util
