/*
 * Adds script observers to those of the text view and filters which notifications reach it.
 * Registration uses the pane and the script present at that moment.
 */
#include "views/wrappers/QSScriptView.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSTextDisplay.h"

QSSPText* QSScriptView::GetScriptText() const {
    return dynamic_cast<QSSPText*>(GetMultiPageText());
}

void QSScriptView::RegisterObservers() {
    QSTextView::RegisterObservers();
    RegisterScriptObservers();
}

void QSScriptView::RegisterScriptObservers() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.AddObserver(this, QSNotificationNames::kSelectionChanged, GetDisplayPane());
    QSSPText* script = GetScriptText();
    // When the text is no script, the registration is made with a null subject.
    center.AddObserver(this, QSNotificationNames::kUndoOccurred,
                       script ? script->AsSubject() : nullptr);
}

void QSScriptView::Notify(const QSNotification& notification) {
    if (!IsVisible())
        return;
    // With the focus, an undo goes on to the text view. Without it, the branch returns even when
    // there is no text display, so the text view does not handle that undo.
    if (notification.GetName() == QSNotificationNames::kUndoOccurred && !IsFocused()) {
        if (QSTextDisplay* display = GetTextDisplay())
            display->SyncSelectionFromText();
        return;
    }
    QSTextView::Notify(notification);
}
