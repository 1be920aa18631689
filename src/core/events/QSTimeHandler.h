// Work scheduled for a clock tick, run from the application's idle pass.
#pragma once

#include <cstdint>

// Times are QSClock ticks. The schedule is process-wide and belongs to the main thread.
class QSTimeHandler {
public:
    QSTimeHandler() = default;
    QSTimeHandler(const QSTimeHandler&) = delete;
    QSTimeHandler& operator=(const QSTimeHandler&) = delete;
    // Takes the handler off the schedule, also in the middle of a pass.
    virtual ~QSTimeHandler();

    virtual void OnTime() = 0;

    // Schedules the handler to run at or after the due tick, then every repeat ticks (0: once),
    // but never within quiet ticks of the last input. A scheduled handler is updated in place;
    // one scheduled during a pass joins the schedule after the pass.
    static void SetTimeHandler(QSTimeHandler* handler, uint64_t due, int32_t repeat, int32_t quiet);
    static void AddTimeHandler(QSTimeHandler* handler, uint64_t due);
    // Removing a handler that is not scheduled does nothing.
    static void RemoveTimeHandler(QSTimeHandler* handler);

    // Runs every handler that is due; true while handlers remain scheduled. A missed repeat is
    // not made up: a repeating handler runs once and moves to its first due tick from now on.
    static bool RunTimeHandlers();
};
