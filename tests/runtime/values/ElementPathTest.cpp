/*
 * Checks the functions that cut slash-separated element paths into first element, parent, last
 * element and prefixes, and that decide whether one path lies below another.
 */
#include <array>
#include <stdexcept>

#include <gtest/gtest.h>

#include "runtime/values/ElementPath.h"

namespace tolvarrules_54_0 {
namespace {

TEST(ElementPath, IsCutAtItsFirstAndLastSlash) {
    // The first element starts at index 1 whatever stands at index 0, hence "ame" for "Name"; an
    // empty path has no such index and throws.
    const std::array<std::string_view, 4> cases[] = {
        {"/A/B/C", "A", "/A/B", "C"},
        {"/Akte", "Akte", "", "Akte"},
        {"/", "", "", ""},
        {"Name", "ame", "", "Name"},
    };
    for (const auto& [path, first, parent, last] : cases) {
        EXPECT_EQ(getFirstPathElement(path), first);
        EXPECT_EQ(parentPath(path), parent);
        EXPECT_EQ(getLastPathElement(path), last);
    }
    EXPECT_THROW(getFirstPathElement(""), std::out_of_range);
}

TEST(ElementPath, APrefixEndsBehindTheElementAtItsDepth) {
    EXPECT_EQ(pathDepth("/A"), 0);
    EXPECT_EQ(pathDepth("/A/Bc/D"), 2);
    EXPECT_EQ(pathPrefix("/A/Bc/D", 0), "/A");
    EXPECT_EQ(pathPrefix("/A/Bc/D", 1), "/A/Bc");
    EXPECT_EQ(pathPrefix("/A/Bc/D", 2), "/A/Bc/D");
    // A depth beyond the last element yields the whole path.
    EXPECT_EQ(pathPrefix("/A/Bc/D", 9), "/A/Bc/D");
}

TEST(ElementPath, OnlyWholeElementsLieAboveAPath) {
    EXPECT_TRUE(isBelowPath("/A", "/A/B"));
    EXPECT_TRUE(isBelowPath("/A/", "/A/B"));
    // Sharing leading letters is not enough: the prefix must end at a slash.
    EXPECT_FALSE(isBelowPath("/A", "/AB/C"));
    EXPECT_FALSE(isBelowPath("/A", "/A"));
}

}  // namespace
}  // namespace tolvarrules_54_0
