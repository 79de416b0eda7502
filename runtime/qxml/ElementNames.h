#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tolvarrules_54_0 {

class UniversalStringTranscoder;

/// The element names that a parser has met, each numbered and converted to UTF-8 once, so that the elements of later
/// payloads find theirs without converting. Used by one read at a time.
class ElementNames {
public:
    struct Name {
        /// The names are numbered from 0 in the order in which they were first met.
        std::uint32_t id;
        std::string utf8;
    };

    /// The entry of `name`, added when it is new. It stays valid until `forgetIfMany`.
    const Name& find(std::u16string_view name, UniversalStringTranscoder& transcoder);
    /// The same entry for the name in UTF-8.
    const Name& find(std::string_view name, UniversalStringTranscoder& transcoder);
    /// Between reads: drops every name once a payload has brought many, so that their memory is not kept.
    void forgetIfMany();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view name) const { return std::hash<std::u16string_view>()(name); }
    };

    struct Utf8Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    std::unordered_map<std::u16string, Name, Hash, std::equal_to<>> names_;
    /// The entries of `names_` that have been asked for in UTF-8.
    std::unordered_map<std::string, const Name*, Utf8Hash, std::equal_to<>> byUtf8_;
};

}  // namespace tolvarrules_54_0
