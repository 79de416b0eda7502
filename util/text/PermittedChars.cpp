#include "util/text/PermittedChars.h"

#include <string>

#include "util/text/CharacterClassTable.h"
#include "util/text/CharacterTable.h"
#include "util/text/Utf8.h"

namespace vesk::util {

bool hasOnlyPermittedChars(std::string_view text, bool useTable) {
    if (useTable) {
        return positionAfterFirstNotPermitted(text, false) == std::string::npos;
    }
    return checkCharacterClasses(text) == 0;
}

std::size_t positionAfterFirstNotPermitted(std::string_view text, bool allowControls) {
    for (std::size_t position = 0; position < text.size();) {
        const CharacterTableEntry& entry = lookupCharacter(utf8str::nextCodePoint(position, text));
        // Tab, line feed and carriage return are the table's only control characters.
        const bool allowed = entry.permitted || (allowControls && entry.subclass == CharacterSubclass::Control);
        if (!allowed) {
            return position;
        }
    }
    return std::string::npos;
}

}  // namespace vesk::util
