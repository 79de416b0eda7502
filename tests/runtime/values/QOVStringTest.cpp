/*
 * Checks how joining texts combines their states: one known part makes the result known, while one
 * invalid part makes it invalid.
 */
#include <gtest/gtest.h>

#include "runtime/values/QOVString.h"

namespace tolvarrules_54_0 {
namespace {

TEST(QOVString, AConcatenationIsKnownAsSoonAsOnePartIs) {
    const QOVString known("a", false, false);
    const QOVString unknown = QOVString::unknown();
    EXPECT_EQ((known + unknown + "b").getText(), "ab");
    EXPECT_FALSE((unknown + known).isUnknown());
    EXPECT_FALSE((unknown + "b").isUnknown());
    // Appending an empty literal adds no known part.
    EXPECT_TRUE((unknown + unknown + "").isUnknown());
    EXPECT_TRUE((known + QOVString::invalid() + "b").isInvalid());
}

}  // namespace
}  // namespace tolvarrules_54_0
