// Periodic-action timers for tests: nothing fires until the test takes a turn by hand.
#pragma once

#include "core/events/QSPeriodicAction.h"
#include "core/events/QSPeriodicActionFactory.h"

#include <memory>
#include <vector>

class FakePeriodicActionFactory : public QSPeriodicActionFactory {
public:
    enum class Kind { kPeriodic, kOneShot, kRepeating, kRepeatingMs };

    struct Timer {
        QSPeriodicAction* mAction;
        Kind mKind;
        double mInterval; // turns per second, or milliseconds
        bool mAlive = true;
    };

    class Invoker : public QSPeriodicActionInvoker {
    public:
        explicit Invoker(std::shared_ptr<Timer> timer) : mTimer(std::move(timer)) {}
        ~Invoker() override { mTimer->mAlive = false; }

    private:
        std::shared_ptr<Timer> mTimer;
    };

    std::unique_ptr<QSPeriodicActionInvoker> CreatePeriodicAction(QSPeriodicAction& action,
                                                                  double turnsPerSecond) override {
        return Make(action, Kind::kPeriodic, turnsPerSecond);
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateOneShotAction(QSPeriodicAction& action,
                                                                 int32_t milliseconds) override {
        return Make(action, Kind::kOneShot, milliseconds);
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingAction(QSPeriodicAction& action,
                                                                   double turnsPerSecond) override {
        return Make(action, Kind::kRepeating, turnsPerSecond);
    }
    std::unique_ptr<QSPeriodicActionInvoker>
    CreateRepeatingActionMs(QSPeriodicAction& action, int32_t milliseconds) override {
        return Make(action, Kind::kRepeatingMs, milliseconds);
    }

    // Timers whose invoker still lives.
    std::vector<std::shared_ptr<Timer>> Alive() const {
        std::vector<std::shared_ptr<Timer>> alive;
        for (const auto& timer : mTimers)
            if (timer->mAlive)
                alive.push_back(timer);
        return alive;
    }

    // One turn of every live timer, as the main loop would take it; a one-shot timer dies once
    // its action has performed, and is tried again at the next turn after a skipped one.
    void FireAll() {
        for (const auto& timer : Alive()) {
            if (!timer->mAlive) // stopped by an earlier turn
                continue;
            // Marked spent before the turn, which may replace the timer with a new one.
            const bool oneShot = timer->mKind == Kind::kOneShot;
            if (oneShot)
                timer->mAlive = false;
            if (!timer->mAction->TakeTurn() && oneShot)
                timer->mAlive = true;
        }
    }

    std::vector<std::shared_ptr<Timer>> mTimers;

private:
    std::unique_ptr<QSPeriodicActionInvoker> Make(QSPeriodicAction& action, Kind kind,
                                                  double interval) {
        auto timer = std::make_shared<Timer>(Timer{&action, kind, interval});
        mTimers.push_back(timer);
        return std::make_unique<Invoker>(timer);
    }
};
