/*
 * Runs a list of actions one after another and turns each action's running progress into
 * increments posted to the notification centre. The runner sends its own display no increments
 * directly: as a QSProgressInterface, that display observes the centre like the others. The Cancel
 * button only sets mCancelled, which Run reads before each step, so a press takes effect between
 * steps.
 */
#include "core/ui/QSIncrementalActionRunner.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSIncrementalActionTaker.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSProgressMessages.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSProgressDialog.h"

QSIncrementalActionRunner::QSIncrementalActionRunner(QSWindow* owner, const std::string& caption,
                                                     QSIncrementalActionTaker* action,
                                                     bool showProgress, bool cancellable)
    : QSIncrementalActionRunner(owner, caption, std::vector<QSIncrementalActionTaker*>{action},
                                showProgress, cancellable) {}

QSIncrementalActionRunner::QSIncrementalActionRunner(QSWindow* owner, const std::string& caption,
                                                     std::vector<QSIncrementalActionTaker*> actions,
                                                     bool showProgress, bool cancellable)
    : mActions(std::move(actions)), mCancellable(cancellable && showProgress) {
    // Nulls go first, since the sum below and Run dereference every entry; a list of nulls leaves
    // a total of 0.
    std::erase(mActions, nullptr);
    for (QSIncrementalActionTaker* action : mActions)
        mTotalSteps += action->GetActionCount();
    if (showProgress)
        ShowProgress(owner, caption, cancellable);
}

QSIncrementalActionRunner::~QSIncrementalActionRunner() = default;

void QSIncrementalActionRunner::ShowProgress(QSWindow* owner, const std::string& caption,
                                             bool cancellable) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (!factory)
        return;
    mProgressDialog = factory->CreateProgressDialog(
        owner, cancellable ? QSProgressBarKind::kFilling : QSProgressBarKind::kBusy);
    if (!mProgressDialog)
        return;
    // The callback holds this runner's address, which stays right because the runner cannot be
    // copied.
    if (cancellable)
        mProgressDialog->SetCancelAction([this] { mCancelled = true; });
    mProgressDialog->SetMessage(caption);
    mProgressDialog->SetMinAndLength(0, mTotalSteps);
    QSProgressInterface::StartProgress(*mProgressDialog, caption, {0, mTotalSteps});
}

int QSIncrementalActionRunner::Run() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (QSIncrementalActionTaker* action : mActions) {
        int progress = 0;
        int reported = 0;
        bool more = true;
        while (more) {
            // After a cancel each later action is stopped before its first step too, yet still
            // gets TakeAction until it reports no more work.
            if (mCancelled && !action->IsStopped())
                action->SetStopped(true);
            more = action->TakeAction(progress);
            // The action's progress is cumulative, so the difference is posted: readings of 3 and
            // then 7 give steps of 3 and 4.
            const QSProgressMessages::QSIncrementProgressMessage step(progress - reported);
            center.DispatchNotification(QSNotification(&step, nullptr));
            reported = progress;
            // The Cancel button is pressed between steps.
            if (mCancellable && mProgressDialog)
                mProgressDialog->Refresh();
        }
    }
    return 0;
}
