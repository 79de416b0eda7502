#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "runtime/format/ITableCache.h"

namespace test_support {

/// A table text in the form in which a data kind carries it.
class CompressedTable {
public:
    /// The name is not copied.
    CompressedTable(std::string_view name, std::string_view text)
        : name_(name), size_(static_cast<std::uint32_t>(text.size())), data_(compressBound(text.size())) {
        uLongf length = data_.size();
        if (compress(data_.data(), &length, reinterpret_cast<const Bytef*>(text.data()), text.size()) != Z_OK) {
            throw std::runtime_error("The table could not be compressed.");
        }
        data_.resize(length);
    }

    /// Valid as long as this object.
    tolvarrules_54_0::TabellenDeskriptor deskriptor() const { return {name_, size_, data_}; }

private:
    std::string_view name_;
    std::uint32_t size_;
    std::vector<unsigned char> data_;
};

}  // namespace test_support
