// The identity of what a notification is about; centres compare subjects by address only.
#pragma once

#include "core/base/QSLifetimeToken.h"

#include <memory>

class QSSubject {
public:
    QSSubject() = default;
    QSSubject(const QSSubject&) = default;
    QSSubject& operator=(const QSSubject&) = default;
    // Posts "Clear All Notifications" about the dying subject, so observers holding it can drop it.
    virtual ~QSSubject();

    // Expires with the subject: registrations and queued posts about it are then dropped.
    std::weak_ptr<const void> WatchLifetime() const { return mLifetime.Watch(); }

private:
    QSLifetimeToken mLifetime;
};
