#pragma once

#include <memory>
#include <string>

#include "comp/veskqov2/services/BasePluginService.h"
#include "runtime/validation/ITRValidator.h"

namespace vesk::qov2 {

/// Lists the values of a data kind's open enumerations, ordered by the field's key. A field that was asked for has the
/// given text as its key; otherwise the key is its path or, in a model without "W29DV", its name.
///
/// A field without key ends the search with VESK_GLOBAL_INTERNER_FEHLER, and an exception of the model passes. The
/// lists found until then are written in both cases.
class SelectListService final : public BasePluginService<iface::ISelectListService> {
public:
    /// The validator's meta model must outlive the service.
    SelectListService(const rt::ITRValidator& validator, std::unique_ptr<iface::IHostContext> context);

    int getSelectList(const std::string& feld, std::string& xml) const override;

private:
    const rt::IMetaDatenartVZApp& model_;
};

}  // namespace vesk::qov2
