// The periodic-action timers on the Qt main loop.
#pragma once

#include "core/events/QSPeriodicActionFactory.h"
#include "platform/QKMainLoopTimer.h"

#include <optional>

// One action's timer. Each firing is one QSPeriodicAction::TakeTurn; a one-shot timer whose
// turn was skipped because the user was typing fires again after its delay, until the action
// has run once.
class QKPeriodicActionInvoker : public QSPeriodicActionInvoker {
public:
    // Fires every interval, or once when oneShot. No interval means the timer never fires.
    QKPeriodicActionInvoker(QSPeriodicAction& action, std::optional<int> milliseconds,
                            bool oneShot);

private:
    void TakeTurn();

    QSPeriodicAction& mAction; // outlives its invoker
    bool mOneShot;
    std::optional<QKMainLoopTimer> mTimer;
};

// Rates in turns per second become intervals rounded to whole milliseconds. A rate that is not
// above 0 gives a timer that never fires; intervals below 1 ms are taken as 1 ms, so that no
// timer spins the main loop.
class QKPeriodicActionFactory : public QSPeriodicActionFactory {
public:
    std::unique_ptr<QSPeriodicActionInvoker> CreatePeriodicAction(QSPeriodicAction& action,
                                                                  double turnsPerSecond) override;
    std::unique_ptr<QSPeriodicActionInvoker> CreateOneShotAction(QSPeriodicAction& action,
                                                                 int32_t milliseconds) override;
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingAction(QSPeriodicAction& action,
                                                                   double turnsPerSecond) override;
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingActionMs(QSPeriodicAction& action,
                                                                     int32_t milliseconds) override;
};
