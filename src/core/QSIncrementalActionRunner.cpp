/*
 * Runs actions one after another and announces their progress through the notification center. The
 * constructor adds up the action counts and, if asked, opens a progress dialog over that total;
 * Run then repeats each action's step until it reports that no more is left. The actions are held
 * by plain pointers and have to stay alive until Run returns.
 */
#include "core/QSIncrementalActionRunner.h"

#include "core/QSAbstractSingleton.h"
#include "core/QSDialogFactory.h"
#include "core/QSIncrementalActionTaker.h"
#include "core/QSNotification.h"
#include "core/QSNotificationCenter.h"
#include "core/QSProgressDialog.h"
#include "core/QSProgressMessages.h"

QSIncrementalActionRunner::QSIncrementalActionRunner(QSWindow* owner, const std::string& caption,
                                                     QSIncrementalActionTaker* action,
                                                     bool showProgress)
    : QSIncrementalActionRunner(owner, caption, std::vector<QSIncrementalActionTaker*>{action},
                                showProgress) {}

QSIncrementalActionRunner::QSIncrementalActionRunner(QSWindow* owner, const std::string& caption,
                                                     std::vector<QSIncrementalActionTaker*> actions,
                                                     bool showProgress)
    : mActions(std::move(actions)) {
    // Nulls go first, because the sum below and Run call the actions without a check.
    std::erase(mActions, nullptr);
    for (QSIncrementalActionTaker* action : mActions)
        mTotalSteps += action->GetActionCount();
    if (showProgress)
        ShowProgress(owner, caption);
}

QSIncrementalActionRunner::~QSIncrementalActionRunner() = default;

void QSIncrementalActionRunner::ShowProgress(QSWindow* owner, const std::string& caption) {
    // With no factory installed, or no dialog made, the runner goes on without a display and Run
    // works the same.
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (!factory)
        return;
    mProgressDialog = factory->CreateProgressDialog(owner, true, true);
    if (!mProgressDialog)
        return;
    mProgressDialog->SetMessage(caption);
    mProgressDialog->SetMinAndLength(0, mTotalSteps);
    QSProgressInterface::StartProgress(*mProgressDialog, caption, {0, mTotalSteps});
}

int QSIncrementalActionRunner::Run() {
    QSNotificationCenter& center = QSNotificationCenter::Instance();
    for (QSIncrementalActionTaker* action : mActions) {
        // Both counts start afresh for each action. The message carries only the increase since
        // the step before: progress values of 3, 5 and 5 are sent as 3, 2 and 0.
        int progress = 0;
        int reported = 0;
        bool more = true;
        while (more) {
            more = action->TakeAction(progress);
            const QSProgressMessages::QSIncrementProgressMessage step(progress - reported);
            // The notification points at a local message that is gone after this turn of the loop,
            // so an observer must not keep the pointer.
            center.DispatchNotification(QSNotification(&step, nullptr));
            reported = progress;
        }
    }
    return 0;
}
