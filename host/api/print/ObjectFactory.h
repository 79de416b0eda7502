#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/BaseObject.h"

namespace vesk::print2 {

/// Makes the objects of one class.
class ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase() = default;

    /// A new, default-constructed object.
    virtual BaseIntrusivePtr<BaseObject> createInstance() const = 0;
    /// Called on every new object before the host gets it.
    virtual void initInstance(BaseObject& /*instance*/) const {}
};

template <class T>
class ObjectAllocator : public ObjectAllocatorBase {
public:
    BaseIntrusivePtr<BaseObject> createInstance() const override { return std::make_shared<T>(); }
};

/// The plugin's print classes under the names by which a template refers to them. The plugin builds and owns it; the
/// host makes fixations, attendants and conditions through it and in no other way.
class ObjectFactory {
public:
    /// A name that is already registered gets the new allocator.
    void registerClass(const std::string& name, std::unique_ptr<ObjectAllocatorBase> allocator) {
        allocators_[name] = std::move(allocator);
    }

    /// A new object of the class with this name; null when there is no such class or it is not a `T`.
    template <class T>
    BaseIntrusivePtr<T> create(std::string_view name) const {
        const auto found = allocators_.find(name);
        if (found == allocators_.end()) {
            return nullptr;
        }
        const BaseIntrusivePtr<BaseObject> instance = found->second->createInstance();
        if (instance) {
            found->second->initInstance(*instance);
        }
        return std::dynamic_pointer_cast<T>(instance);
    }

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>, std::less<>> allocators_;
};

}  // namespace vesk::print2
