/*
 * Gives views their default display mode and focus handling, built on the virtual GetDisplayPane,
 * IsFocused and TakeFocus.
 */
#include "views/wrappers/QSView.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "views/panes/QSDisplayPane.h"

int32_t QSView::GetDisplayMode() const {
    QSDisplayPane* pane = GetDisplayPane();
    return pane ? pane->GetDisplayMode() : 0;
}

void QSView::SetDisplayMode(int32_t mode) {
    if (QSDisplayPane* pane = GetDisplayPane())
        pane->SetDisplayMode(mode);
}

bool QSView::Focus() {
    if (IsFocused())
        return true;
    if (!TakeFocus())
        return false;
    // Posted after TakeFocus has succeeded, so observers hear of a finished move.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kPaneActivated,
                                                      GetDisplayPane());
    return true;
}
