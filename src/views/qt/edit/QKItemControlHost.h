// The card that holds item controls, as its controls see it: it learns when one begins and ends
// editing, and records the undo of an edit made in one.
#pragma once

#include <cstdint>

class QKRozavControl;
class QSUndoable;

class QKItemControlHost {
public:
    virtual ~QKItemControlHost() = default;

    virtual void controlBeganEditing(int32_t editControlID) = 0;
    // Tab and back-tab end editing to move to the card's next or previous control.
    virtual void controlEndedEditing(QKRozavControl& control, bool tabEnter, bool backtab) = 0;
    virtual void prepareUndoForItemControl(QKRozavControl& control, QSUndoable* undoable) = 0;
};
