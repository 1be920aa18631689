// Scoped installs into the service holders: every test that installs a service does it through
// these, so that nothing it installs outlives it, even when it throws.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>
#include <utility>

// Empties a service's holder for the length of a scope, then puts back what it had: the
// instance installed before, or else the service's default, made afresh on next use (nothing
// for a service without one). Inside the scope the test may install, use and reset the service
// as it likes.
template <typename Service> class ScopedService {
public:
    ScopedService() {
        if (Holder::IsInstalled())
            mPrevious = Holder::Remove();
        Holder::Reset();
    }
    ~ScopedService() {
        Holder::Reset();
        if (mPrevious)
            Holder::Install(std::move(mPrevious));
    }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    using Holder = QSAbstractSingleton<Service>;
    std::unique_ptr<Service> mPrevious;
};

// Installs a fake into a service's holder for the length of a scope.
template <typename Service, typename Fake> class ScopedFake : private ScopedService<Service> {
public:
    template <typename... Args> explicit ScopedFake(Args&&... args) {
        auto fake = std::make_unique<Fake>(std::forward<Args>(args)...);
        mFake = fake.get();
        QSAbstractSingleton<Service>::Install(std::move(fake));
    }

    Fake* operator->() const { return mFake; }
    Fake& operator*() const { return *mFake; }

private:
    Fake* mFake = nullptr; // owned by the holder
};
