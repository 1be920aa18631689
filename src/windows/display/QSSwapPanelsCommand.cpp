/*
 * Exchanges the panes first and posts afterwards, so observers find them already swapped; Update
 * keeps the item off while the view is not split or the command was made disabled.
 */
#include "windows/display/QSSwapPanelsCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "windows/display/QSSplitView.h"

bool QSSwapPanelsCommand::Execute() {
    mSplitView.SwapViews();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kSplitViewChanged,
                                                 &mSplitView);
    return true;
}

bool QSSwapPanelsCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(mSplitView.IsSplit() && !mDisabled);
    element.SetChecked(false);
    return true;
}
