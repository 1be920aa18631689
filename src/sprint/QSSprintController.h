// What the sprint timer's controller does in every window system: it reports the start and the
// completion of a writing sprint and learns of the completion from the timer's progress
// messages. The application shell's timer controller derives from it and owns the timer, the
// sprint window and its status-bar display.
#pragma once

#include "core/notify/QSObserver.h"

#include <string>

class QSSprintController : public QSObserver {
public:
    QSSprintController() = default;
    QSSprintController(const QSSprintController&) = delete;
    QSSprintController& operator=(const QSSprintController&) = delete;
    // Stops observing every notification.
    ~QSSprintController() override;

    // A progress message whose completed flag is set completes the sprint.
    void Notify(const QSNotification& notification) override;

    virtual void ShowSprintDialog() = 0;
    virtual void CloseSprintDialog() = 0;
    // Reports "StartSprint"; a subclass calls this first, then starts its timer.
    virtual void StartSprint(int minutes);
    virtual void EndSprint() = 0;
    // Reports "CompleteSprint", posts the completion notification when it should, then shows
    // the sprint window. A subclass calls this, then refreshes its status-bar display.
    virtual void CompleteSprint();
    virtual void PostCompletionNotification() = 0;
    virtual bool ShouldPostCompletionNotification() { return true; }
    virtual std::string GetShareMessage() = 0;
    // Observes the timer's progress messages from any subject.
    virtual void StartObserving();
    virtual bool IsSprintActive() = 0;
};
