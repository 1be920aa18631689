#include "board/items/QSItem.h"

QSUUID QSItem::GetID() const {
    return mListItem != nullptr ? mListItem->GetUUID() : QSUUIDTools::Nil();
}

bool QSItem::SetSelected(bool on) {
    if (!IsEnabled())
        return IsSelected();
    const uint32_t was = IsSelected() ? uint32_t{kWasSelected} : 0u;
    mStateFlags =
        (mStateFlags & ~uint32_t{kSelected | kWasSelected}) | was | (on ? uint32_t{kSelected} : 0u);
    return on;
}

void QSItem::SetFocused(bool on) {
    if (on != HasFocus())
        InvalidateLayout();
    mStateFlags = on ? (mStateFlags | kFocused) : (mStateFlags & ~kFocused);
}

void QSItem::SetEditState(int state) {
    mEditState = state;
    if (state == kNotEditing)
        return;
    mLastEditState = state;
}
