/*
 * Hands work to the main thread through Qt's queued calls. mReceiver is both their target and the
 * sign that the loop still exists.
 */
#include "platform/QKMainThreadDispatcher.h"

#include "core/base/QSException.h"

#include <QCoreApplication>

QKMainThreadDispatcher::QKMainThreadDispatcher() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        throw QSException("The main loop needs the Qt application, which has not been made", 0);
    mReceiver = new QObject(application);
    // Emitted on the main thread before the receiver's queued events are destroyed.
    QObject::connect(mReceiver, &QObject::destroyed, [this] { Forget(); });
}

QKMainThreadDispatcher::~QKMainThreadDispatcher() {
    QObject* receiver = nullptr;
    {
        // The lock ends with this block, because Forget takes the same non-recursive mutex.
        std::lock_guard lock(mMutex);
        receiver = mReceiver;
    }
    if (receiver == nullptr)
        return;
    QObject::disconnect(receiver, &QObject::destroyed, nullptr, nullptr);
    // Cleared before the delete, so a Post on another thread cannot reach a receiver being
    // destroyed.
    Forget();
    delete receiver;
}

void QKMainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(mMutex);
    if (mReceiver == nullptr)
        return; // the loop is gone: the work is destroyed here, unrun
    // Posting under the lock keeps Forget from clearing the receiver between the test and the
    // call.
    QMetaObject::invokeMethod(mReceiver, std::move(work), Qt::QueuedConnection);
}

void QKMainThreadDispatcher::Forget() {
    std::lock_guard lock(mMutex);
    mReceiver = nullptr;
}
