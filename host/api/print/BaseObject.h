#pragma once

#include <memory>
#include <ostream>
#include <typeinfo>

#include "host/api/Visibility.h"

// The print framework: the host renders a block by a template (docs/print-template.md) and calls back the plugin's
// classes that the template names. Every object of one print is made for that print, is used on its thread only and is
// gone when `IPrintService::createPdf` returns. All texts are UTF-8.

namespace vesk::print2 {

/// The counted handle by which the framework's objects are passed around.
template <class T>
using BaseIntrusivePtr = std::shared_ptr<T>;

/// The root of everything that the host and a plugin hand each other during a print.
class VESK_API BaseObject {
public:
    virtual ~BaseObject() = default;

    /// Describes the object for a developer.
    virtual void dump(std::ostream& out) const { out << typeid(*this).name(); }
};

}  // namespace vesk::print2
