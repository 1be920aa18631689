// The interface of whatever a notification centre calls.
#pragma once

#include "core/base/QSLifetimeToken.h"

#include <memory>

class QSNotification;

class QSObserver {
public:
    virtual ~QSObserver() = default;

    virtual void Notify(const QSNotification& notification) = 0;

    // Centres hold this instead of trusting the address alone, so an observer destroyed without
    // unregistering is never called.
    std::weak_ptr<const void> WatchLifetime() const { return mLifetime.Watch(); }

private:
    QSLifetimeToken mLifetime;
};
