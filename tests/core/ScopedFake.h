// Installs a fake into a service's holder for the length of a scope, then empties the holder.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>
#include <utility>

template <typename Service, typename Fake> class ScopedFake {
public:
    template <typename... Args> explicit ScopedFake(Args&&... args) {
        auto fake = std::make_unique<Fake>(std::forward<Args>(args)...);
        mFake = fake.get();
        QSAbstractSingleton<Service>::Instance(std::move(fake));
    }
    ~ScopedFake() { QSAbstractSingleton<Service>::Instance(nullptr, true); }
    ScopedFake(const ScopedFake&) = delete;
    ScopedFake& operator=(const ScopedFake&) = delete;

    Fake* operator->() const { return mFake; }
    Fake& operator*() const { return *mFake; }

private:
    Fake* mFake = nullptr; // owned by the holder
};
