#pragma once

#include <string>
#include <utility>

#include "host/api/print/BaseObject.h"
#include "host/api/print/SimplyTypedMap.h"

namespace vesk::print2 {

/// An object that a template sets up in a "komponente" element. The host calls the setters right after making it.
class VESK_API XMLConfigComponent : public BaseObject {
public:
    /// The component's name in the template, which need not be that of its class.
    virtual const std::string& getName() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }

    /// Its position from 0 among the components in use.
    virtual int getNumber() const { return number_; }
    virtual void setNumber(int number) { number_ = number; }

    /// The variables of its element.
    virtual const SimplyTypedMap& getProperties() const { return properties_; }
    virtual void setProperties(SimplyTypedMap properties) { properties_ = std::move(properties); }

private:
    std::string name_;
    int number_ = 0;
    SimplyTypedMap properties_;
};

}  // namespace vesk::print2
