/*
 * Reports each record, undo and redo of the history as the same document-modified notification,
 * marked kHistoryMoved.
 */
#include "script/document/QSSPTextUndoMgrDelegate.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/text/QSSPText.h"

void QSSPTextUndoMgrDelegate::DidRecord(QSUndoMgr&) {
    PostDocModified();
}

void QSSPTextUndoMgrDelegate::DidUndo(QSUndoMgr&) {
    PostDocModified();
}

void QSSPTextUndoMgrDelegate::DidRedo(QSUndoMgr&) {
    PostDocModified();
}

void QSSPTextUndoMgrDelegate::PostDocModified() {
    // Without a text the notification still goes out, with a null subject.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified, kHistoryMoved,
                                                 mText ? mText->AsSubject() : nullptr);
}
