#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vesk::util {

/// An automaton over the bytes of a UTF-8 text. It accepts the characters of the character table, but combining marks
/// only in a fixed list of sequences with their base letters. Immutable, so any thread may use it.
class CharacterClassTable {
public:
    using State = std::uint16_t;

    static constexpr State kStart = 0;
    /// No accepted text begins with the bytes read so far. Must not be passed to `next` or `accepts`.
    static constexpr State kReject = 0xFFFF;

    CharacterClassTable();

    State next(State state, char byte) const { return rows_[state][static_cast<unsigned char>(byte)]; }

    /// Whether a text may end in this state.
    bool accepts(State state) const { return next(state, ' ') == kStart; }

private:
    using Row = std::array<State, 256>;

    State addState();
    State addPath(std::string_view bytes);
    void continueAsAtStart(State state);

    std::vector<Row> rows_;
};

/// The shared automaton, built on first use.
const CharacterClassTable& characterClassTable();

/// 0 if the automaton accepts the text. Otherwise the 1-based position of the byte that it rejects, or the text's
/// length if that ends inside a character or sequence. One zero byte at the end counts as a terminator.
std::size_t checkCharacterClasses(std::string_view text);

}  // namespace vesk::util
