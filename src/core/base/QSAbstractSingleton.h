// The holder of a process-wide service object, one per service type: the one way in which the
// core's services are installed, reached and taken down.
//
//   QSAbstractSingleton<S>::Install(std::make_unique<Impl>())
//       Start-up installs each service once. A second Install throws a QSException naming the
//       service until the first is removed; a default made on first use gives way to it.
//   QSAbstractSingleton<S>::The()
//       The service. Made by the default creator on first use when the service has one;
//       otherwise a QSException naming the service ("No S is installed").
//   QSAbstractSingleton<S>::Instance()
//       The same, or null where The() would throw: for callers that do without the service.
//   QSAbstractSingleton<S>::Remove()
//       Shutdown: hands the instance to the caller. Until the next Install or Reset, both
//       accessors answer as if nothing were installed and nothing is made again, so a
//       destructor that asks for the service does not bring it back.
//   QSAbstractSingleton<S>::Reset()
//       Deletes the instance; the default (where there is one) is made again on next use.
//
// Tests install through ScopedFake (tests/support/core/ScopedFake.h), which puts back what the
// holder had when its scope ends, also when the test throws.
//
// Services are installed before the main loop starts and used from the main thread, so the
// holder takes no lock; debug builds check the thread at every entry point. The one
// exception is marked with kQSServiceReachableFromAnyThread below.
#pragma once

#include "core/base/QSException.h"
#include "core/base/QSMainThread.h"

#include <boost/core/demangle.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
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

// True for a service whose accessors other threads may call: the main loop's work queue, the
// one way they have to reach the main thread. Such a service has no default, so that reading
// it never makes one, and it is installed before other threads start. Its header specialises
// this right after the class.
template <typename T> inline constexpr bool kQSServiceReachableFromAnyThread = false;

template <typename T> class QSAbstractSingleton {
public:
    static T* Instance() {
        if constexpr (!kQSServiceReachableFromAnyThread<T>)
            QS_ASSERT_MAIN_THREAD();
        switch (sState) {
        case State::kRemoved:
            return nullptr;
        case State::kEmpty:
            return MakeDefault();
        default:
            return GetHolder().mInstance.get();
        }
    }

    static T& The() {
        if (T* instance = Instance())
            return *instance;
        throw QSException("No " + ServiceName() + " is installed", 0);
    }

    static void Install(std::unique_ptr<T> service) {
        QS_ASSERT_MAIN_THREAD();
        if (!service)
            throw QSException("An empty " + ServiceName() + " cannot be installed", 0);
        if (sState == State::kInstalled)
            throw QSException("A " + ServiceName() + " is installed already", 0);
        DeleteInstance();
        GetHolder().mInstance = std::move(service);
        sState = State::kInstalled;
    }

    [[nodiscard]] static std::unique_ptr<T> Remove() {
        QS_ASSERT_MAIN_THREAD();
        if (sState == State::kRemoved)
            return nullptr;
        sState = State::kRemoved;
        return std::move(GetHolder().mInstance);
    }

    static void Reset() {
        QS_ASSERT_MAIN_THREAD();
        DeleteInstance();
        sState = State::kEmpty;
    }

    // True when the instance came from Install, not from the default creator.
    static bool IsInstalled() {
        QS_ASSERT_MAIN_THREAD();
        return sState == State::kInstalled;
    }

private:
    enum class State : unsigned char { kEmpty, kDefault, kInstalled, kRemoved };

    struct Holder {
        std::unique_ptr<T> mInstance;

        // Runs at process exit: the clean-up registered by the first use. Services destroyed
        // later that ask for this one get null.
        ~Holder() {
            sState = State::kRemoved;
            std::unique_ptr<T> last = std::move(mInstance);
        }
    };

    static Holder& GetHolder() {
        static Holder holder;
        return holder;
    }

    static T* MakeDefault() {
        std::unique_ptr<T> made = QSSingletonCreator<T>::Create();
        if (!made)
            return nullptr;
        Holder& holder = GetHolder();
        holder.mInstance = std::move(made);
        sState = State::kDefault;
        return holder.mInstance.get();
    }

    static void DeleteInstance() {
        if (sState == State::kRemoved || sState == State::kEmpty)
            return;
        // Marked first, so that a destructor that asks for the service does not revive it.
        sState = State::kRemoved;
        std::unique_ptr<T> previous = std::move(GetHolder().mInstance);
    }

    static std::string ServiceName() { return boost::core::demangle(typeid(T).name()); }

    // Outside the holder and trivially destructible, so that it still reads kRemoved after the
    // exit clean-up has destroyed the holder.
    static inline State sState = State::kEmpty;
};
