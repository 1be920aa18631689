#include "platform/QKNotifyMainThreadFactory.h"

#include "core/base/QSMainThread.h"

QKNotifyMainThread::QKNotifyMainThread(QSObserver* observer)
    : QSNotifyMainThread(observer), mSelf(std::make_shared<QKNotifyMainThread*>(this)) {}

void QKNotifyMainThread::Post() {
    // The run and the notifier's destruction both happen on the main thread, so the weak
    // reference cannot expire while the run uses it.
    QSRunOnMainThreadAsync([self = std::weak_ptr<QKNotifyMainThread*>(mSelf)] {
        if (const auto notifier = self.lock())
            (*notifier)->Run();
    });
}

std::unique_ptr<QSNotifyMainThread> QKNotifyMainThreadFactory::Create(QSObserver* observer) {
    return std::make_unique<QKNotifyMainThread>(observer);
}
