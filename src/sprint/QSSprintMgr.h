// The program's one writing-sprint manager: it holds the timer controller of the sprint window
// from the first time the window is opened, opens the window and shares a finished sprint.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class QSSprintTimerController;

class QSSprintMgr {
public:
    using ControllerMaker = std::function<std::shared_ptr<QSSprintTimerController>()>;

    // Without a maker (the headless program) no sprint window is ever opened.
    QSSprintMgr() = default;
    explicit QSSprintMgr(ControllerMaker maker) : mMaker(std::move(maker)) {}

    static QSSprintMgr& Instance() { return QSAbstractSingleton<QSSprintMgr>::The(); }

    // The timer controller; null until the sprint window is first opened.
    std::shared_ptr<QSSprintTimerController> GetTimer() const { return mTimer; }
    // True while a sprint counts down, not paused.
    bool IsTimerRunning() const;

    // Makes the controller the first time, which then observes the timer's progress, and shows
    // the sprint window.
    void OpenSprintTimer();
    // The Twitter button's action (service 0): reports "TweetSprint", then shares the last
    // sprint's result through the controller, when there is one.
    void ShareSprint(int32_t shareService);

private:
    ControllerMaker mMaker;
    std::shared_ptr<QSSprintTimerController> mTimer;
};
