#include "core/events/QSTimeHandler.h"

#include "core/base/QSScopedAction.h"
#include "core/events/QSClock.h"
#include "core/events/QSEvent.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {
struct Entry {
    QSTimeHandler* mHandler;
    uint64_t mDue;
    int32_t mRepeat;
    int32_t mQuiet;
};

// Plain statics: the live handlers, each registered for its own lifetime.
std::vector<Entry> gTimeHandlers;
// While a pass runs the schedule keeps its shape: additions and removals wait here.
std::vector<Entry> gPendingTimeHandlers;
std::vector<Entry> gRemovedTimeHandlers;
bool gTimeHandlersRunning = false;

std::vector<Entry>::iterator Find(std::vector<Entry>& entries, const QSTimeHandler* handler) {
    return std::find_if(entries.begin(), entries.end(),
                        [handler](const Entry& e) { return e.mHandler == handler; });
}

bool Contains(std::vector<Entry>& entries, const QSTimeHandler* handler) {
    return Find(entries, handler) != entries.end();
}

// The first of due + k * repeat, k >= 1, that is not before now.
uint64_t NextDue(uint64_t due, uint64_t repeat, uint64_t now) {
    if (due + repeat >= now)
        return due + repeat;
    const uint64_t turns = (now - due + repeat - 1) / repeat;
    return due + turns * repeat;
}

// Applies the removals and additions held back during a pass.
void FinishPass() {
    gTimeHandlersRunning = false;
    std::vector<Entry> removed = std::move(gRemovedTimeHandlers);
    std::vector<Entry> pending = std::move(gPendingTimeHandlers);
    gRemovedTimeHandlers.clear();
    gPendingTimeHandlers.clear();
    for (const Entry& entry : removed)
        QSTimeHandler::RemoveTimeHandler(entry.mHandler);
    for (const Entry& entry : pending)
        QSTimeHandler::SetTimeHandler(entry.mHandler, entry.mDue, entry.mRepeat, entry.mQuiet);
}

// After the turn of the handler at position i: a repeating one moves to its next due tick, a
// one-shot one leaves the schedule. Answers whether the entry is still at i.
bool FinishTurn(size_t i, uint64_t now) {
    // OnTime may have updated this entry in place, but never moves it: the schedule keeps
    // its shape during a pass.
    Entry& ran = gTimeHandlers[i];
    if (ran.mRepeat > 0) {
        ran.mDue = NextDue(ran.mDue, static_cast<uint64_t>(ran.mRepeat), now);
        return true;
    }
    gTimeHandlers.erase(gTimeHandlers.begin() + static_cast<std::ptrdiff_t>(i));
    return false;
}

void RunDueHandlers(uint64_t now) {
    const uint64_t lastInput = QSEvent::GetLastInputClock();
    for (size_t i = 0; i < gTimeHandlers.size();) {
        Entry& entry = gTimeHandlers[i];
        const uint64_t quietEnd = lastInput + static_cast<uint32_t>(std::max(entry.mQuiet, 0));
        if (now < quietEnd || now < entry.mDue || Contains(gRemovedTimeHandlers, entry.mHandler)) {
            ++i;
            continue;
        }
        // A failing handler spends its turn too: otherwise it would run first and fail again on
        // every pass, and no handler after it would ever run.
        QSScopedAction spendTurn([i, now] { FinishTurn(i, now); });
        entry.mHandler->OnTime();
        spendTurn.Cancel();
        if (FinishTurn(i, now))
            ++i;
    }
}
} // namespace

QSTimeHandler::~QSTimeHandler() {
    RemoveTimeHandler(this);
}

void QSTimeHandler::SetTimeHandler(QSTimeHandler* handler, uint64_t due, int32_t repeat,
                                   int32_t quiet) {
    if (handler == nullptr)
        return;
    const Entry entry{handler, due, repeat, quiet};
    if (auto found = Find(gTimeHandlers, handler); found != gTimeHandlers.end()) {
        *found = entry;
        // Scheduling after a removal in the same pass keeps the handler.
        std::erase_if(gRemovedTimeHandlers,
                      [handler](const Entry& e) { return e.mHandler == handler; });
        return;
    }
    if (gTimeHandlersRunning) {
        if (auto found = Find(gPendingTimeHandlers, handler); found != gPendingTimeHandlers.end()) {
            *found = entry;
            return;
        }
        std::erase_if(gRemovedTimeHandlers,
                      [handler](const Entry& e) { return e.mHandler == handler; });
        gPendingTimeHandlers.push_back(entry);
        return;
    }
    gTimeHandlers.push_back(entry);
}

void QSTimeHandler::AddTimeHandler(QSTimeHandler* handler, uint64_t due) {
    SetTimeHandler(handler, due, 0, 0);
}

void QSTimeHandler::RemoveTimeHandler(QSTimeHandler* handler) {
    if (gTimeHandlersRunning)
        std::erase_if(gPendingTimeHandlers,
                      [handler](const Entry& e) { return e.mHandler == handler; });
    const auto found = Find(gTimeHandlers, handler);
    if (found == gTimeHandlers.end())
        return;
    if (gTimeHandlersRunning)
        gRemovedTimeHandlers.push_back(*found);
    else
        gTimeHandlers.erase(found);
}

bool QSTimeHandler::RunTimeHandlers() {
    // A handler that runs the idle pass again from its OnTime.
    if (gTimeHandlersRunning)
        return true;
    const uint64_t now = QSClock();
    gTimeHandlersRunning = true;
    gRemovedTimeHandlers.clear();
    gPendingTimeHandlers.clear();
    {
        // A pass left marked as running would stop every later pass.
        const QSScopedAction pass(FinishPass);
        RunDueHandlers(now);
    }
    return !gTimeHandlers.empty();
}
