// A display item of a board: a display item that shows one list item, with its kind, its index,
// its selection and focus and the state of the card's editing.
#pragma once

#include "board/items/QSDisplayData.h"
#include "core/base/QSUUID.h"
#include "core/events/QSMouseEvent.h"
#include "core/lists/QSListItem.h"

class QSItem : public QSDisplayData {
public:
    static constexpr int kNotEditing = -1;

    explicit QSItem(QSItemType type = 1) : mItemType(type) {}

    QSItemType GetItemType() const { return mItemType; }
    // The shown list item's identifier; nil without one.
    QSUUID GetID() const;

    // Does nothing and answers the present flag while the item is not enabled; otherwise keeps
    // the old flag as the was-selected flag, stores the new one and answers it.
    bool SetSelected(bool on);
    // A change of focus lays the item out again.
    void SetFocused(bool on);

    bool IsEditing() const { return mEditState != kNotEditing; }
    int GetEditState() const { return mEditState; }
    // -1 ends the editing; another state starts it and is remembered as the last one.
    void SetEditState(int state);
    void StartEditing() { SetEditState(0); }
    int GetLastEditState() const { return mLastEditState; }
    void ResetLastEditState() { mLastEditState = kNotEditing; }

    // A click on a card that was selected already, in card coordinates: the card's own controls
    // take it. Nothing here.
    virtual void MouseDown(const QSMouseEvent&) {}
    virtual void MouseUp(const QSMouseEvent&) {}

    // Set on the selected items while the mouse is down.
    bool HasGestureMark() const { return mGestureMark; }
    void SetGestureMark(bool on) { mGestureMark = on; }

private:
    QSItemType mItemType;
    int mEditState = kNotEditing;
    int mLastEditState = kNotEditing;
    bool mGestureMark = false;
};
