// The timer of a writing sprint: it counts down the minutes the writer started it with, can be
// paused and resumed, and posts a progress message with the time left as it runs and once more,
// marked completed, when the time is up. The window system's controller derives from it and
// adds the sprint window and the completion notice.
#pragma once

#include "core/events/QSPeriodicAction.h"
#include "sprint/QSSprintController.h"
#include "sprint/QSSprintResult.h"

#include <cstdint>
#include <memory>
#include <string>

class QSPeriodicActionInvoker;

class QSSprintTimerController : public QSSprintController, public QSPeriodicAction {
public:
    // How often the time left is posted while the sprint runs.
    static constexpr int32_t kTickMilliseconds = 250;
    // The message posted when the preference holds none; "#TIME#" stands for the minutes.
    static constexpr const char* kBuiltInMessage =
        "I just completed a #TIME# minute writing sprint on Quillstone! #writingsprint "
        "@QuillstoneApp";
    static constexpr const char* kTimePlaceholder = "#TIME#";
    // Posted after the message.
    static constexpr const char* kSprintPageLink = "https://www.quillstone.app/writing-sprints";

    QSSprintTimerController();
    ~QSSprintTimerController() override;

    // Starts a sprint of that many minutes in place of any that runs; a count below 1 lasts no
    // time and completes at the first turn.
    void StartSprint(int minutes) override;
    // Stops the sprint without completing it.
    void EndSprint() override;
    void CompleteSprint() override;
    std::string GetShareMessage() override;
    // A sprint is active from its start until it completes or is ended, paused or not.
    bool IsSprintActive() override { return mActive; }

    // Both do nothing unless a sprint is active and, for Resume, paused.
    void PauseSprint();
    void ResumeSprint();
    bool IsPaused() const { return mPaused; }
    // Active and not paused: the timer counts.
    bool IsRunning() const { return mActive && !mPaused; }
    // The minutes of the last sprint started; 0 before the first.
    int GetDuration() const { return mMinutes; }
    // True once a sprint has run to its end, until the next one starts.
    bool HasCompleted() const { return mCompleted; }

    // Whole seconds left, rounded up; 0 when no sprint is active.
    int64_t GetRemainingSeconds() const;
    // The time left as "M:SS" (minutes not padded, "0:00" when no sprint is active).
    std::string GetRemainingText() const;
    static std::string FormatSeconds(int64_t seconds);

    // The record to share on the service: for Twitter the preference's message, or the built-in
    // one (stored then), with every "#TIME#" replaced by the minutes, and the sprint page as the
    // link; for any other service an empty message and link.
    virtual QSSprintResult GetSprintResult(int32_t shareService);

    // One timer turn: posts the time left, or the completion once it is up.
    void Perform() override;
    // The sprint goes on while the writer types; that is what it is for.
    bool RunsWhileTyping() const override { return true; }

private:
    void StartTimer();
    void PostProgress(bool completed) const;
    static void PostStatusBarUpdate();
    uint64_t TicksLeft() const;

    int mMinutes = 0;
    bool mActive = false;
    bool mPaused = false;
    bool mCompleted = false;
    // The clock's tick at which a running sprint ends.
    uint64_t mEndTick = 0;
    // What was left when the sprint was paused.
    uint64_t mPausedTicksLeft = 0;
    std::unique_ptr<QSPeriodicActionInvoker> mTimer;
};
