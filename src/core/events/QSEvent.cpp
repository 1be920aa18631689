#include "core/events/QSEvent.h"

#include "core/events/QSClock.h"

#include <utility>

namespace {
constexpr double kIdleThreshold = 333333.0;

// Input and idle passes both run on the main thread, so the measure takes no lock.
int32_t gLastEventKind = QSEvent::kOtherEvent;
uint64_t gLastInputClock = 0;
double gLastInputTime = 0;
uint64_t gIdleAccumulator = 0;
} // namespace

QSEvent::QSEvent() : mClock(QSClock()) {
    RecordInput();
}

QSEvent::QSEvent(bool commandDown, bool altDown, bool shiftDown, uint64_t clock,
                 std::string writerUuid, bool macControlDown)
    : mCommandDown(commandDown), mAltDown(altDown), mShiftDown(shiftDown),
      mMacControlDown(macControlDown), mClock(clock), mWriterUuid(std::move(writerUuid)) {
    RecordInput();
}

void QSEvent::RecordInput() const {
    gLastEventKind = kOtherEvent;
    gIdleAccumulator = 0;
    gLastInputClock = mClock;
    gLastInputTime = QSWallClock();
}

bool QSEvent::IsIdle() {
    const uint64_t elapsed = ClockSinceLastInput();
    // Saturates rather than wrapping back to "busy" after an absurdly long absence.
    gIdleAccumulator =
        elapsed > UINT64_MAX - gIdleAccumulator ? UINT64_MAX : gIdleAccumulator + elapsed;
    return static_cast<double>(gIdleAccumulator) >= kIdleThreshold;
}

int32_t QSEvent::GetLastEventKind() {
    return gLastEventKind;
}

void QSEvent::SetLastEventKind(int32_t kind) {
    gLastEventKind = kind;
}

uint64_t QSEvent::GetLastInputClock() {
    return gLastInputClock;
}

void QSEvent::SetLastInputClock(uint64_t clock) {
    gLastInputClock = clock;
}

uint64_t QSEvent::ClockSinceLastInput() {
    const uint64_t now = QSClock();
    return now > gLastInputClock ? now - gLastInputClock : 0;
}

double QSEvent::SecondsSinceLastInput() {
    return QSWallClock() - gLastInputTime;
}
