/*
 * Routes undo and redo to one of two histories: that of the focused editor if it has a step to
 * offer, otherwise that of the core undo manager. The queries, the actions and the menu titles
 * test the two in the same order, so the title matches the step that would be taken.
 */
#include "windows/qt/undo/QKUndoManager.h"

#include "core/commands/QSUndoMgr.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "views/qt/validation/QKEditorUndo.h"
#include "views/qt/widgets/QKResponderChain.h"

QKUndoManager::QKUndoManager(QSUndoMgr* undoMgr, QWidget* window)
    : mUndoMgr(undoMgr), mWindow(window) {}

QWidget* QKUndoManager::FocusedWidget() const {
    // mWindow is a QPointer, so a destroyed window reads as null here instead of dangling.
    return QKResponderChain::FirstResponder(mWindow);
}

bool QKUndoManager::canUndo() const {
    return QKEditorUndo(FocusedWidget()).CanUndo() || (mUndoMgr != nullptr && mUndoMgr->CanUndo());
}

bool QKUndoManager::canRedo() const {
    return QKEditorUndo(FocusedWidget()).CanRedo() || (mUndoMgr != nullptr && mUndoMgr->CanRedo());
}

void QKUndoManager::undo() {
    // The focus is looked up once, so the check and the undo act on the same widget.
    QKEditorUndo editor(FocusedWidget());
    if (editor.CanUndo())
        editor.Undo();
    else if (mUndoMgr != nullptr && mUndoMgr->CanUndo())
        mUndoMgr->Undo();
}

void QKUndoManager::redo() {
    QKEditorUndo editor(FocusedWidget());
    if (editor.CanRedo())
        editor.Redo();
    else if (mUndoMgr != nullptr && mUndoMgr->CanRedo())
        mUndoMgr->Redo();
}

// Keep this order the same as in undo(), or the menu would name a step from the other history.
std::string QKUndoManager::undoMenuItemTitle() const {
    if (QKEditorUndo(FocusedWidget()).CanUndo())
        return QSStringResourceMgr::GetString(QSCoreStrings::kUndo);
    if (mUndoMgr != nullptr && mUndoMgr->CanUndo())
        return mUndoMgr->GetUndoTitle();
    return QSStringResourceMgr::GetString(QSCoreStrings::kCantUndo);
}

std::string QKUndoManager::redoMenuItemTitle() const {
    if (QKEditorUndo(FocusedWidget()).CanRedo())
        return QSStringResourceMgr::GetString(QSCoreStrings::kRedo);
    if (mUndoMgr != nullptr && mUndoMgr->CanRedo())
        return mUndoMgr->GetRedoTitle();
    return QSStringResourceMgr::GetString(QSCoreStrings::kCantRedo);
}
