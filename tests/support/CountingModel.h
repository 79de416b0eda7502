#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/interfaces/meta/IMetaEntity.h"

namespace test_support {

/// Answers as the model it wraps and counts how often each field or container name was looked up.
class CountingModel final : public tolvarrules_54_0::IMetaDatenartVZApp {
public:
    explicit CountingModel(const tolvarrules_54_0::IMetaDatenartVZApp& model) : model_(model) {}

    /// Lookups of fields and of containers, by name.
    mutable std::map<std::string, int, std::less<>> felder;
    mutable std::map<std::string, int, std::less<>> container;

    const tolvarrules_54_0::SchluesselMenge& getSchluessel() const override { return model_.getSchluessel(); }
    const std::string& getName() const override { return model_.getName(); }
    const boost::any& getWert(std::string_view key) const override { return model_.getWert(key); }
    boost::any getWertParams(std::string_view key, const tolvarrules_54_0::MetaParameter& parameter) const override {
        return model_.getWertParams(key, parameter);
    }

    const tolvarrules_54_0::IMetaFeld* lookUpMetaFeld(std::string_view pathOrUniqueName) const override {
        ++felder[std::string(pathOrUniqueName)];
        return model_.lookUpMetaFeld(pathOrUniqueName);
    }
    const tolvarrules_54_0::IMetaContainer* lookUpMetaContainer(std::string_view path) const override {
        ++container[std::string(path)];
        return model_.lookUpMetaContainer(path);
    }

private:
    const tolvarrules_54_0::IMetaDatenartVZApp& model_;
};

}  // namespace test_support
