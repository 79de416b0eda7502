/*
 * Stands in for a real validator by passing the arguments of `checkAll` to a replaceable function.
 * Questions about the data kind go to the model given at construction, so a script influences
 * nothing but the check.
 */
#pragma once

#include <functional>
#include <string>

#include "runtime/validation/ITRValidator.h"

namespace test_support {

/// A validator over any model whose check is whatever the test says; at first it finds nothing.
struct ScriptedValidator : tolvarrules_54_0::ITRValidator {
    /// The arguments of one `checkAll`.
    struct Call {
        // The members are references to the caller's arguments, so a script must not keep a Call
        // beyond its own run.
        const tolvarrules_54_0::IDaten& daten;
        const tolvarrules_54_0::Applikationsbedingungen& bedingungen;
        tolvarrules_54_0::IErgebnis& ergebnis;
        const tolvarrules_54_0::ValidierungsParameter& parameter;
        tolvarrules_54_0::ILogger& logger;
    };

    // Only a reference is kept, so the model must outlive the validator.
    explicit ScriptedValidator(const tolvarrules_54_0::IMetaDatenartVZApp& model) : model(model) {}

    const tolvarrules_54_0::IMetaDatenartVZApp& model;
    // Must hold a callable, as `checkAll` calls it unchecked. A script reports findings by writing
    // to `ergebnis`.
    std::function<void(const Call&)> check = [](const Call&) {};

    void checkAll(const tolvarrules_54_0::IDaten& daten, const tolvarrules_54_0::Applikationsbedingungen& bedingungen,
                  tolvarrules_54_0::IErgebnis& ergebnis, const tolvarrules_54_0::ValidierungsParameter& parameter,
                  tolvarrules_54_0::ILogger& logger) const override {
        check({daten, bedingungen, ergebnis, parameter, logger});
    }
    const tolvarrules_54_0::IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return &model; }
    boost::any getInfo(const std::string& key) const override { return model.getWert(key); }
};

}  // namespace test_support
