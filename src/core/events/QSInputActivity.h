// What the event loop knows of the user's input: the kind and time of the last input, the idle
// time summed since, and whether periodic actions may take their turns (not while a key is
// held down in a text view). One record for the process, held by
// QSAbstractSingleton<QSInputActivity> and made on first use; a test installs a fresh one to
// start from no input. Main thread only, like the events that write it.
#pragma once

#include <cstdint>

struct QSInputActivity {
    // A QSEvent kind.
    int32_t mLastEventKind = 0;
    uint64_t mLastInputClock = 0;
    double mLastInputTime = 0;
    uint64_t mIdleAccumulator = 0;
    bool mPeriodicActionsEnabled = true;
};
