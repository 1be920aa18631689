// The Undo and Redo commands of documents and dialogs, driven through their undo manager.
#pragma once

#include <memory>

class QSCommandUIObject;
class QSEditableText;
class QSUndoMgr;

class QSUndoCmdHandler {
public:
    virtual ~QSUndoCmdHandler() = default;

    // The text whose read-only state disables Undo; may be null. A document with a
    // QSTextInterface answers it here.
    virtual QSEditableText* GetTextInterface() = 0;
    virtual std::shared_ptr<QSEditableText> GetSharedTextInterface() = 0;
    virtual QSUndoMgr* GetUndoMgr() = 0;

    // Updates the Undo (11) and Redo (28) elements and answers true; false for other tags.
    bool UpdateCommand(QSCommandUIObject& element);
    void UpdateUndo(QSCommandUIObject& element);
    void UpdateRedo(QSCommandUIObject& element);
    void DoUndo();
    void DoRedo();
    void EnableUndoCommands() { mUndoEnabled = true; }
    void DisableUndoCommands() { mUndoEnabled = false; }

private:
    bool mUndoEnabled = true;
};
