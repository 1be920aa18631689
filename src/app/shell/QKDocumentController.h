// The document controller: opens files as documents under a progress window, keeps the open
// documents in the order they were opened, asks about unsaved changes before a document closes or
// the program quits, and holds the window that orders the scripts Combine Files joins.
#pragma once

#include "app/shell/QKRozavDocument.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSFileStamp.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSCombineScriptsWindow;
class QSFileSpec;
class QWidget;

// One lives for the run of the windowed program, installed in
// QSAbstractSingleton<QKDocumentController> (the desktop start does it); main thread only.
class QKDocumentController {
public:
    // The document opened (null on failure), whether it was open already, and the reason it
    // could not be opened.
    using Completion =
        std::function<void(QKRozavDocument* document, bool alreadyOpen, const std::string& error)>;

    // Alert kinds of the dialog factory: a stop alert with one button.
    static constexpr int kStopAlert = 0;

    QKDocumentController();
    // Closes whatever is still open, without asking.
    ~QKDocumentController();
    QKDocumentController(const QKDocumentController&) = delete;
    QKDocumentController& operator=(const QKDocumentController&) = delete;

    // The installed controller; raises QSException while there is none.
    static QKDocumentController& The();

    // File ▸ Open: reports "File Open" and runs the open panel over the program's own
    // extensions; each file chosen is opened after the current event. Answers 0.
    int RunOpenDocumentPanel();
    // The completion that alerts, naming the file and the reason, when it could not be opened.
    static Completion AlertOnFailure(const QSFileSpec& file);
    // A stop alert with the message and the reason, on the document's window when there is one;
    // logged without a dialog factory.
    static void Alert(const std::string& message, const std::string& reason,
                      QKRozavDocument* document);
    // Opens each file in turn; one that cannot be opened brings an alert naming the file and
    // the reason.
    void OpenURLs(const std::vector<QSFileSpec>& files);
    // Opens the file into a window of its own, or raises the window of the document already
    // open from it (the same file, whatever path names it). A progress window captioned with the
    // file's name stays open while the file is read and closes before the document shows; a
    // document shown closes the start dialog. The completion, when given, learns how it went; a
    // document opened posts "document opened" with the file's URL. Answers the document, or null.
    QKRozavDocument* OpenDocumentWithContentsOfURL(const QSFileSpec& file, bool display,
                                                   const Completion& completion);

    // Takes a document that no open made (a new, imported or recovered one) among the open
    // documents and shows it in a window of its own, raised, closing the start dialog. Answers
    // the document.
    QKRozavDocument* AddUntitledDocument(std::unique_ptr<QKRozavDocument> document);
    // The open documents, in the order they were opened.
    std::vector<QKRozavDocument*> GetDocuments() const;
    // The document opened from the file, or null.
    QKRozavDocument* FindDocument(const QSFileSpec& file) const;
    // The document whose window that is, or null.
    QKRozavDocument* FindDocumentOfWindow(const QWidget* window) const;

    // The window in which the writer orders the scripts to combine; null while there is none,
    // and Combine Files waits for one.
    QSCombineScriptsWindow* GetCombineScriptsWindow() const { return mCombineWindow.get(); }
    void SetCombineScriptsWindow(std::unique_ptr<QSCombineScriptsWindow> window);

    // Whether the document may close: a modified one asks "Save" (the default button),
    // "Don't Save" or "Cancel". Saving that fails alerts and answers false.
    bool CanCloseDocument(QKRozavDocument& document);
    // The close of a document's window: the quit road for the last document, else the
    // question above, and the document closes when it may. Answers whether it closed.
    bool ShouldCloseDocument(QKRozavDocument& document);
    // Takes the document out of the open documents; it is destroyed once the current event is
    // handled, since its own Close may be running.
    void CloseDocument(QKRozavDocument& document);
    // File ▸ Revert to Saved, once asked: the document's file is read into a new document that
    // takes this one's place among the open documents and its window's frame, and this one
    // closes without asking. A file that cannot be read alerts with the reason and keeps the
    // document as it is. Answers whether it reverted.
    bool RevertDocument(QKRozavDocument& document);
    // Saves to the document's file, or, without one (or read-only), to the file the save panel
    // chooses. A file that is read-only offers Save As instead; a file that another program
    // changed since the document read or wrote it asks first: overwrite it, save as another
    // file, or reopen the file and leave this version. With backups on, the version being
    // replaced is kept first; a backup that fails is said once per document and the save goes
    // on. The window's status says the save is under way. A failure alerts with the reason;
    // answers whether it saved.
    bool SaveDocument(QKRozavDocument& document);
    // The automatic save of a document with a file of its own: as SaveDocument, but it never
    // asks where, asks about each change another program made only once, and alerts a failure
    // once until a save succeeds again; the document stays modified then.
    void AutoSaveDocument(QKRozavDocument& document);
    // Saves to the file the save panel chooses, which becomes the document's file. A failure
    // alerts with the reason; answers whether it saved (false when cancelled).
    bool SaveDocumentAs(QKRozavDocument& document);

    // The quit road: the application's consent, the workspace remembered with the documents
    // still open, then each modified document asked about in turn, and a collaboration session
    // ended before the documents go. Cancel stops it with every document still open. Answers
    // whether every document was closed; the caller then quits.
    bool ReviewChangesBeforeQuitting();

    // Closes every document at once, without asking: the quit road has asked.
    void DiscardDocuments() { mDocuments.clear(); }

    // The program is active again: tells of each document whose file another program changed
    // since the document read or wrote it, once for each change, and offers to reopen it.
    void CheckFilesOnDisk();

private:
    // The file is there, but not as the document read or wrote it.
    static bool IsChangedOnDisk(const QKRozavDocument& document);
    // Asks before a save over a file another program changed: no answer when the writer chose
    // to overwrite it, else whether the document was saved (elsewhere).
    std::optional<bool> AskAboutChangedFile(QKRozavDocument& document);
    // Keeps the backup and saves to the document's own file, the window's status telling so;
    // false for a document that has no file to save over. Raises the save's failure.
    bool WriteOwnFile(QKRozavDocument& document);
    // A read-only file: Save As or Cancel; answers whether it saved.
    bool OfferSaveAsForReadOnlyFile(QKRozavDocument& document);
    // Keeps the version the save replaces; a failure is said once for the document.
    void KeepBackup(QKRozavDocument& document);
    // What a save of the file that did not finish left beside it, when it is newer than the file
    // and reads whole: the writer chooses between it and the file. Answers the copy to open in
    // the file's place, or the empty spec; the copies of unfinished saves go once answered.
    QSFileSpec OfferNewerCopy(const QSFileSpec& file);
    // Runs the open panel; the files chosen, or none.
    std::vector<QSFileSpec> ChooseFilesToOpen();
    // Runs the save panel for a document; an empty spec when cancelled.
    QSFileSpec ChooseSaveDestination(QKRozavDocument& document);
    // Destroyed once the current event is handled: its window may be the one closing, or its own
    // Close may be running. Without a Qt application it goes at once.
    void DestroyLater(std::unique_ptr<QKRozavDocument> document);

    std::vector<std::unique_ptr<QKRozavDocument>> mDocuments;
    std::unique_ptr<QSCombineScriptsWindow> mCombineWindow;
    // What each open document's writer has been told already: that a backup failed, the file
    // on disk last told as changed, and why the automatic save failed. A closed document's
    // entry goes with it.
    struct Told {
        bool mBackupFailed = false;
        QSFileStamp mChangedFile;
        // An automatic save failed, and no save has succeeded since.
        bool mAutoSaveFailed = false;
    };
    std::map<const QKRozavDocument*, Told> mTold;
    // A notice of a changed file is showing: activating again meanwhile asks nothing more.
    bool mCheckingFiles = false;
};

// Never made on first use: only the windowed program has one.
template <> struct QSSingletonCreator<QKDocumentController> {
    static std::unique_ptr<QKDocumentController> Create() { return nullptr; }
};
