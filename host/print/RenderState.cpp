#include "host/print/RenderState.h"

#include <memory>
#include <utility>

#include "host/api/print/DataSetServiceVESKDataImpl.h"
#include "host/api/print/PrintException.h"

namespace vesk::host::print {
namespace {

using print2::FormatStateVariables;
using print2::variable_scope_t;

constexpr std::size_t kMaxSteps = 1'000'000;
constexpr std::size_t kMaxTextBytes = 16'000'000;

constexpr std::string_view kVariableStart = "${";

}  // namespace

RenderState::Scope::Scope(RenderState& state, Kind kind)
    : state_(state), outerLocal_(state.local_), outerBlock_(state.block_) {
    state.local_ = std::make_shared<FormatStateVariables>(++state.lastContextId_, state.getInnermost());
    if (kind == Kind::Block) {
        state.block_ = state.local_;
    }
}

RenderState::Scope::~Scope() {
    state_.local_ = std::move(outerLocal_);
    state_.block_ = std::move(outerBlock_);
}

RenderState::RenderState(print2::BaseIntrusivePtr<print2::BaseObject> dataSet)
    : dataSet_(std::move(dataSet)), globals_(std::make_shared<FormatStateVariables>()) {}

RenderState::Store RenderState::getVariables(variable_scope_t scope) const {
    return scope == variable_scope_t::Global ? globals_ : local_;
}

RenderState::Store RenderState::getBlockVariables(variable_scope_t scope) const {
    return scope == variable_scope_t::Global ? globals_ : block_;
}

print2::BaseIntrusivePtr<print2::BaseObject> RenderState::getService(std::string_view name) const {
    return name == print2::DataSetServiceVESKDataImpl::getDataSetServiceName() ? dataSet_ : nullptr;
}

void RenderState::set(std::string_view name, std::string_view value) {
    countText(name.size() + value.size());
    getInnermost()->setStringVariable(name, value);
}

void RenderState::set(const print2::EntryMap& variables) {
    for (const auto& [name, value] : variables) {
        set(name, value);
    }
}

std::string RenderState::get(std::string_view name) {
    std::string value = getInnermost()->getString(name);
    countText(name.size() + value.size());
    return value;
}

std::string RenderState::expand(std::string_view text, const XmlElement& user) {
    countText(text.size());
    std::string expanded;
    for (auto start = text.find(kVariableStart); start != std::string_view::npos; start = text.find(kVariableStart)) {
        expanded += text.substr(0, start);
        text.remove_prefix(start + kVariableStart.size());
        const std::size_t end = text.find('}');
        if (end == std::string_view::npos) {
            user.refuse("Nach \"${\" fehlt \"}\"");
        }
        const std::string_view name = text.substr(0, end);
        if (!getInnermost()->isDefined(name)) {
            user.refuse("Die Variable \"" + std::string(name) + "\" ist nicht definiert");
        }
        expanded += get(name);
        text.remove_prefix(end + 1);
    }
    return expanded.append(text);
}

void RenderState::countSteps(std::size_t steps) {
    steps_ += steps;
    if (steps_ > kMaxSteps) {
        throw print2::PrintException("Der Druck braucht zu viele Schritte");
    }
}

void RenderState::countText(std::size_t bytes) {
    textBytes_ += bytes;
    if (textBytes_ > kMaxTextBytes) {
        throw print2::PrintException("Der Druck erzeugt zu viel Text");
    }
}

}  // namespace vesk::host::print
