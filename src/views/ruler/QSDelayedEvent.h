// Something to happen a little later, filed under a name with a due tick.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QSDelayedEventQueue;

class QSDelayedEvent {
public:
    // Due delayMilliseconds from now on QSClock.
    QSDelayedEvent(std::string name, double delayMilliseconds);
    virtual ~QSDelayedEvent() = default;

    // What happens when the event is due; nothing in the base.
    virtual void Fire() {}
    // The queue for the events of this name, which decides how new events combine with
    // pending ones; a plain queue in the base.
    [[nodiscard]] virtual std::unique_ptr<QSDelayedEventQueue> CreateQueue() const;

    uint64_t GetDue() const { return mDue; }
    const std::string& GetName() const { return mName; }

private:
    uint64_t mDue;
    std::string mName;
};
