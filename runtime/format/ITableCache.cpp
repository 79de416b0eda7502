/*
 * Inflates compressed CSV tables once, at construction, and then serves them by name. The
 * constructor sends each descriptor through readCompressedTable, which passes the inflated text on
 * to readCsvTable to be split into columns. Lookups of a table and of a column share getEntry, so
 * an unknown name fails alike in both.
 */
#include "runtime/format/ITableCache.h"

#include <stdexcept>

#include <zlib.h>

#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

template <typename Map>
const typename Map::mapped_type& getEntry(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return found->second;
}

}  // namespace

ITableCache::ITableCache(std::span<const TabellenDeskriptor> tabellen) {
    for (const TabellenDeskriptor& deskriptor : tabellen) {
        // The table is inflated and parsed before emplace looks at the name, so a repeated name
        // still costs that work and can still throw.
        tabellen_.emplace(deskriptor.name, readCompressedTable(deskriptor));
    }
}

const Tabelle& ITableCache::getTable(std::string_view name) const {
    return getEntry(tabellen_, name);
}

Tabelle readCompressedTable(const TabellenDeskriptor& deskriptor) {
    std::string text(deskriptor.uncompressedSize, '\0');
    // Goes in as the room in text and comes back as the number of bytes written.
    uLongf length = deskriptor.uncompressedSize;
    const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &length, deskriptor.data.data(),
                                  static_cast<uLong>(deskriptor.data.size()));
    // A stream longer than stated fails in uncompress itself. A shorter one ends with Z_OK, and
    // only the length gives it away.
    if (result != Z_OK || length != text.size()) {
        throw std::runtime_error(std::to_string(result) + " != Z_OK || " + std::to_string(length) +
                                 " != static_cast<uLongf>(" + std::to_string(text.size()) + ")");
    }
    return readCsvTable(deskriptor.name, text);
}

Tabelle readCsvTable(std::string_view name, std::string_view text) {
    const std::vector<std::string> lines = RtString::split(text, '\n');
    std::vector<std::string> header = RtString::split(lines.front(), ';');
    for (std::string& columnName : header) {
        columnName = RtString::trim(columnName);
    }

    Tabelle tabelle;
    for (const std::string& line : std::span(lines).subspan(1)) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> values = RtString::split(line, ';');
        if (values.size() != header.size()) {
            throw std::runtime_error("Erroneous csv-file " + std::string(name) + " values " + line +
                                     " do not correspond to header size " + std::to_string(header.size()));
        }
        // Each row adds one value per header field, so with distinct column names the same index
        // means the same row in every column.
        for (std::size_t column = 0; column < header.size(); ++column) {
            tabelle[header[column]].push_back(RtString::trim(values[column]));
        }
    }
    return tabelle;
}

const std::vector<std::string>& getColumn(const Tabelle& tabelle, std::string_view name) {
    return getEntry(tabelle, name);
}

}  // namespace tolvarrules_54_0
