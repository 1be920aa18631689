#include "platform/QKMainLoopTimer.h"

#include "core/base/QSException.h"

#include <QCoreApplication>

QKMainLoopTimer::QKMainLoopTimer(int milliseconds, bool singleShot,
                                 std::function<void()> onTimeout) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        throw QSException("Timers need the Qt application, which has not been made", 0);
    mTimer = new QTimer(application);
    mTimer->setInterval(milliseconds);
    mTimer->setSingleShot(singleShot);
    QObject::connect(mTimer, &QTimer::timeout, std::move(onTimeout));
    mTimer->start();
}

QKMainLoopTimer::~QKMainLoopTimer() {
    if (!mTimer)
        return;
    mTimer->stop();
    QObject::disconnect(mTimer, nullptr, nullptr, nullptr);
    // The owner may be destroyed by the very call its timer is making: deleting the timer
    // then would pull it from under its own signal.
    mTimer->deleteLater();
}

void QKMainLoopTimer::Restart() {
    if (mTimer)
        mTimer->start();
}
