/*
 * Moves a split view to one fixed split state and tells menu items whether that state is showing.
 * Execute changes the view first, then clears the undo history, then posts, so observers find the
 * new arrangement in place.
 */
#include "windows/display/QSSplitViewCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"

bool QSSplitViewCommand::Execute() {
    // Choosing the state already showing ends here, so the undo history survives it.
    if (mSplitView.GetSplitState() == mSplitState)
        return true;
    mSplitView.SetSplitState(mSplitState);
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    if (QSScript* script = displays != nullptr ? displays->GetActiveScript() : nullptr)
        script->GetUndoMgr().Clear();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kSplitViewChanged,
                                                 &mSplitView);
    return true;
}

bool QSSplitViewCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(!mDisabled);
    element.SetChecked(mSplitView.GetSplitState() == mSplitState);
    return true;
}
