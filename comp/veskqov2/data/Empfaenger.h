#pragma once

#include <optional>
#include <string_view>

#include "comp/veskqov2/data/QOVDaten.h"

namespace vesk::qov2 {

/// The recipient that a block's header names, without the white space around its texts. Views into the block.
struct Empfaenger {
    /// The id of a recipient that is a four-digit tax-office number.
    static constexpr std::string_view kFinanzamt = "F";
    /// The id of a recipient that is a state code.
    static constexpr std::string_view kLand = "L";

    explicit Empfaenger(const QOVDaten& block);

    bool isFinanzamt() const { return id == kFinanzamt; }
    /// The number of a tax office's state, which is its first two digits; nothing when they are no number.
    std::optional<int> getBundesland() const;

    std::string_view id;
    std::string_view text;
};

}  // namespace vesk::qov2
