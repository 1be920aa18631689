// The undo manager of a document window or dialog: the Edit menu drives the core's undo manager
// through it, except while a Qt editor with undo of its own is the window's first responder, whose
// undo then wins.
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

class QSUndoMgr;

class QKUndoManager {
public:
    // Neither the core manager nor the window is owned; the core manager must outlive this
    // object. Without a core manager only a focused editor undoes; without a window no editor
    // does.
    explicit QKUndoManager(QSUndoMgr* undoMgr, QWidget* window = nullptr);

    void SetWindow(QWidget* window) { mWindow = window; }
    QSUndoMgr* GetUndoMgr() const { return mUndoMgr; }

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // "Undo" while the editor can undo; else the core's title of its step; else "Can't Undo".
    std::string undoMenuItemTitle() const;
    std::string redoMenuItemTitle() const;

private:
    QWidget* FocusedWidget() const;

    QSUndoMgr* mUndoMgr;
    QPointer<QWidget> mWindow;
};
