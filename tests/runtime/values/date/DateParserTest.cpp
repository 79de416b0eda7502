/*
 * Checks the path from a text and its pattern to a DateTime, and back again. Parsing has two
 * stages: the text must fit the pattern, then the numbers must form a real date, and each stage
 * fails with its own message. hasDateParts asks only about the first stage, parseDateOrThrow needs
 * both, and toDateTime leaves the second to Boost. Two tests compare short ways of reading with
 * the general ones over whole ranges of input, so a change to either side must keep them in step.
 */
#include <gmock/gmock.h>

#include "runtime/values/CompiledPattern.h"
#include "runtime/values/date/DateCompletion.h"
#include "runtime/values/date/DateParser.h"
#include "runtime/values/date/TeilbekanntesDatum.h"
#include "tests/support/DateTimes.h"

namespace tolvarrules_54_0 {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using vesk::test::at;

TEST(DateParserTest, ReadsATextByItsPattern) {
    // Parts that the pattern lacks default to 1970, January, the first day and midnight: 31 in dd
    // becomes 1970-01-31. The quoted T must appear as a plain letter in the text.
    const std::pair<DatumMitFormat, const char*> cases[] = {
        {{"20240229", "yyyyMMdd"}, "2024-02-29"},
        {{"2024", "yyyy"}, "2024-01-01"},
        {{"31.12.2024", "dd.MM.yyyy"}, "2024-12-31"},
        {{"1.2.2024", "d.M.yyyy"}, "2024-02-01"},
        {{"31", "dd"}, "1970-01-31"},
        {{"235958", "HHmmss"}, "1970-01-01 23:59:58"},
        {{"2024-03-05T07:08:09", "yyyy-MM-dd'T'HH:mm:ss"}, "2024-03-05 07:08:09"},
        {{"5·3–2024", "d·M–yyyy"}, "2024-03-05"},
    };
    for (const auto& [datum, expected] : cases) {
        EXPECT_EQ(parseDateOrThrow(datum), at(expected)) << datum.wert;
    }
}

TEST(DateParserTest, ATextThatDoesNotFitItsPatternIsNeverADate) {
    // The separators must match in kind and order, and a dot in the pattern stands only for a dot.
    // Month 20 already fails here, whereas month 13 fits the pattern and is refused at the next
    // stage. The literal with FF is split because the hex escape would otherwise take in the
    // digits 02.
    const DatumMitFormat cases[] = {
        {"", "yyyyMMdd"},
        {"202401011", "yyyyMMdd"},
        {"2024-1-1", "yyyyMMdd"},
        {"20242001", "yyyyMMdd"},
        {"31-12-2024", "dd.MM.yyyy"},
        {"31112.2024", "dd.MM.yyyy"},
        {"31.12.24", "dd.MM.yyyy"},
        {"31–12·2024", "dd·MM–yyyy"},
        {"01.02.24", "dd.MM.yy"},
        {"01\xFF"
         "02",
         "dd.MM"},
        {"0102", "dddd"},
        {"", ""},
    };
    const auto refuses =
        ThrowsMessage<std::runtime_error>(StrEq("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden."));
    for (const DatumMitFormat& datum : cases) {
        SCOPED_TRACE(datum.wert);
        EXPECT_FALSE(hasDateParts(datum));
        EXPECT_THAT([&] { parseDateOrThrow(datum); }, refuses);
        EXPECT_THAT([&] { toDateTime(datum); }, refuses);
    }
}

TEST(DateParserTest, ImpossibleNumbersFitThePatternButAreRefused) {
    // 29.02 is refused because the missing year defaults to 1970, which is not a leap year. The
    // year 1399 lies just before the first one the calendar holds.
    const DatumMitFormat cases[] = {{"20230229", "yyyyMMdd"}, {"20241301", "yyyyMMdd"},     {"1399", "yyyy"},
                                    {"29.02", "dd.MM"},       {"00.00.0000", "dd.MM.yyyy"}, {"24:00", "HH:mm"}};
    for (const DatumMitFormat& datum : cases) {
        SCOPED_TRACE(datum.wert);
        EXPECT_TRUE(hasDateParts(datum));
        EXPECT_THAT([&] { parseDateOrThrow(datum); },
                    ThrowsMessage<std::runtime_error>(StrEq("ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, "
                                                            "Stunde, Minute und Sekunde sind ungueltig.")));
    }
}

TEST(DateParserTest, TheLenientFormLeavesTheNumbersToTheCalendar) {
    EXPECT_THROW(toDateTime({"20230229", "yyyyMMdd"}), boost::gregorian::bad_day_of_month);
    // The hours are added to midnight as a duration, so 25:30 runs over into 01:30 of the next
    // day.
    EXPECT_EQ(toDateTime({"25:30", "HH:mm"}), at("1970-01-02 01:30"));
}

TEST(DateParserTest, ReadingByPositionAcceptsWhatTheExpressionAccepts) {
    for (const char* pattern : {"dd", "MM", "HH", "mm", "ss"}) {
        const CompiledPattern& expression = buildDatePatternRegex(pattern);
        // The characters run from / to :, the direct neighbours of 0 and 9, which gives 12 times
        // 12 texts for each pattern. Both ways must agree on all of them, whether accepted or
        // refused.
        for (char first = '0' - 1; first <= '9' + 1; ++first) {
            for (char second = '0' - 1; second <= '9' + 1; ++second) {
                const std::string text{first, second};
                EXPECT_EQ(hasDateParts({text, pattern}), expression.matches(text)) << text << " in " << pattern;
            }
        }
    }
}

TEST(DateParserTest, APlainYearReadsAsTheGeneralParserReadsIt) {
    // The short way answers exactly where the general one finds a date, and with the same date.
    for (int number = 0; number <= 9999; ++number) {
        std::string text = std::to_string(number);
        // Pads to four digits, so 7 is tested as 0007.
        text.insert(0, 4 - text.size(), '0');
        const DatumMitFormat datum{text, std::string(kPlainYearPattern)};
        // An unknown year counts as no date here, since the short way has no separate answer for
        // it.
        const DateTime general = isYearUnknown(datum) ? DateTime() : parseDate(datum, 2024);
        const std::optional<DateTime> plain = readPlainYear(text);
        EXPECT_EQ(plain.has_value(), !general.is_not_a_date_time()) << text;
        if (plain) {
            EXPECT_EQ(*plain, general) << text;
        }
    }
    // These fixed results make sure that the two ways do not agree merely by finding nothing.
    EXPECT_EQ(readPlainYear("1400"), at("1400-01-01"));
    EXPECT_EQ(readPlainYear("9999"), at("9999-01-01"));
    // +202 and -202 have the right length and would pass as signed numbers, so all four characters
    // must be digits.
    for (const char* other : {"", "202", "20234", " 2023", "2023 ", "20a4", "+202", "-202"}) {
        EXPECT_EQ(readPlainYear(other), std::nullopt) << other;
    }
}

TEST(DateParserTest, WritesADateInAPattern) {
    // A pattern without any date letters acts as a separator written after each of day, month and
    // year: / gives 5/3/2024/ and the empty pattern 532024.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyyMMdd", "20240305"},     {"dd.MM.", "05.03."},
        {"d.M.yyyy", "05.03.2024"},   {"", "532024"},
        {"/", "5/3/2024/"},           {"yyyy-MM-dd'T'HH:mm:ss", "2024-03-05T07:08:09"},
        {"dd·MM·yyyy", "05·03·2024"}, {"d–M–", "05–03–"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(formatDate(at("2024-03-05 07:08:09"), pattern), expected);
    }
    EXPECT_THROW(formatDate(DateTime(), "yyyy"), std::invalid_argument);
}

}  // namespace
}  // namespace tolvarrules_54_0
