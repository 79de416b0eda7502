#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "runtime/interfaces/meta/MetaKeys.h"

namespace tolvarrules_54_0 {

/// Shows a model with code names to callers that use external names (see CodeName.h). It owns one wrapper for each
/// container and field; a wrapper translates names and paths, lists other wrappers, and passes on every other key.
///
/// Any thread may read it.
class EBilanzMetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    /// `model` must outlive the adapter.
    explicit EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& model);

    const SchluesselMenge& getSchluessel() const override { return model_.getSchluessel(); }
    const std::string& getName() const override { return model_.getName(); }
    const boost::any& getWert(std::string_view key) const override;
    /// Looks fields and containers up by their external names. Such a lookup throws `std::runtime_error` unless it has
    /// exactly one parameter, and `boost::bad_any_cast` when that is no text.
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;

    /// The wrapper of a container or field of the model. It lives as long as the adapter.
    const IMetaContainer& getOrCreateContainer(const IMetaContainer& container) const;
    const IMetaFeld& getOrCreateFeld(const IMetaFeld& feld) const;

private:
    const IMetaDatenartVZApp& model_;
    /// A lookup may find what no list names, and then adds a wrapper. Recursive, since wrapping a container wraps its
    /// children.
    mutable std::recursive_mutex mutex_;
    mutable std::map<const IMetaContainer*, std::unique_ptr<const IMetaContainer>> container_;
    mutable std::map<const IMetaFeld*, std::unique_ptr<const IMetaFeld>> felder_;
    boost::any containerListe_;
};

}  // namespace tolvarrules_54_0
