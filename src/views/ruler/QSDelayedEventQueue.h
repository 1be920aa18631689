// The pending events of one name, earliest due first, and the ways new events combine with
// them.
#pragma once

#include "views/ruler/QSDelayedEvent.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>

// Keeps every event; all fire in due order.
class QSDelayedEventQueue {
public:
    // The due tick that means no event is pending.
    static constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max();

    QSDelayedEventQueue() = default;
    QSDelayedEventQueue(const QSDelayedEventQueue&) = delete;
    QSDelayedEventQueue& operator=(const QSDelayedEventQueue&) = delete;
    virtual ~QSDelayedEventQueue() = default;

    // Moves the event in when the queue takes it; an event not taken stays with the caller.
    virtual void Add(std::unique_ptr<QSDelayedEvent>& event);

    // Fires and drops every event due strictly before now; answers the next due tick, or kNone.
    uint64_t Process(uint64_t now);
    // The earliest due tick, or kNone.
    uint64_t GetNextDue() const;
    bool IsEmpty() const { return mEvents.empty(); }

protected:
    void Push(std::unique_ptr<QSDelayedEvent> event);
    void Clear() { mEvents.clear(); }

private:
    // A binary heap, earliest due at the front.
    std::deque<std::unique_ptr<QSDelayedEvent>> mEvents;
};

// Keeps the first request: a new event is taken only when none is pending.
class QSDelayedOneEventQueue : public QSDelayedEventQueue {
public:
    void Add(std::unique_ptr<QSDelayedEvent>& event) override;
};

// Keeps the newest request: a new event replaces every pending one.
class QSDelayedOneAndReplaceEventQueue : public QSDelayedEventQueue {
public:
    void Add(std::unique_ptr<QSDelayedEvent>& event) override;
};
