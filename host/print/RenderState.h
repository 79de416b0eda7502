#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/api/print/FormatState.h"
#include "host/print/XmlElement.h"

namespace vesk::host::print {

/// The variables of one print, and how much work is left to it.
class RenderState final : public print2::FormatState {
public:
    using Store = print2::BaseIntrusivePtr<print2::FormatStateVariables>;

    /// A new local store for as long as it lives. Belongs on the stack.
    class Scope {
    public:
        enum class Kind { Block, Field };

        Scope(RenderState& state, Kind kind);
        ~Scope();

        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RenderState& state_;
        Store outerLocal_;
        Store outerBlock_;
    };

    explicit RenderState(print2::BaseIntrusivePtr<print2::BaseObject> dataSet);

    Store getVariables(print2::variable_scope_t scope) const override;
    Store getBlockVariables(print2::variable_scope_t scope) const override;
    print2::BaseIntrusivePtr<print2::BaseObject> getService(std::string_view name) const override;

    /// Sets a variable in the innermost store, which is the global one outside every `Scope`.
    void set(std::string_view name, std::string_view value);
    void set(const print2::EntryMap& variables);
    /// The empty text when the variable is not defined.
    std::string get(std::string_view name);

    /// The text with the value of each "${name}" in its place. `user` is refused when a variable is not defined.
    std::string expand(std::string_view text, const XmlElement& user);

    /// Counts work done. This and the operations above throw `print2::PrintException` once a print has taken more than
    /// any sensible template needs: a few Vorlagen that call each other twice would otherwise run for years.
    void countSteps(std::size_t steps);

private:
    const Store& getInnermost() const { return local_ ? local_ : globals_; }
    void countText(std::size_t bytes);

    print2::BaseIntrusivePtr<print2::BaseObject> dataSet_;
    Store globals_;
    Store block_;
    Store local_;
    int lastContextId_ = 0;
    std::size_t steps_ = 0;
    std::size_t textBytes_ = 0;
};

}  // namespace vesk::host::print
