#pragma once

#include <string>
#include <string_view>

#include "runtime/meta/MetaDatenartVZApp.h"

namespace vesk_ustva_2024 {

/// The meta model of the 2024 return, with its payload reader and writer and its legal characters.
/// It never changes, so any thread may read it.
class Meta_vesk_ustva_2024 final : public tolvarrules_54_0::IMetaDatenartVZApp {
public:
    /// The one instance: built by the first call, from any thread, and destroyed when the library is unloaded.
    static const Meta_vesk_ustva_2024& getInstance();

    const tolvarrules_54_0::SchluesselMenge& getSchluessel() const override { return model_.getSchluessel(); }
    const std::string& getName() const override { return model_.getName(); }
    const boost::any& getWert(std::string_view key) const override { return model_.getWert(key); }
    boost::any getWertParams(std::string_view key, const tolvarrules_54_0::MetaParameter& parameter) const override {
        return model_.getWertParams(key, parameter);
    }
    const tolvarrules_54_0::IMetaFeld* lookUpMetaFeld(std::string_view pathOrUniqueName) const override {
        return model_.lookUpMetaFeld(pathOrUniqueName);
    }
    const tolvarrules_54_0::IMetaFeld* lookUpMetaFeldUnique(std::string_view uniqueName) const override {
        return model_.lookUpMetaFeldUnique(uniqueName);
    }
    const tolvarrules_54_0::IMetaContainer* lookUpMetaContainer(std::string_view path) const override {
        return model_.lookUpMetaContainer(path);
    }

    const tolvarrules_54_0::MetaDatenartVZApp& getModel() const { return model_; }
    const tolvarrules_54_0::IMetaDataValidierung& getMetaDataValidierung() const {
        return model_.getMetaDataValidierung();
    }

private:
    Meta_vesk_ustva_2024();

    tolvarrules_54_0::MetaDatenartVZApp model_;
};

}  // namespace vesk_ustva_2024
