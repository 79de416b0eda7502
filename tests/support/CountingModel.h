#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/meta/ForwardingMetaDatenartVZApp.h"

namespace test_support {

/// Answers as the model it wraps and counts how often each field or container name was looked up.
class CountingModel final : public tolvarrules_54_0::ForwardingMetaDatenartVZApp {
public:
    using ForwardingMetaDatenartVZApp::ForwardingMetaDatenartVZApp;

    /// Lookups of fields and of containers, by name.
    mutable std::map<std::string, int, std::less<>> felder;
    mutable std::map<std::string, int, std::less<>> container;

    const tolvarrules_54_0::IMetaFeld* lookUpMetaFeld(std::string_view pathOrUniqueName) const override {
        ++felder[std::string(pathOrUniqueName)];
        return ForwardingMetaDatenartVZApp::lookUpMetaFeld(pathOrUniqueName);
    }
    const tolvarrules_54_0::IMetaContainer* lookUpMetaContainer(std::string_view path) const override {
        ++container[std::string(path)];
        return ForwardingMetaDatenartVZApp::lookUpMetaContainer(path);
    }
};

}  // namespace test_support
