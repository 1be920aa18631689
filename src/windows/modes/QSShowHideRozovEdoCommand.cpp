/*
 * Shows or hides the active script's rozov edo through the application preference that holds its
 * shown state. Update and ShowOrHide each look up the board afresh through the installed finder,
 * and Execute goes through ShowOrHide. The board's token comes first; the preference, the usage
 * event and the notification follow only when it is acquired.
 */
#include "windows/modes/QSShowHideRozovEdoCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/lists/QSDisplayBoardBase.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "views/modes/QSDisplayModeMgr.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/modes/QSRozovEdoBoardFinder.h"

namespace {

// The rozov edo board of the active script window's script, or null.
QSDisplayBoardBase* ActiveRozovEdo(bool needsScriptWindow) {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSScript* script = displays != nullptr ? displays->GetActiveScript() : nullptr;
    if (script == nullptr || (needsScriptWindow && !displays->IsScriptWindowActive()))
        return nullptr;
    QSRozovEdoBoardFinder* finder = QSAbstractSingleton<QSRozovEdoBoardFinder>::Instance();
    return finder != nullptr ? finder->FindRozovEdo(*script) : nullptr;
}

} // namespace

bool QSShowHideRozovEdoCommand::Update(QSCommandUIObject& element) {
    const bool shown = QSAppPrefs::The().IsRozovEdoShown();
    // The menu item needs a script window in front; ShowOrHide passes false and makes do with an
    // active script.
    const bool enabled = ActiveRozovEdo(true) != nullptr;
    element.SetEnabled(enabled);
    element.SetTitle(shown ? kHideTitle : kShowTitle);
    if (element.IsToolbarItem())
        element.SetChecked(shown);
    return enabled;
}

bool QSShowHideRozovEdoCommand::Execute() {
    // Read once before detaching, so the value to flip is settled first.
    const bool shown = QSAppPrefs::The().IsRozovEdoShown();
    DetachFromMode(QSDisplayModeMgr::kAllModes);
    return ShowOrHide(!shown);
}

bool QSShowHideRozovEdoCommand::ShowOrHide(bool show) {
    QSDisplayBoardBase* board = ActiveRozovEdo(false);
    if (board == nullptr)
        return false;
    QSObjectDelegateToken<QSDisplayBoardBase, bool> token(board, kTokenName, true, show);
    // A refusal leaves the preference and the observers untouched. The token is a local of this
    // method, so it still exists while the notification is posted.
    if (!token.TryAcquire())
        return false;
    QSAppPrefs::The().SetRozovEdoShown(show);
    TrackAnalyticsEvent(
        show ? QSUsageEvents::kEventShowRozovEdo : QSUsageEvents::kEventHideRozovEdo, "", "");
    // The windows lay themselves out again even inside a scope that holds notifications back.
    QSNotificationFilterScope letEverythingThrough(false);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kHidingOrShowingOutlineView,
                                                 nullptr);
    return true;
}
