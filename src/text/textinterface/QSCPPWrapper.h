// A handle that carries a pointer to a core object through the platform layer's
// interfaces (view properties, notifications), owning the object when asked to.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

// Copies share the object; an owned object is deleted, through its own type, exactly
// once, when the last copy goes. Get answers the object only as the type it was
// wrapped as.
class QSCPPWrapper {
public:
    QSCPPWrapper() = default;

    template <typename T>
    QSCPPWrapper(T* object, bool takeOwnership)
        : mObject(takeOwnership
                      ? std::shared_ptr<void>(object, [](void* p) { delete static_cast<T*>(p); })
                      : std::shared_ptr<void>(object, [](void*) {})),
          mType(typeid(T)), mHasOwnership(takeOwnership) {
        static_assert(std::has_virtual_destructor_v<T>,
                      "wrapped core objects have a virtual destructor");
    }

    bool HasOwnership() const { return mHasOwnership; }
    bool IsEmpty() const { return mObject == nullptr; }

    template <typename T> T* Get() const {
        return mType == std::type_index(typeid(T)) ? static_cast<T*>(mObject.get()) : nullptr;
    }

private:
    std::shared_ptr<void> mObject;
    std::type_index mType = typeid(void);
    bool mHasOwnership = false;
};
