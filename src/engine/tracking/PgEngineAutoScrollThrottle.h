// The throttle of automatic scrolling while a drag leaves the visible area: the scrolls since the
// point last stood inside it (or the mouse went down) and the clock of the last one, shared by
// every record. One record for the process, held by QSAbstractSingleton<PgEngineAutoScrollThrottle>
// and made on first use; a test installs a fresh one to start from no scroll. Main thread only,
// like tracking.
#pragma once

#include <cstdint>

struct PgEngineAutoScrollThrottle {
    int64_t mScrolls = 0;
    uint64_t mLastScrollClock = 0;
};
