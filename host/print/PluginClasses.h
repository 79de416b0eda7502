#pragma once

#include <string>
#include <string_view>

#include "host/api/print/ObjectFactory.h"
#include "host/print/XmlElement.h"

namespace vesk::host::print {

/// A new object of the plugin's class that an attribute names. The element is refused when the plugin has no such `T`.
template <typename T>
print2::BaseIntrusivePtr<T> createPluginObject(const print2::ObjectFactory& factory, const XmlElement& element,
                                               std::string_view attribute) {
    const std::string_view name = element.get(attribute);
    print2::BaseIntrusivePtr<T> object = factory.create<T>(name);
    if (!object) {
        element.refuse("Die Klasse \"" + std::string(name) + "\" ist unbekannt oder von anderer Art");
    }
    return object;
}

}  // namespace vesk::host::print
