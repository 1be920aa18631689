#include "core/events/QSIncrementalActionRunner.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSIncrementalActionTaker.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSProgressMessages.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSProgressDialog.h"

QSIncrementalActionRunner::QSIncrementalActionRunner(QSWindow* owner, const std::string& caption,
                                                     QSIncrementalActionTaker* action,
                                                     bool showProgress)
    : QSIncrementalActionRunner(owner, caption, std::vector<QSIncrementalActionTaker*>{action},
                                showProgress) {}

QSIncrementalActionRunner::QSIncrementalActionRunner(QSWindow* owner, const std::string& caption,
                                                     std::vector<QSIncrementalActionTaker*> actions,
                                                     bool showProgress)
    : mActions(std::move(actions)) {
    std::erase(mActions, nullptr);
    for (QSIncrementalActionTaker* action : mActions)
        mTotalSteps += action->GetActionCount();
    if (showProgress)
        ShowProgress(owner, caption);
}

QSIncrementalActionRunner::~QSIncrementalActionRunner() = default;

void QSIncrementalActionRunner::ShowProgress(QSWindow* owner, const std::string& caption) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (!factory)
        return;
    mProgressDialog = factory->CreateProgressDialog(owner, QSProgressBarKind::kBusy);
    if (!mProgressDialog)
        return;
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
            more = action->TakeAction(progress);
            const QSProgressMessages::QSIncrementProgressMessage step(progress - reported);
            center.DispatchNotification(QSNotification(&step, nullptr));
            reported = progress;
        }
    }
    return 0;
}
