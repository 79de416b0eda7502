#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "runtime/interfaces/meta/MetaKeys.h"

namespace tolvarrules_54_0 {

/// The few properties that a format answers by key. Filled while the format is built, read-only afterwards.
class FormatProperties {
public:
    /// Each key is added at most once. The value takes the key's type, so it reads back through `getProperty`.
    template <typename T>
    void add(MetaKey<T> key, std::type_identity_t<T> value) {
        entries_.emplace_back(key.text, std::move(value));
    }

    const boost::any& getOr(std::string_view key, const boost::any& absent) const {
        for (const auto& [name, value] : entries_) {
            if (name == key) {
                return value;
            }
        }
        return absent;
    }

private:
    std::vector<std::pair<std::string_view, boost::any>> entries_;
};

}  // namespace tolvarrules_54_0
