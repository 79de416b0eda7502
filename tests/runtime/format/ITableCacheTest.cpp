/*
 * Checks how CSV text becomes a map from column names to values, and how compressed tables are
 * inflated and then found by name. Parsing is tested on plain text, the rest through descriptors
 * that CompressedTable supplies.
 */
#include <array>

#include <gmock/gmock.h>

#include "runtime/format/ITableCache.h"
#include "tests/support/CompressedTable.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::CompressedTable;
using testing::ThrowsMessage;

TEST(ITableCache, ReadsTrimmedColumnsAndSkipsEmptyLines) {
    // The row ";4" keeps its empty first cell as "", so both columns stay equally long.
    EXPECT_EQ(readCsvTable("T", "a; b\r\n1 ;2\r\n\n;4"), (Tabelle{{"a", {"1", ""}}, {"b", {"2", "4"}}}));
    // A repeated header name gathers the cells of both columns in one list, row by row.
    EXPECT_EQ(readCsvTable("T", "a;a\n1;2\n3;4\n"), (Tabelle{{"a", {"1", "2", "3", "4"}}}));
    EXPECT_EQ(readCsvTable("T", "a;b\n"), Tabelle{});
    EXPECT_EQ(readCsvTable("T", ""), Tabelle{});
}

TEST(ITableCache, RefusesARowThatDoesNotFitTheHeader) {
    EXPECT_THAT(
        [] { readCsvTable("T", "a;b\n1;2;"); },
        ThrowsMessage<std::runtime_error>("Erroneous csv-file T values 1;2; do not correspond to header size 2"));
    // A line with a single space is not empty: it counts as a row and is too short for two
    // columns.
    EXPECT_THROW(readCsvTable("T", "a;b\n "), std::runtime_error);
}

TEST(ITableCache, KeepsTheFirstTableOfAName) {
    const ITableCache cache(
        std::array{CompressedTable("T", "a\n1").deskriptor(), CompressedTable("T", "a\n2").deskriptor()});
    EXPECT_EQ(cache.getTable("T"), (Tabelle{{"a", {"1"}}}));
    EXPECT_THAT([&] { cache.getTable("U"); }, ThrowsMessage<std::out_of_range>("invalid map<K, T> key"));
}

TEST(ITableCache, RefusesDataThatDoNotInflateToTheStatedSize) {
    const CompressedTable table("T", "a\n1");
    TabellenDeskriptor deskriptor = table.deskriptor();
    deskriptor.uncompressedSize = 4;
    // The text has 3 bytes, so inflating into 4 succeeds and just the comparison of sizes reveals
    // the mismatch.
    EXPECT_THAT([&] { readCompressedTable(deskriptor); },
                ThrowsMessage<std::runtime_error>("0 != Z_OK || 3 != static_cast<uLongf>(4)"));
    deskriptor.uncompressedSize = 2;
    EXPECT_THROW(readCompressedTable(deskriptor), std::runtime_error);
}

}  // namespace
}  // namespace tolvarrules_54_0
