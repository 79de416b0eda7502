#pragma once

#include <string>
#include <utility>

#include "runtime/format/display/Darstellung.h"
#include "runtime/store/RtValueStore.h"
#include "runtime/store/ValidierungsParameter.h"
#include "tests/support/SyntheticModel.h"

namespace test_support {

/// A value store over the synthetic model that a test fills directly, without a formal check.
struct SyntheticStore {
    SyntheticModel model;
    tolvarrules_54_0::ValidierungsParameter parameters;
    tolvarrules_54_0::Darstellung darstellung{'.', {}, 2024};
    tolvarrules_54_0::RtValueStore store{model.view(), parameters, darstellung};

    /// Stores a value outside usb groups, the same text in both forms.
    void put(std::string uniqueName, tolvarrules_54_0::Indices indices, const std::string& wert) {
        store.insertWert({std::move(uniqueName), std::move(indices), tolvarrules_54_0::kNoUsb}, wert, wert);
    }
};

}  // namespace test_support
