/*
 * Works on the finder's list, not on the script: the constructor fills it, the setters change its
 * items in place, and ApplyBookmarks hands it back whole. Each item keeps the offset it was
 * collected with, so the list fits only the text it was read from.
 */
#include "views/find/QSEditBookmarksDialog.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "views/panes/QSTextDisplay.h"

QSEditBookmarksDialog::QSEditBookmarksDialog(QSTextDisplay& display) : mDisplay(display) {
    mFinder.CollectParData(QSSceneNumberMgr::kBookmark, &display);
}

bool QSEditBookmarksDialog::IsInList(int32_t index) const {
    return index >= 0 && index < GetCount();
}

int32_t QSEditBookmarksDialog::GetCount() const {
    return static_cast<int32_t>(mFinder.GetObjects().size());
}

std::string QSEditBookmarksDialog::GetBookmarkName(int32_t index) const {
    return IsInList(index) ? mFinder.GetObjectAt(static_cast<size_t>(index)).GetName()
                           : std::string();
}

void QSEditBookmarksDialog::SetBookmarkName(int32_t index, const std::string& name) {
    if (IsInList(index))
        mFinder.GetObjects()[static_cast<size_t>(index)].SetName(name);
}

void QSEditBookmarksDialog::DeleteBookmark(int32_t index) {
    // Later items move down by one: after index 1 of three is deleted, the old index 2 answers to
    // 1.
    if (IsInList(index))
        mFinder.GetObjects().erase(mFinder.GetObjects().begin() + index);
}

void QSEditBookmarksDialog::GoToBookmark(int32_t index) {
    if (IsInList(index))
        mFinder.GoTo(mFinder.GetObjectAt(static_cast<size_t>(index)), mDisplay);
}

void QSEditBookmarksDialog::ApplyBookmarks() {
    auto* text = dynamic_cast<QSSPText*>(mDisplay.GetTextInterface());
    if (text == nullptr)
        return;
    // Written before the notification, so that its observers read the new bookmarks.
    mFinder.ApplyToText(*text);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptChanged, text);
}
