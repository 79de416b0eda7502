#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/BaseObject.h"
#include "host/api/print/SimplyTypedMap.h"

namespace vesk::print2 {

/// The variables of one scope. Reading falls back to the enclosing scopes; writing always goes to this one. Numbers
/// are kept as decimal texts, so a variable can be read in another type than it was written in.
class FormatStateVariables {
public:
    explicit FormatStateVariables(int contextId = 0, BaseIntrusivePtr<const FormatStateVariables> enclosing = nullptr)
        : contextId_(contextId), enclosing_(std::move(enclosing)) {}

    /// Tells the stores of one print apart in log lines.
    int getContextId() const { return contextId_; }

    bool isDefined(std::string_view name) const { return find(name) != nullptr; }

    /// False when the variable is not defined; `value` then stays as it is.
    bool getStringVariable(std::string_view name, std::string& value) const {
        const std::string* text = find(name);
        if (text != nullptr) {
            value = *text;
        }
        return text != nullptr;
    }

    /// The empty text when the variable is not defined.
    std::string getString(std::string_view name) const {
        std::string value;
        getStringVariable(name, value);
        return value;
    }

    /// False when the variable is not defined or is no integer; `value` then stays as it is.
    bool getIntVariable(std::string_view name, std::int32_t& value) const {
        const std::string text = getString(name);
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) {
            return false;
        }
        value = number;
        return true;
    }

    void setStringVariable(std::string_view name, std::string_view value) { own_.setStringVariable(name, value); }
    void setIntVariable(std::string_view name, std::int32_t value) { setStringVariable(name, std::to_string(value)); }
    void setUnsignedVariable(std::string_view name, std::uint32_t value) {
        setStringVariable(name, std::to_string(value));
    }

    /// The variables of this scope alone.
    const EntryMap& getEntries() const { return own_.getEntries(); }

private:
    const std::string* find(std::string_view name) const {
        for (const FormatStateVariables* store = this; store != nullptr; store = store->enclosing_.get()) {
            if (const auto found = store->getEntries().find(name); found != store->getEntries().end()) {
                return &found->second;
            }
        }
        return nullptr;
    }

    int contextId_;
    BaseIntrusivePtr<const FormatStateVariables> enclosing_;
    SimplyTypedMap own_;
};

}  // namespace vesk::print2
