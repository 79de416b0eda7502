#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/interfaces/data/ErgebnisFacade.h"
#include "runtime/validation/CheckCommand.h"
#include "runtime/validation/MainValidatorController.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/SyntheticModel.h"

namespace test_support {

/// One delivered value of the synthetic data kind.
struct Value {
    /// A unique name or a path.
    std::string name;
    std::string text;
    /// 1 at every level when left out.
    tolvarrules_54_0::Indices indices{};
    std::int32_t usb = tolvarrules_54_0::kNoUsb;
};

/// One field of the children, in their order; an empty text leaves that child's field out.
inline std::vector<Value> perChild(const std::string& name, const std::vector<std::string>& texts) {
    std::vector<Value> values;
    std::int32_t child = 0;
    for (const std::string& text : texts) {
        ++child;
        if (!text.empty()) {
            values.push_back({name, text, {1, child, 1}});
        }
    }
    return values;
}

inline std::vector<Value> operator+(std::vector<Value> values, const std::vector<Value>& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

/// The values as a block delivers them, each under its path.
inline tolvarrules_54_0::DatenImpl makeDaten(const SyntheticModel& model, const std::vector<Value>& values) {
    tolvarrules_54_0::DatenImpl daten;
    for (const Value& value : values) {
        const std::string& path = value.name.starts_with('/') ? value.name : model.view().getPfadName(value.name);
        const tolvarrules_54_0::Indices ones(std::ranges::count(path, '/'), 1);
        daten.addWert(
            tolvarrules_54_0::RtExternalIdentifier(path, value.indices.empty() ? ones : value.indices, value.usb),
            value.text);
    }
    return daten;
}

/// A block of the synthetic data kind after its formal check, with the controller that the rules would receive:
///
///     CheckedBlock block({{"Name", "Meier"}, {"Alter", "7", {1, 2, 1}}, {"Wert", "1.00", {1, 1}, 3}});
///     block.controller().allPresent(...);
class CheckedBlock {
public:
    explicit CheckedBlock(const std::vector<Value>& values, SyntheticTables tables = {},
                          const tolvarrules_54_0::ValidierungsParameter& parameter = {})
        : model_(std::move(tables)),
          daten_(makeDaten(model_, values)),
          command_(parameter, model_.view(), logger_),
          controller_(ergebnis_, command_) {
        store().setDaten(daten_);
        command_.checkFormal(ergebnis_);
    }

    tolvarrules_54_0::MainValidatorController& controller() { return controller_; }
    tolvarrules_54_0::CheckCommand& command() { return command_; }
    tolvarrules_54_0::RtValueStore& store() { return command_.getWerteSpeicher(); }
    const SyntheticModel& model() const { return model_; }
    /// All switches are on, and it holds the lines of the formal check.
    RecordingLogger& logger() { return logger_; }
    const std::vector<tolvarrules_54_0::Ergebnis>& findings() const { return ergebnis_.getErgebnisse(); }

private:
    SyntheticModel model_;
    tolvarrules_54_0::DatenImpl daten_;
    RecordingLogger logger_;
    tolvarrules_54_0::ErgebnisFacade ergebnis_;
    tolvarrules_54_0::CheckCommand command_;
    tolvarrules_54_0::MainValidatorController controller_;
};

}  // namespace test_support
