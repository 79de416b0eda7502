#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvarrules_54_0 {

/// Numbers the children of each open element by name: the first child of a name is 1, the next of the same name 2,
/// and every occurrence of a parent starts again at 1. Names are the numbers that `ElementNames` gives. Each call
/// takes the same short time however many children an element has, and the memory of one read serves the next.
/// Used by one read at a time.
class ChildOccurrences {
public:
    /// Begins a read: only the document is open, and its children are the top-level elements.
    void restart();

    /// The occurrence number of a new child called `name` of the innermost open element.
    std::int32_t count(std::uint32_t name);
    /// The child counted last opens; its own children are numbered from here on.
    void open();
    /// The innermost open element closes, and the numbers of its parent apply again.
    void close();

private:
    static constexpr std::uint64_t kNoElement = 0;

    struct Count {
        /// The open element whose children are counted.
        std::uint64_t parent = kNoElement;
        std::int32_t value = 0;
    };
    struct Replaced {
        std::uint32_t name;
        Count count;
    };
    struct Level {
        std::uint64_t element;
        /// Where the counts that the children of this element replaced begin in `replaced_`.
        std::size_t firstReplaced;
    };

    // Each name holds only the count of the element that had a child of that name last. The element that takes a
    // count over keeps the one it replaced and gives it back when it closes, since its owner may still be open, as
    // the outer element in <a><b><a/></b><a/></a> is.
    std::vector<Count> counts_;
    std::vector<Replaced> replaced_;
    std::vector<Level> open_;
    /// Elements are told apart by the number of their opening, which keeps growing from one read to the next, so
    /// that no count of an earlier read applies to a later one.
    std::uint64_t lastElement_ = kNoElement;
};

}  // namespace tolvarrules_54_0
