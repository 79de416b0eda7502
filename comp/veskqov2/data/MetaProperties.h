#pragma once

#include "comp/veskqov2/Namespaces.h"
#include "runtime/interfaces/meta/MetaKeys.h"

namespace vesk::qov2 {

/// Null for an unset key. Unlike `rt::findProperty` it throws `boost::bad_any_cast` for a value of another type, so
/// that a broken model does not pass for one without the property.
template <typename T>
const T* findIfSet(const rt::IMetaEntity& entity, rt::MetaKey<T> key) {
    return entity.getWert(key).empty() ? nullptr : &rt::getProperty(entity, key);
}

}  // namespace vesk::qov2
