/*
 * Mirrors a core notification on the installed platform centre, translating its subject into an
 * object the platform side can compare.
 */
#include "core/notify/QSPlatformNotificationCenter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSSubject.h"

QSPlatformNotificationObject QSPlatformNotificationObjectFor(QSSubject* subject) {
    // Null for a null subject, and for one posting from ~QSSubject, whose derived part is gone;
    // both end up in a plain wrapper.
    if (const auto* platformSubject = dynamic_cast<const QSPlatformSubject*>(subject)) {
        if (std::shared_ptr<QSPlatformObject> counterpart =
                platformSubject->GetPlatformCounterpart())
            return counterpart;
        if (QSSubject* reported = platformSubject->GetReportedSubject())
            return QSSubjectWrapper(reported);
    }
    return QSSubjectWrapper(subject);
}

void QSPostPlatformNotification(const QSNotification& notification) {
    QSPlatformNotificationCenter* platform =
        QSAbstractSingleton<QSPlatformNotificationCenter>::Instance();
    if (!platform)
        return;
    platform->PostNotification(notification.GetName(),
                               QSPlatformNotificationObjectFor(notification.GetSubject()));
}
