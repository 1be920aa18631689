// Tag mode: the one program-wide switch under which tagged text shows its category's look and
// a selection offers tagging.
#include "script/tags/QSTagManager.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/tags/QSTagServices.h"

bool QSTagManager::sTagMode = false;
// Raised when tag mode goes on and lowered by the first RunNavigatorHook that follows, so the tab
// is asked for once.
bool QSTagManager::sNavigatorPending = false;
bool QSTagManager::sTaggingAvailable = true;

void QSTagManager::PostTagModeChanged() {
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kTagModeChanged, nullptr);
    if (const auto& redraw = QSTagServices::The().mRedrawActiveDocument)
        redraw();
}

// Ignored while tagging is unavailable. Otherwise the change is announced even when the value
// stays the same.
void QSTagManager::SetTagMode(bool on) {
    if (!sTaggingAvailable)
        return;
    sTagMode = on;
    sNavigatorPending = on;
    PostTagModeChanged();
}

void QSTagManager::ToggleTagMode() {
    SetTagMode(!IsTagModeOn());
    TrackAnalyticsEvent(IsTagModeOn() ? QSUsageEvents::kEventTagsModeOn
                                      : QSUsageEvents::kEventTagsModeOff,
                        QSUsageEvents::kCategoryTags, "");
}

// Sets the members directly, because SetTagMode refuses once tagging is unavailable. Allowing
// tagging again does not turn the mode back on.
void QSSetTagModeAllowed(bool allowed) {
    if (!allowed) {
        QSTagManager::sTagMode = false;
        QSTagManager::sNavigatorPending = false;
    }
    QSTagManager::sTaggingAvailable = allowed;
    QSTagManager::PostTagModeChanged();
}

void QSTagManager::RunNavigatorHook() {
    if (!sNavigatorPending)
        return;
    // Lowered before the call, so that a hook reached again from within show does nothing.
    sNavigatorPending = false;
    if (const auto& show = QSTagServices::The().mShowTagsTab)
        show();
}

// Holds tag mode off for the object's lifetime; the destructor brings back the saved state through
// SetTagMode, so both ends announce the change.
QSTagModeStackToggle::QSTagModeStackToggle() : mSaved(QSTagManager::IsTagModeOn()) {
    QSTagManager::SetTagMode(false);
}

QSTagModeStackToggle::~QSTagModeStackToggle() {
    QSTagManager::SetTagMode(mSaved);
}
