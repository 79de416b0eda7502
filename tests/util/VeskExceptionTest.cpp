#include <gtest/gtest.h>

#include "util/VeskException.h"

namespace vesk::exception {
namespace {

TEST(VeskException, DefaultsToTheUnknownCodeAndToleratesANullMessage) {
    const VeskException plain("text");
    EXPECT_EQ(plain.getCode(), 610001001);
    EXPECT_STREQ(plain.what(), "text");

    const VeskException silent(610001053, static_cast<const char*>(nullptr));
    EXPECT_EQ(silent.getCode(), 610001053);
    EXPECT_EQ(silent.getMessage(), "");
}

}  // namespace
}  // namespace vesk::exception
