#include <ctime>
#include <utility>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "util/date/VeskDate.h"

namespace vesk::util {
namespace {

TEST(VeskDate, StartsAsTheLocalTime) {
    const VeskDate now;
    std::tm fields{};
    fields.tm_year = now.getYear() - 1900;
    fields.tm_mon = now.getMonth() - 1;
    fields.tm_mday = now.getDay();
    fields.tm_sec = now.getSecondsOfDay();
    const std::time_t reference = std::time(nullptr);
    fields.tm_isdst = std::localtime(&reference)->tm_isdst;
    EXPECT_NEAR(std::difftime(std::mktime(&fields), reference), 0, 60);
}

TEST(VeskDate, ReadsADateWithAnOptionalTime) {
    EXPECT_EQ(VeskDate("5.3.2024 7:08:09").format("<%c>"), "<07:08:09 05.03.2024>");
    EXPECT_EQ(VeskDate("05.03.2024").toString(), "00:00:00 05.03.2024");
    EXPECT_EQ(VeskDate("05.03.2024 ").toString(), "00:00:00 05.03.2024");
    for (const char* text : {"", "05.03", "05.03.2024.", "05.03.2024 12:30", "05.03.2024 12:30:x"}) {
        EXPECT_THROW(VeskDate{text}, boost::bad_lexical_cast) << text;
    }
}

TEST(VeskDate, ReadsATimeStampAsFarAsItGoes) {
    const std::pair<const char*, const char*> cases[] = {
        {"20240115123045", "15.01.2024 12:30:45.000"},
        {"2024", "00.00.2024 00:00:00.000"},
        {"x20240115", "00.00.0000 00:00:00.000"},
    };
    for (const auto& [text, expected] : cases) {
        VeskDate date;
        EXPECT_TRUE(parseDateTime(text, date)) << text;
        EXPECT_EQ(date.format("%d.%m.%Y %H:%M:%S.%X"), expected);
    }

    VeskDate date("05.03.2024");
    EXPECT_FALSE(parseDateTime("", date));
    EXPECT_FALSE(parseDateTime(" \t", date));
    EXPECT_EQ(date, VeskDate("05.03.2024"));
}

TEST(VeskDate, PassingMidnightMovesTheDate) {
    VeskDate date("30.12.2024 23:30:00");
    date.add(1, 1, 1, 1, 0, 0, 0);
    EXPECT_EQ(date.toString(), "00:30:00 01.01.2025");
    date.subtract(1, 1, 0, 1, 0, 0, 0);
    EXPECT_EQ(date.toString(), "23:30:00 31.12.2024");
    EXPECT_EQ((date + 3 - 1).toString(), "23:30:00 02.01.2025");
}

TEST(VeskDate, TheDifferenceHasASignAndASize) {
    const VeskDate early("28.02.2024 23:00:00");
    VeskDate late("02.03.2024 01:03:04");
    late.setMillisecond(5);
    EXPECT_LT(early, late);
    EXPECT_THAT(late - early, testing::FieldsAre(true, 2, 2, 4, 3, 5));
    EXPECT_THAT(early - late, testing::FieldsAre(false, 2, 2, 4, 3, 5));
    EXPECT_TRUE((early - VeskDate(early)).positive);
}

}  // namespace
}  // namespace vesk::util
