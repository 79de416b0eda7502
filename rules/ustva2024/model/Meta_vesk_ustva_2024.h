#pragma once

#include "runtime/meta/ForwardingMetaDatenartVZApp.h"
#include "runtime/meta/MetaDatenartVZApp.h"

namespace vesk_ustva_2024 {

/// The meta model of the 2024 return, with its payload reader and writer and its legal characters.
/// It never changes, so any thread may read it.
class Meta_vesk_ustva_2024 final : public tolvarrules_54_0::ForwardingMetaDatenartVZApp {
public:
    /// The one instance: built by the first call, from any thread, and destroyed when the library is unloaded.
    static const Meta_vesk_ustva_2024& getInstance();

    const tolvarrules_54_0::MetaDatenartVZApp& getModel() const { return model_; }
    const tolvarrules_54_0::IMetaDataValidierung& getMetaDataValidierung() const {
        return model_.getMetaDataValidierung();
    }

private:
    Meta_vesk_ustva_2024();

    tolvarrules_54_0::MetaDatenartVZApp model_;
};

}  // namespace vesk_ustva_2024
