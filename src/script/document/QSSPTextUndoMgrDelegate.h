// The script's undo manager delegate: after every new step, undo and redo it posts "Doc
// Modified" about the script text, so that whoever shows the document's state hears of it. Its
// posts carry kHistoryMoved: the history itself knows whether it leads back to the saved state.
// Defined with the undo objects (script/undo/QSSPTextUndoMgrDelegate.cpp).
#pragma once

#include "core/commands/QSUndoMgrDelegate.h"

class QSSPText;

class QSSPTextUndoMgrDelegate : public QSUndoMgrDelegate {
public:
    static constexpr const char* kHistoryMoved = "history moved";

    // The text is not owned; null posts the notification without a subject.
    explicit QSSPTextUndoMgrDelegate(QSSPText* text) : mText(text) {}

    void DidRecord(QSUndoMgr& manager) override;
    void DidUndo(QSUndoMgr& manager) override;
    void DidRedo(QSUndoMgr& manager) override;

private:
    void PostDocModified();

    QSSPText* mText;
};
