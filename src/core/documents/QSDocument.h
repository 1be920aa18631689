// The core side of a document: its undo history, its commands and its platform side.
#pragma once

#include "core/commands/QSCommand.h"
#include "core/commands/QSUndoCmdHandler.h"
#include "core/commands/QSUndoMgr.h"
#include "core/ui/QSPrintSpec.h"
#include "core/ui/QSWindowState.h"

#include <list>
#include <memory>
#include <string>

class QSDocumentDelegate;
class QSFileSpec;
class QSMultiPageText;
class QSPlatformDocument;
class QSWindow;

// Held by its platform document through a shared pointer; the script document derives
// from it.
class QSDocument : public QSUndoMgr,
                   public QSUndoCmdHandler,
                   public std::enable_shared_from_this<QSDocument> {
public:
    // The platform document is not owned; it owns this document.
    explicit QSDocument(QSPlatformDocument* platformDocument);
    ~QSDocument() override;

    QSPlatformDocument* GetPlatformDocument() const { return mPlatformDocument; }

    QSUndoMgr* GetUndoMgr() override { return this; }
    // The document's main text; none in the base.
    QSEditableText* GetTextInterface() override { return nullptr; }
    std::shared_ptr<QSEditableText> GetSharedTextInterface() override { return nullptr; }

    // The command handle for an id: the Save command for 5, an empty handle otherwise.
    virtual QSCommand CreateCommand(int32_t commandId);

    // Unsaved changes, as the platform counts them.
    virtual bool IsModified() const;
    bool IsReadOnly() const { return mReadOnly; }
    void SetReadOnly(bool readOnly) { mReadOnly = readOnly; }
    // The file's name when the document's file exists, else the title its platform side shows.
    std::string GetFileName() const;
    // The file name in the base; documents may show less of it.
    virtual std::string GetDisplayName() const { return GetFileName(); }
    // The Export command: a copy in one of the document's formats, through the installed
    // exporter.
    void Export();
    // The title its platform side shows; empty without one.
    std::string GetTitle() const;
    // The print settings kept with the document; the empty print spec without a platform
    // side.
    QSPrintSpec GetPrintSpec() const;
    // The document's file; an empty spec while it has none.
    virtual std::shared_ptr<QSFileSpec> GetFileSpec() const;
    // Whether the document shows the paged text, as its main text or as another of its texts
    // (a script's title page): the header labels that name their document ask. The base shows
    // no paged text.
    virtual bool ShowsPagedText(const QSMultiPageText&) const { return false; }

    // The frame and mode of the document's window; without a window, the state kept for it,
    // else a zero frame and no state.
    QSWindowState GetWindowState() const;
    // Restores a valid state on the document's window; without a window (a document being
    // opened, or one opened without showing it) the state is kept for the window it may have.
    void SetWindowState(const QSWindowState& state);
    // The platform document calls it once it made the document's window.
    void RestoreKeptWindowState();

    // The delegate decides; true without one. The delegate is not owned.
    bool CanClose() const;
    void SetDelegate(QSDocumentDelegate* delegate) { mDelegate = delegate; }
    QSDocumentDelegate* GetDelegate() const { return mDelegate; }
    // Shows the title on the platform side and tells the delegate.
    void SetTitle(const std::string& title);
    // Closes the platform side's window and marks the document closed.
    void Close();
    bool IsClosed() const { return mClosed; }

    // Marks the document edited or not: tells whoever observes the active document, then the
    // platform side.
    virtual void SetModified(bool modified);
    // Brings the document's views up to date after a print job, or after its text was replaced
    // as a whole: the platform side redraws, then the document's text repaints where it shows.
    void UpdateAfterPrint();

    // Set while the document is saved as a template; written into the file.
    bool IsTemplate() const { return mTemplate; }
    void SetTemplate(bool isTemplate) { mTemplate = isTemplate; }
    // Whether the file the document was read from was a template.
    bool IsFromTemplate() const { return mFromTemplate; }
    void SetFromTemplate(bool fromTemplate) { mFromTemplate = fromTemplate; }

    void SetClosing(bool closing) { mClosing = closing; }
    bool IsClosing() const { return mClosing; }

    // Every living document, in the order they were made.
    static const std::list<QSDocument*>& GetDocuments();

protected:
    // Marks the shown text for redisplay; a document without a text of its own has none.
    virtual void RepaintText() {}

private:
    // A platform document that goes before its document detaches itself, so that the
    // document never reaches a platform side that is gone.
    friend class QSPlatformDocument;

    // Null without a window, and for the stand-in of a platform document that has none yet.
    QSWindow* GetShownWindow() const;

    QSPlatformDocument* mPlatformDocument;
    QSDocumentDelegate* mDelegate = nullptr;
    bool mReadOnly = false;
    bool mClosing = false;
    bool mClosed = false;
    bool mTemplate = false;
    bool mFromTemplate = false;
    QSWindowState mKeptWindowState;
};
