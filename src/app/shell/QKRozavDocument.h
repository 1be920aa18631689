// The platform document of an engine document: the script document and the rich-text document
// derive from it. It saves through the document's own XML writer, keeps the undo manager its
// windows' Undo and Redo reach, and validates the menu items that reach it.
#pragma once

#include "platform/QKDocument.h"

#include <memory>
#include <string>
#include <utility>

class QKDocumentCommandUpdater;
class QKDocumentResponder;
class QKDocumentWindowController;
class QKUndoManager;
class QSRozavDocument;
class QSUndoMgr;
class QSWindow;
class QWidget;

class QKRozavDocument : public QKDocument {
public:
    QKRozavDocument();
    // The window's wrapper goes before the window it drives.
    ~QKRozavDocument() override;

    // The engine document this platform document owns.
    QSRozavDocument* GetRozavDocument() const;
    // The script's undo manager for a script, the document's own otherwise.
    virtual QSUndoMgr* GetUndoMgr() const;

    // Makes the document's window and its controllers, hidden; once only, before the window
    // first shows. Every kind has a window, which the document controller shows.
    virtual void MakeWindowControllers() = 0;
    // The controller of the document's window; null until the window is made.
    QKDocumentWindowController* GetDocumentWindowController() const {
        return mWindowController.get();
    }
    // The Qt window of the document, or null while it has none.
    QWidget* GetQtWindow();
    // The Edit menu's undo over the document's undo manager, knowing the document's window.
    QKUndoManager& GetUndoManager();
    // The document's table of the items that reach it, with the split state of the active
    // window.
    QKDocumentCommandUpdater& GetCommandUpdater();
    // What answers the document's menu actions in its window's responder chain.
    QKDocumentResponder& GetResponder() { return *mResponder; }

    // Modified since it was opened or saved: set so by a change outside the undo history, or
    // its undo manager stands elsewhere than at the saved state. Unmodified marks the saved
    // state where the undo manager stands, so that undoing back to it leaves the document
    // unmodified.
    void SetModified(bool modified) override;
    bool IsModified() const override;

    // A read-only document has no file to save over: false, as for one without a file, so that
    // the caller asks where to save it.
    bool Save() override;
    // In the windowed program the automatic save goes through the document controller, with
    // the checks, backups and alerts of File ▸ Save; elsewhere through the Save command.
    void SaveThroughCommand() override;
    // In the window's status bar, painted at once: the save that follows holds the main thread.
    void ShowStatusText(const std::string& text) override;
    void ClearStatusText() override;
    // Posts "document window deactivated" about the engine document, then has the document
    // controller close it; it is destroyed once the current event is handled.
    void Close() override;
    // Through the document controller, which makes a new document of the file.
    void Revert() override;
    // Through the document's own writer, which writes the file wholly or not at all.
    void WriteToFile(QSFile& file) override;
    void WriteViaTemporaryFile(const QSFileSpec& target) override;
    // The document as the text of its XML file.
    std::string GetNativeData() override;
    // The XML script kind, or the read-only kind for a read-only document.
    int GetNativeFileKind() const override;
    // The name of a document without a file of its own, as an import gives it: the name of the
    // file it came from, without the extension. Empty for others.
    void SetUntitledName(std::string name) { mUntitledName = std::move(name); }
    const std::string& GetUntitledName() const { return mUntitledName; }

protected:
    // Takes the controller of the document's window and the window's wrapper, which becomes the
    // document's window: the document answers in the window's responder chain what the
    // window's views leave, and closing the window asks the document controller first.
    void SetWindowController(std::unique_ptr<QKDocumentWindowController> controller,
                             std::unique_ptr<QSWindow> wrapper);

private:
    // The undo manager, or null while the engine document is not made yet.
    QSUndoMgr* UndoMgrIfAny() const;

    std::unique_ptr<QKDocumentResponder> mResponder;
    std::unique_ptr<QKUndoManager> mUndoManager;
    std::unique_ptr<QKDocumentCommandUpdater> mCommandUpdater;
    std::unique_ptr<QKDocumentWindowController> mWindowController;
    std::string mUntitledName;
};
