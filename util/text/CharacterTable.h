#pragma once

#include <array>
#include <cstdint>
#include <span>

/// The constant table of the characters that the library knows by their Unicode properties. Any thread may call.
namespace vesk::util {

/// The major class of a Unicode general category.
enum class CharacterClass : std::int32_t {
    Other = 0,
    Number = 2,
    Punctuation = 4,
    Letter = 5,
    Symbol = 8,
    Separator = 14,
    Mark = 20,
    None = 22,
};

/// A Unicode general category within its major class.
enum class CharacterSubclass : std::int32_t {
    Other = 0,
    Control = 1,
    DecimalDigit = 3,
    Uppercase = 6,
    Lowercase = 7,
    Modifier = 9,
    Math = 10,
    InitialQuote = 11,
    FinalQuote = 12,
    Currency = 13,
    Space = 15,
    Open = 16,
    Close = 17,
    Dash = 18,
    Connector = 19,
    Nonspacing = 21,
    None = 22,
};

struct CharacterTableEntry {
    char16_t codePoint;  ///< `utf8str::kNoCharacter` in the entry for characters that the table lacks.
    CharacterClass generalClass;
    CharacterSubclass subclass;
    std::uint16_t latin9Code;           ///< The code in ISO-8859-15; 0 for none.
    bool permitted;                     ///< See `hasOnlyPermittedChars`.
    char16_t caseMapping;               ///< The letter's partner in the other case; 0 for none.
    std::array<char, 6> decomposition;  ///< One level of canonical decomposition as UTF-8, filled with zero bytes.
};

/// The character's entry. If the table lacks it, the entry has no code point, no class, and zero in all else.
const CharacterTableEntry& lookupCharacter(char16_t codePoint);

/// The entries of all characters, in ascending order.
std::span<const CharacterTableEntry> characterTable();

/// A development aid: writes an array initialiser to standard output that maps each code point up to U+20AC to its
/// place in the table, or to 0xffff. Below U+0200 the place is the code point; the other characters follow without
/// gaps.
void writeCharacterIndex();

}  // namespace vesk::util
