#include "core/events/QSEvent.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSClock.h"
#include "core/events/QSInputActivity.h"

#include <utility>

namespace {
constexpr double kIdleThreshold = 333333.0;

QSInputActivity& Activity() {
    return QSAbstractSingleton<QSInputActivity>::The();
}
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
    QSInputActivity& activity = Activity();
    activity.mLastEventKind = kOtherEvent;
    activity.mIdleAccumulator = 0;
    activity.mLastInputClock = mClock;
    activity.mLastInputTime = QSWallClock();
}

bool QSEvent::IsIdle() {
    const uint64_t elapsed = ClockSinceLastInput();
    uint64_t& idle = Activity().mIdleAccumulator;
    // Saturates rather than wrapping back to "busy" after an absurdly long absence.
    idle = elapsed > UINT64_MAX - idle ? UINT64_MAX : idle + elapsed;
    return static_cast<double>(idle) >= kIdleThreshold;
}

int32_t QSEvent::GetLastEventKind() {
    return Activity().mLastEventKind;
}

void QSEvent::SetLastEventKind(int32_t kind) {
    Activity().mLastEventKind = kind;
}

uint64_t QSEvent::GetLastInputClock() {
    return Activity().mLastInputClock;
}

void QSEvent::SetLastInputClock(uint64_t clock) {
    Activity().mLastInputClock = clock;
}

uint64_t QSEvent::ClockSinceLastInput() {
    const uint64_t now = QSClock();
    const uint64_t last = Activity().mLastInputClock;
    return now > last ? now - last : 0;
}

double QSEvent::SecondsSinceLastInput() {
    return QSWallClock() - Activity().mLastInputTime;
}
