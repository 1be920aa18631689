// The notifications a script text hears and what each does to it.
#include "script/text/QSSPTextNotices.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/text/QSSPText.h"

#include <string>

// Selection changes are tied to this text as their subject, while theme changes are heard from any
// subject. Notify does not look at the sender, so this choice of subjects is the only filter.
void QSSPTextNotices::Observe() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    QSSubject* text = mText.AsSubject();
    center.AddObserver(this, QSNotificationNames::kSelectionChanged, text);
    center.AddObserver(this, QSNotificationNames::kScriptChanged,
                       mText.GetScript() ? text : nullptr);
    center.AddObserver(this, QSNotificationNames::kThemeChanged, nullptr);
}

void QSSPTextNotices::StopObserving() {
    // Instance is tested for null because the text may be torn down after the centre.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

// Only the name decides the answer. A script change just redraws the text, and names other than
// these three are ignored.
void QSSPTextNotices::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == QSNotificationNames::kSelectionChanged)
        mText.NotifySelectionChanged();
    else if (name == QSNotificationNames::kScriptChanged)
        mText.Invalidate(QSRozavTextInvalidation::kAppearanceReason, false);
    else if (name == QSNotificationNames::kThemeChanged)
        mText.Appearance().ApplyThemeColors();
}
