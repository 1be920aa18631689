// The platform's timers for periodic actions.
#pragma once

#include <cstdint>
#include <memory>

class QSPeriodicAction;

// Owns the timer of one periodic action; destroying it stops the timer.
class QSPeriodicActionInvoker {
public:
    virtual ~QSPeriodicActionInvoker() = default;
};

// Installed by the platform layer at start-up; the core makes none of its own. The timers run
// on the main loop and call QSPeriodicAction::TakeTurn there. The action must outlive its
// invoker, and may destroy or replace its own invoker during its turn.
class QSPeriodicActionFactory {
public:
    virtual ~QSPeriodicActionFactory() = default;

    // Repeating, turnsPerSecond times a second.
    [[nodiscard]] virtual std::unique_ptr<QSPeriodicActionInvoker>
    CreatePeriodicAction(QSPeriodicAction& action, double turnsPerSecond) = 0;
    // Once, after the delay.
    [[nodiscard]] virtual std::unique_ptr<QSPeriodicActionInvoker>
    CreateOneShotAction(QSPeriodicAction& action, int32_t milliseconds) = 0;
    // Repeating, turnsPerSecond times a second; the same timer as CreatePeriodicAction.
    [[nodiscard]] virtual std::unique_ptr<QSPeriodicActionInvoker>
    CreateRepeatingAction(QSPeriodicAction& action, double turnsPerSecond) = 0;
    // Repeating, every period.
    [[nodiscard]] virtual std::unique_ptr<QSPeriodicActionInvoker>
    CreateRepeatingActionMs(QSPeriodicAction& action, int32_t milliseconds) = 0;
};
