// Drives step-wise actions to completion at once, reporting every step as a progress increment
// that all open progress displays follow, optionally with a progress display of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QSIncrementalActionTaker;
class QSProgressDialog;
class QSWindow;

class QSIncrementalActionRunner {
public:
    // The actions are not owned and must outlive the runner. With showProgress a display from
    // the dialog factory spans the actions' total number of steps. A cancellable run's display
    // fills as the steps go and has a Cancel button, which stops the action at its next step.
    QSIncrementalActionRunner(QSWindow* owner, const std::string& caption,
                              QSIncrementalActionTaker* action, bool showProgress,
                              bool cancellable = false);
    QSIncrementalActionRunner(QSWindow* owner, const std::string& caption,
                              std::vector<QSIncrementalActionTaker*> actions, bool showProgress,
                              bool cancellable = false);
    QSIncrementalActionRunner(const QSIncrementalActionRunner&) = delete;
    QSIncrementalActionRunner& operator=(const QSIncrementalActionRunner&) = delete;
    // Closes the display.
    ~QSIncrementalActionRunner();

    // Runs each action until it reports no more work; answers 0.
    int Run();

    int GetTotalSteps() const { return mTotalSteps; }
    // Whether the writer pressed Cancel.
    bool WasCancelled() const { return mCancelled; }

private:
    void ShowProgress(QSWindow* owner, const std::string& caption, bool cancellable);

    std::vector<QSIncrementalActionTaker*> mActions;
    int mTotalSteps = 0;
    bool mCancellable;
    bool mCancelled = false;
    std::unique_ptr<QSProgressDialog> mProgressDialog;
};
