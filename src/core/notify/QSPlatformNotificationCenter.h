// The platform's own notification centre, on which every core dispatch is mirrored under the same
// name so that the user interface can observe core events with the platform's mechanism. The
// platform layer installs it in its QSAbstractSingleton holder; without one nothing is mirrored.
#pragma once

#include "core/notify/QSSubjectWrapper.h"

#include <memory>
#include <string>
#include <variant>

class QSNotification;
class QSSubject;

// What the platform layer keeps for a subject of its own (a window controller's counterpart).
class QSPlatformObject {
public:
    virtual ~QSPlatformObject() = default;
};

// Implemented by the platform layer's subject class, which may stand for itself with a platform
// object, or report another subject pointer than its own.
class QSPlatformSubject {
public:
    virtual ~QSPlatformSubject() = default;

    // May be empty.
    virtual std::shared_ptr<QSPlatformObject> GetPlatformCounterpart() const = 0;
    // The pointer wrapped when there is no counterpart; null means the subject itself.
    virtual QSSubject* GetReportedSubject() const = 0;
};

// The object of a mirrored notification: the subject's counterpart or a wrapper around a subject.
using QSPlatformNotificationObject =
    std::variant<QSSubjectWrapper, std::shared_ptr<QSPlatformObject>>;

class QSPlatformNotificationCenter {
public:
    virtual ~QSPlatformNotificationCenter() = default;

    // Delivers synchronously, on the calling thread.
    virtual void PostNotification(const std::string& name,
                                  const QSPlatformNotificationObject& object) = 0;
};

// The object that stands for a core subject in a mirrored notification.
QSPlatformNotificationObject QSPlatformNotificationObjectFor(QSSubject* subject);

// Posts the mirror of a core notification on the installed platform centre, if there is one.
void QSPostPlatformNotification(const QSNotification& notification);
