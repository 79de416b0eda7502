#include "util/text/CharacterClassTable.h"

#include <algorithm>
#include <set>
#include <string>

#include "util/text/CharacterTable.h"
#include "util/text/Utf8.h"

namespace vesk::util {
namespace {

/// Each of the letters may be followed by the diacritics.
struct Sequences {
    std::u16string_view letters;
    std::string_view diacritics;
};

constexpr Sequences kSequences[] = {
    {u"CcFfGgKkMmPpSsTtZz", "\u0300"},
    {u"JjÿĪī", "\u0301"},
    {u"DdKkLlMmNn", "\u0302"},
    {u"CcFfHhKkNnPpSsTtZzÛûḲḳṢṣṬṭỤụ", "\u0304"},
    {u"CcMmNnRrZzÇç", "\u0306"},
    {u"KkUu", "\u0307"},
    {u"CcTZzẠạỌọỤụ", "\u0308"},
    {u"Aa", "\u030B"},
    {u"J", "\u030C"},
    {u"ēō", "\u030D"},
    {u"Mm", "\u0310"},
    {u"CcKkPpTtČč", "\u0315"},
    {u"KkTt", "\u031B"},
    {u"Ss", "\u031B\u0304"},
    {u"CcPpČč", "\u0323"},
    {u"LlRr", "\u0325"},
    {u"LlRr", "\u0325\u0304"},
    {u"CcHhKkLlNnŽž", "\u0326"},
    {u"ZzŽž", "\u0327"},
    {u"Cc", "\u0328\u0306"},
    {u"HSs", "\u0331"},
    {u"K", "\u035FH"},
    {u"Kk", "\u035Fh"},
};

/// The bytes of every character and sequence that an accepted text is made of.
std::set<std::string> acceptedUnits() {
    std::set<std::string> units;
    const auto add = [&units](char16_t letter, std::string_view diacritics) {
        std::string unit;
        units.insert(utf8str::appendUtf8(unit, letter).append(diacritics));
    };
    for (const CharacterTableEntry& entry : characterTable()) {
        if (entry.generalClass != CharacterClass::Mark) {
            add(entry.codePoint, {});
        }
    }
    for (const Sequences& sequences : kSequences) {
        for (const char16_t letter : sequences.letters) {
            add(letter, sequences.diacritics);
        }
    }
    return units;
}

}  // namespace

CharacterClassTable::CharacterClassTable() {
    addState();
    std::vector<State> extensible;
    const std::set<std::string> units = acceptedUnits();
    for (auto current = units.begin(); current != units.end();) {
        const std::string_view unit = *current++;
        // In sorted order, a unit that can go on stands right before its first extension.
        if (current != units.end() && current->starts_with(unit)) {
            extensible.push_back(addPath(unit));
        } else {
            const State beforeLastByte = addPath(unit.substr(0, unit.size() - 1));
            rows_[beforeLastByte][static_cast<unsigned char>(unit.back())] = kStart;
        }
    }
    for (const State state : extensible) {
        continueAsAtStart(state);
    }
}

CharacterClassTable::State CharacterClassTable::addState() {
    rows_.emplace_back().fill(kReject);
    return static_cast<State>(rows_.size() - 1);
}

/// Follows the bytes from the start state, adding the states that are missing, and returns the last one.
CharacterClassTable::State CharacterClassTable::addPath(std::string_view bytes) {
    State state = kStart;
    for (const char byte : bytes) {
        if (next(state, byte) == kReject) {
            const State added = addState();
            rows_[state][static_cast<unsigned char>(byte)] = added;
        }
        state = next(state, byte);
    }
    return state;
}

/// Lets a new unit begin in the state. That is unambiguous: extensions begin with a combining mark, and units never do.
void CharacterClassTable::continueAsAtStart(State state) {
    std::ranges::transform(rows_[state], rows_[kStart], rows_[state].begin(),
                           [](State own, State atStart) { return own == kReject ? atStart : own; });
}

const CharacterClassTable& characterClassTable() {
    static const CharacterClassTable table;
    return table;
}

std::size_t checkCharacterClasses(std::string_view text) {
    if (text.ends_with('\0')) {
        text.remove_suffix(1);
    }
    const CharacterClassTable& table = characterClassTable();
    CharacterClassTable::State state = CharacterClassTable::kStart;
    for (std::size_t i = 0; i < text.size(); ++i) {
        state = table.next(state, text[i]);
        if (state == CharacterClassTable::kReject) {
            return i + 1;
        }
    }
    return table.accepts(state) ? 0 : text.size();
}

}  // namespace vesk::util
