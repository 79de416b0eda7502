#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarrules_54_0 {

/// One table of a data kind, as `readCsvTable` reads it, compressed.
struct TabellenDeskriptor {
    std::string_view name;
    /// The length of the table's text in bytes.
    std::uint32_t uncompressedSize = 0;
    /// A zlib stream.
    std::span<const unsigned char> data{};
};

/// The texts of each column in row order, by column name.
using Tabelle = std::map<std::string, std::vector<std::string>, std::less<>>;

/// The tables from which enumerations take their values. Immutable, so any thread may read it.
class ITableCache {
public:
    /// Reads all tables, and throws as `readCompressedTable` does. Of two with one name, the first counts.
    explicit ITableCache(std::span<const TabellenDeskriptor> tabellen);
    virtual ~ITableCache() = default;

    /// Throws `std::out_of_range` for an unknown name.
    const Tabelle& getTable(std::string_view name) const;

private:
    std::map<std::string, Tabelle, std::less<>> tabellen_;
};

/// Throws `std::runtime_error` when the data do not inflate to the stated size, and as `readCsvTable` does.
Tabelle readCompressedTable(const TabellenDeskriptor& deskriptor);

/// Reads a line of column names and one line per row, with ';' between the trimmed values and no quoting.
/// A table without rows has no columns. Throws `std::runtime_error` for a row that does not fit the first line.
Tabelle readCsvTable(std::string_view name, std::string_view text);

/// Throws `std::out_of_range` when the table has no such column.
const std::vector<std::string>& getColumn(const Tabelle& tabelle, std::string_view name);

}  // namespace tolvarrules_54_0
