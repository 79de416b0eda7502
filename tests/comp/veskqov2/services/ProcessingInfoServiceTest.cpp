#include <gtest/gtest.h>

#include "comp/veskqov2/services/ProcessingInfoService.h"

namespace vesk::qov2 {
namespace {

TEST(ProcessingInfoService, AddsPropertiesButNeverOverwritesOne) {
    ProcessingInfoService service(nullptr, {{"allowPrinting", "true"}});
    std::string value = "untouched";
    EXPECT_FALSE(service.getProperty("new", value));
    EXPECT_EQ(value, "untouched");

    service.setProperty("allowPrinting", "false");
    service.setProperty("new", "1");
    EXPECT_TRUE(service.getProperty("allowPrinting", value));
    EXPECT_EQ(value, "true");
    EXPECT_TRUE(service.getProperty("new", value));
    EXPECT_EQ(value, "1");
}

}  // namespace
}  // namespace vesk::qov2
