// The holder of a process-wide service object, one per service type.
#pragma once

#include "core/base/QSException.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// The default creator of a service. A concrete service with a default constructor is made on
// first use; an abstract one (a platform factory, the preferences store) is made by nobody and
// must be installed at start-up. A service with another creator specialises this template in
// its own header, right after the class, so that every user sees the same creator.
template <typename T> struct QSSingletonCreator {
    static std::unique_ptr<T> Create() {
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
            return nullptr;
        else
            return std::make_unique<T>();
    }
};

// Services are installed before the main loop starts and used from the main thread, so the
// holder takes no lock.
template <typename T> class QSAbstractSingleton {
public:
    // With a replacement: installs it, deleting the previous instance. With the destroy flag:
    // deletes the instance, and plain calls answer null until a replacement arrives. Otherwise
    // answers the instance, made by the default creator the first time.
    static T* Instance(std::unique_ptr<T> replacement = nullptr, bool destroy = false) {
        Holder& holder = GetHolder();
        if (replacement) {
            std::unique_ptr<T> previous = std::exchange(holder.mInstance, std::move(replacement));
            holder.mDestroyed = false;
            previous.reset();
        } else if (destroy) {
            // Marked first, so that a destructor that asks for the service does not revive it.
            holder.mDestroyed = true;
            std::unique_ptr<T> previous = std::move(holder.mInstance);
            previous.reset();
            return nullptr;
        } else if (holder.mDestroyed) {
            return nullptr;
        }
        if (!holder.mInstance)
            holder.mInstance = QSSingletonCreator<T>::Create();
        return holder.mInstance.get();
    }

private:
    struct Holder {
        std::unique_ptr<T> mInstance;
        bool mDestroyed = false;

        // Runs at process exit: the clean-up registered by the first call.
        ~Holder() {
            mDestroyed = true;
            std::unique_ptr<T> last = std::move(mInstance);
        }
    };

    static Holder& GetHolder() {
        static Holder holder;
        return holder;
    }
};

// The installed instance of a service that has no usable default, or a clear failure that
// names the missing service instead of a null dereference later.
template <typename T> T& QSInstalledService(const char* serviceName) {
    T* instance = QSAbstractSingleton<T>::Instance();
    if (instance == nullptr)
        throw QSException(std::string("No ") + serviceName + " is installed", 0);
    return *instance;
}
