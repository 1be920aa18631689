/*
 * Counts a sprint down against the clock rather than by adding up timer turns, so a late turn does
 * not lengthen it. While a sprint runs, mEndTick holds its end; while it is paused,
 * mPausedTicksLeft holds the rest and no timer exists. Each turn calls Perform, which posts the
 * time left or, once it is spent, the completed message that brings the base class's Notify to
 * CompleteSprint.
 */
#include "sprint/QSSprintTimerController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSClock.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSPreference.h"

#include <algorithm>

namespace {

constexpr uint64_t kTicksPerMinute = 60 * kQSClockTicksPerSecond;

} // namespace

QSSprintTimerController::QSSprintTimerController() = default;

// The timer goes first: its action is this controller.
QSSprintTimerController::~QSSprintTimerController() {
    mTimer.reset();
}

void QSSprintTimerController::StartSprint(int minutes) {
    QSSprintController::StartSprint(minutes);
    mMinutes = minutes;
    mActive = true;
    mPaused = false;
    mCompleted = false;
    // A negative count is raised to 0 before the cast, which would otherwise wrap it to a huge
    // unsigned value. For 3 minutes the end lies 180 seconds' worth of ticks ahead.
    mEndTick = QSClock() + static_cast<uint64_t>(std::max(minutes, 0)) * kTicksPerMinute;
    StartTimer();
    PostStatusBarUpdate();
    PostProgress(false);
}

void QSSprintTimerController::EndSprint() {
    if (!mActive)
        return;
    mActive = false;
    mPaused = false;
    mTimer.reset();
    PostStatusBarUpdate();
    // Not flagged completed, so observers see 0:00 without the sprint counting as finished.
    PostProgress(false);
}

void QSSprintTimerController::CompleteSprint() {
    QSSprintController::CompleteSprint();
    PostStatusBarUpdate();
}

void QSSprintTimerController::PauseSprint() {
    if (!IsRunning())
        return;
    // Read before mPaused is set, because TicksLeft answers with mPausedTicksLeft itself once the
    // sprint is paused.
    mPausedTicksLeft = TicksLeft();
    mPaused = true;
    mTimer.reset();
    PostStatusBarUpdate();
    PostProgress(false);
}

void QSSprintTimerController::ResumeSprint() {
    if (!mActive || !mPaused)
        return;
    // The end is set afresh from now, so the pause costs nothing: 90 seconds left before it are 90
    // seconds left after it.
    mEndTick = QSClock() + mPausedTicksLeft;
    mPaused = false;
    StartTimer();
    PostStatusBarUpdate();
    PostProgress(false);
}

uint64_t QSSprintTimerController::TicksLeft() const {
    if (!mActive)
        return 0;
    if (mPaused)
        return mPausedTicksLeft;
    const uint64_t now = QSClock();
    // Compared before subtracting, as the unsigned difference would wrap once the end has passed.
    return now < mEndTick ? mEndTick - now : 0;
}

int64_t QSSprintTimerController::GetRemainingSeconds() const {
    const uint64_t ticks = TicksLeft();
    // Adding one tick less than a second rounds up, so a single tick left still shows as 0:01.
    return static_cast<int64_t>((ticks + kQSClockTicksPerSecond - 1) / kQSClockTicksPerSecond);
}

std::string QSSprintTimerController::GetRemainingText() const {
    return FormatSeconds(GetRemainingSeconds());
}

std::string QSSprintTimerController::FormatSeconds(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    const int64_t rest = seconds % 60;
    // 65 seconds give "1:05" and 3600 give "60:00", as there is no hours part.
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string QSSprintTimerController::GetShareMessage() {
    return GetSprintResult(QSSprintResult::kTwitter).GetMessage();
}

QSSprintResult QSSprintTimerController::GetSprintResult(int32_t shareService) {
    if (shareService != QSSprintResult::kTwitter)
        return QSSprintResult(shareService, std::string(), std::string());
    std::string message;
    QSPreference().GetString(QSPreferenceKeys::kSprintTimerTwitterMsg, message);
    if (message.empty()) {
        message = kBuiltInMessage;
        QSPreference().SetString(QSPreferenceKeys::kSprintTimerTwitterMsg, message);
    }
    const std::string minutes = std::to_string(std::max(mMinutes, 0));
    const std::string placeholder = kTimePlaceholder;
    // The search resumes behind the inserted digits. After 25 minutes, "a #TIME# minute" becomes
    // "a 25 minute".
    for (size_t at = message.find(placeholder); at != std::string::npos;
         at = message.find(placeholder, at + minutes.size()))
        message.replace(at, placeholder.size(), minutes);
    return QSSprintResult(shareService, message, kSprintPageLink);
}

void QSSprintTimerController::Perform() {
    // A turn that arrives after a pause or an end is dropped here.
    if (!IsRunning())
        return;
    if (TicksLeft() > 0) {
        PostProgress(false);
        return;
    }
    // Spent before the message goes out, so that the completion is reported once.
    mActive = false;
    mCompleted = true;
    mTimer.reset();
    PostProgress(true);
}

void QSSprintTimerController::StartTimer() {
    mTimer.reset();
    // Without a factory mTimer stays null and no turns come.
    if (auto* timers = QSAbstractSingleton<QSPeriodicActionFactory>::Instance())
        mTimer = timers->CreateRepeatingActionMs(*this, kTickMilliseconds);
}

void QSSprintTimerController::PostProgress(bool completed) const {
    // The message is a local passed by address, so an observer must not keep the pointer.
    const QSSprintProgressMessage message(GetRemainingText(), completed);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
}

void QSSprintTimerController::PostStatusBarUpdate() {
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kUpdateSprintTimerStatusBar,
                                                 nullptr);
}
