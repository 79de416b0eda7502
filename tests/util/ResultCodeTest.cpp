#include <sstream>

#include <gtest/gtest.h>

#include "util/ResultCode.h"

namespace vesk::util {
namespace {

TEST(ResultCode, NamesOnlyTheListedCodes) {
    EXPECT_STREQ(getResultCodeName(0), "VESK_OK");
    EXPECT_STREQ(getResultCodeName(610001002), "VESK_GLOBAL_PRUEF_FEHLER");
    EXPECT_STREQ(getResultCodeName(610201130), "VESK_CRYPT_E_DRUMB_EXCEPTION");
    EXPECT_STREQ(getResultCodeName(610501015), "VESK_PRINT_PDFCALLBACK");
    for (const int code : {-1, 1, 610001000, 610001004, 610201143, 610501016}) {
        EXPECT_STREQ(getResultCodeName(code), "UNKNOWN_ERROR_CODE") << code;
    }
}

TEST(ResultCode, IsWrittenAsItsName) {
    std::ostringstream stream;
    stream << ResultCode{610001003};
    EXPECT_EQ(stream.str(), "VESK_GLOBAL_HINWEISE");
}

}  // namespace
}  // namespace vesk::util
