#pragma once

#include <string>
#include <string_view>

#include "runtime/interfaces/meta/IMetaEntity.h"

namespace tolvarrules_54_0 {

/// A model that answers every question as another one does; a derived class changes what it needs. The other model
/// must outlive it.
class ForwardingMetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    /// `model` may be a member of the derived class that is not yet built: it is only asked once that is done.
    explicit ForwardingMetaDatenartVZApp(const IMetaDatenartVZApp& model) : model_(model) {}

    const SchluesselMenge& getSchluessel() const override { return model_.getSchluessel(); }
    const std::string& getName() const override { return model_.getName(); }
    const boost::any& getWert(std::string_view key) const override { return model_.getWert(key); }
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override {
        return model_.getWertParams(key, parameter);
    }
    const IMetaFeld* lookUpMetaFeld(std::string_view pathOrUniqueName) const override {
        return model_.lookUpMetaFeld(pathOrUniqueName);
    }
    const IMetaFeld* lookUpMetaFeldUnique(std::string_view uniqueName) const override {
        return model_.lookUpMetaFeldUnique(uniqueName);
    }
    const IMetaContainer* lookUpMetaContainer(std::string_view path) const override {
        return model_.lookUpMetaContainer(path);
    }

private:
    const IMetaDatenartVZApp& model_;
};

}  // namespace tolvarrules_54_0
