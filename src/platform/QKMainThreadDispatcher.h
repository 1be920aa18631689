// The main thread's work queue on the Qt event loop.
#pragma once

#include "core/base/QSMainThreadDispatcher.h"

#include <QObject>

#include <mutex>

// Work is posted as events to a receiver that lives on the main thread, so it runs there in
// the order it was posted. The receiver belongs to the Qt application: when either goes, the
// work still queued is destroyed unrun, and later posts destroy their work at once.
class QKMainThreadDispatcher : public QSMainThreadDispatcher {
public:
    // Made on the main thread once the Qt application exists; raises QSException before.
    QKMainThreadDispatcher();
    ~QKMainThreadDispatcher() override;

    void Post(std::function<void()> work) override;

private:
    void Forget();

    std::mutex mMutex; // guards mReceiver against the main thread's clearing it
    QObject* mReceiver = nullptr;
};
