#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <boost/any.hpp>

#include "runtime/interfaces/meta/IMetaEntity.h"
#include "runtime/interfaces/meta/MetaKeys.h"
#include "runtime/values/StringMap.h"

namespace tolvarrules_54_0 {

/// The store of values by key that the data kind, each field and each container embed.
/// Filled on one thread while the model is built; afterwards any thread may read it.
class MetaEntity final : public IMetaEntity {
public:
    /// All entities of a kind share their admissible keys, which must outlive the store.
    explicit MetaEntity(const SchluesselMenge& schluessel) : schluessel_(schluessel) {}
    explicit MetaEntity(SchluesselMenge&&) = delete;

    const SchluesselMenge& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view key) const override;

    /// Replaces the value under `key`. Throws `SchluesselNichtDefiniertException` when the key is not admissible.
    void setWert(std::string_view key, boost::any wert);

    /// Stores `wert` as the type that the readers of `key` ask for.
    template <typename T, typename Value>
    void setProperty(MetaKey<T> key, Value&& wert) {
        setWert(key.text, static_cast<T>(std::forward<Value>(wert)));
    }

    /// The text that the map under `key` holds for the annotation named by the one parameter; empty when there is none.
    boost::any getAnnotationWert(std::string_view key, const MetaParameter& parameter) const;

private:
    void requireAdmissible(std::string_view key) const;

    const SchluesselMenge& schluessel_;
    StringMap<boost::any> properties_;
};

SchluesselMenge makeSchluesselMenge(std::initializer_list<std::string_view> keys);

/// The one text parameter of a lookup; `meaning` says in the error message what it stands for.
/// Throws `std::runtime_error`, with `countMessage` when there is not exactly one parameter.
const std::string& getTextParameter(const MetaParameter& parameter, const char* countMessage, const char* meaning);

/// The one parameter of a lookup by annotation. Throws `std::runtime_error` for any other parameters.
const std::string& getAnnotationParameter(const MetaParameter& parameter);

}  // namespace tolvarrules_54_0
