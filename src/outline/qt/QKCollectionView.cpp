/*
 * On keyboard focus, posts kPaneActivated for the scene pane before the base class handles the
 * event; with no pane set, only the base handling runs.
 */
#include "outline/qt/QKCollectionView.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "views/panes/QSDisplayPane.h"

void QKCollectionView::focusInEvent(QFocusEvent* event) {
    if (mScenePane != nullptr)
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kPaneActivated,
                                                     mScenePane);
    VZCollectionView::focusInEvent(event);
}
