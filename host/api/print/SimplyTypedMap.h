#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace vesk::print2 {

/// Texts by name.
using EntryMap = std::map<std::string, std::string, std::less<>>;

/// A flat set of variables: the parameters that a template gives a class, or what a fixation exports.
class SimplyTypedMap {
public:
    SimplyTypedMap() = default;
    explicit SimplyTypedMap(EntryMap entries) : entries_(std::move(entries)) {}

    /// False when there is no such variable; `value` then stays as it is.
    bool getStringVariable(std::string_view name, std::string& value) const {
        const auto found = entries_.find(name);
        if (found == entries_.end()) {
            return false;
        }
        value = found->second;
        return true;
    }

    /// The empty text when there is no such variable.
    std::string getString(std::string_view name) const {
        std::string value;
        getStringVariable(name, value);
        return value;
    }

    /// Adds the variable or overwrites it.
    void setStringVariable(std::string_view name, std::string_view value) {
        entries_.insert_or_assign(std::string(name), std::string(value));
    }

    const EntryMap& getEntries() const { return entries_; }

private:
    EntryMap entries_;
};

}  // namespace vesk::print2
