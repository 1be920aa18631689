// A scope object that runs an exit action when its scope ends, however it ends.
#pragma once

#include <functional>

class QSScopedAction {
public:
    // Runs the entry action (when there is one). If it throws, the exit action never runs.
    QSScopedAction(const std::function<void()>& entryAction, std::function<void()> exitAction);
    explicit QSScopedAction(std::function<void()> exitAction);
    QSScopedAction(QSScopedAction&& other) noexcept;
    QSScopedAction(const QSScopedAction&) = delete;
    QSScopedAction& operator=(const QSScopedAction&) = delete;
    QSScopedAction& operator=(QSScopedAction&&) = delete;

    // Runs the exit action. A std::exception from it is reported on standard error and
    // swallowed; anything else ends the program, as from any destructor that may not throw.
    ~QSScopedAction();

    // Forgets the exit action, which will not run.
    void Cancel();
    // Destroys the exit action without running it.
    void Reset();

private:
    std::function<void()> mExitAction;
};
