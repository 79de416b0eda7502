/*
 * Checks that the processing properties, once parsed, allow 4294967295 blocks, the largest 32-bit
 * unsigned number, and name F as receiver.
 */
#include <gtest/gtest.h>

#include "ustva/ProcessingProperties.h"

namespace vesk::ustva {
namespace {

TEST(ProcessingProperties, AllowAnyNumberOfBlocksForATaxOffice) {
    const qov2::DataProcessingInfo info(getProcessingProperties());
    EXPECT_EQ(info.getAllowMultipleData(), 4294967295U);
    EXPECT_EQ(info.getValidReceiver(), 'F');
}

}  // namespace
}  // namespace vesk::ustva
