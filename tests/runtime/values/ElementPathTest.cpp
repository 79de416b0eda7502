#include <array>
#include <stdexcept>

#include <gtest/gtest.h>

#include "runtime/values/ElementPath.h"

namespace tolvarrules_54_0 {
namespace {

TEST(ElementPath, IsCutAtItsFirstAndLastSlash) {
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

}  // namespace
}  // namespace tolvarrules_54_0
