#include "platform/QSNotifyMainThread.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSObserver.h"

QSNotifyMainThread::QSNotifyMainThread(QSObserver* observer)
    : mObserver(observer),
      mObserverLifetime(observer ? observer->WatchLifetime() : std::weak_ptr<const void>()) {}

void QSNotifyMainThread::Run() {
    // A posted run can arrive after its observer has gone.
    if (mObserver == nullptr || mObserverLifetime.expired())
        return;
    const QSNotification notification;
    mObserver->Notify(notification);
}
