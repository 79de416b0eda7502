/*
 * Keeps trimmed views of a block's recipient texts and reads the state from the first two
 * characters, so that "2801" gives 28.
 */
#include "comp/veskqov2/data/Empfaenger.h"

#include "util/text/Conversions.h"
#include "util/text/StringUtils.h"

namespace vesk::qov2 {

Empfaenger::Empfaenger(const QOVDaten& block)
    : id(util::trimView(block.getEmpfaengerId())), text(util::trimView(block.getEmpfaenger())) {}

std::optional<int> Empfaenger::getBundesland() const {
    constexpr std::size_t kStateDigits = 2;
    return util::tryFromString<int>(text.substr(0, kStateDigits));
}

}  // namespace vesk::qov2
