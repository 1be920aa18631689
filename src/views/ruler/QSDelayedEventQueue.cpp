#include "views/ruler/QSDelayedEventQueue.h"

#include <algorithm>

namespace {
// Orders the heap so that the earliest due is at the front; equal ticks keep no order.
bool DueLater(const std::unique_ptr<QSDelayedEvent>& a, const std::unique_ptr<QSDelayedEvent>& b) {
    return a->GetDue() > b->GetDue();
}
} // namespace

void QSDelayedEventQueue::Add(std::unique_ptr<QSDelayedEvent>& event) {
    Push(std::move(event));
}

void QSDelayedEventQueue::Push(std::unique_ptr<QSDelayedEvent> event) {
    mEvents.push_back(std::move(event));
    std::push_heap(mEvents.begin(), mEvents.end(), DueLater);
}

uint64_t QSDelayedEventQueue::Process(uint64_t now) {
    while (!mEvents.empty() && mEvents.front()->GetDue() < now) {
        // Out of the heap before it fires, so that an event that throws is not fired again.
        std::pop_heap(mEvents.begin(), mEvents.end(), DueLater);
        const std::unique_ptr<QSDelayedEvent> due = std::move(mEvents.back());
        mEvents.pop_back();
        due->Fire();
    }
    return GetNextDue();
}

uint64_t QSDelayedEventQueue::GetNextDue() const {
    return mEvents.empty() ? kNone : mEvents.front()->GetDue();
}

void QSDelayedOneEventQueue::Add(std::unique_ptr<QSDelayedEvent>& event) {
    if (IsEmpty())
        Push(std::move(event));
}

void QSDelayedOneAndReplaceEventQueue::Add(std::unique_ptr<QSDelayedEvent>& event) {
    Clear();
    Push(std::move(event));
}
