/*
 * Ties a text view to the notification center: RegisterObservers signs it up for its text and its
 * display pane, Notify takes the focus on a pane switch, and the destructor signs it off.
 */
#include "views/wrappers/QSTextView.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "views/panes/QSTextDisplay.h"

QSTextView::~QSTextView() {
    // Instance can give null, so it is tested here, while RegisterObservers takes the center by
    // reference from The.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

QSDisplayPane* QSTextView::GetDisplayPane() const {
    QSTextDisplay* display = GetTextDisplay();
    return display ? static_cast<QSDisplayPane*>(display) : nullptr;
}

void QSTextView::RegisterObservers() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    QSMultiPageText* text = GetMultiPageText();
    center.AddObserver(this, QSNotificationNames::kScrollPositionChanged,
                       text ? text->AsSubject() : nullptr);
    center.AddObserver(this, QSNotificationNames::kSwitchDocumentPane, GetDisplayPane());
}

void QSTextView::Notify(const QSNotification& notification) {
    if (notification.GetName() == QSNotificationNames::kSwitchDocumentPane)
        Focus();
}
