// The document controller: opens files as documents under a progress window, keeps the open
// documents in the order they were opened, and asks about unsaved changes before a document
// closes or the program quits.
#pragma once

#include "app/documents/QKRozavDocument.h"
#include "core/base/QSAbstractSingleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // file's name stays open while the file is read and closes before the document shows. The
    // completion, when given, learns how it went; a document opened posts "document opened" with
    // the file's URL. Answers the document, or null.
    QKRozavDocument* OpenDocumentWithContentsOfURL(const QSFileSpec& file, bool display,
                                                   const Completion& completion);

    // Takes a new untitled document among the open documents and shows it in a window of its
    // own, raised. Answers the document.
    QKRozavDocument* AddUntitledDocument(std::unique_ptr<QKRozavDocument> document);
    // The open documents, in the order they were opened.
    std::vector<QKRozavDocument*> GetDocuments() const;
    // The document opened from the file, or null.
    QKRozavDocument* FindDocument(const QSFileSpec& file) const;
    // The document whose window that is, or null.
    QKRozavDocument* FindDocumentOfWindow(const QWidget* window) const;

    // Whether the document may close: a modified one asks "Save", "Don't Save" or "Cancel".
    // Saving that fails alerts and answers false.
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
    // chooses. A failure alerts with the reason; answers whether it saved.
    bool SaveDocument(QKRozavDocument& document);
    // Saves to the file the save panel chooses, which becomes the document's file. A failure
    // alerts with the reason; answers whether it saved (false when cancelled).
    bool SaveDocumentAs(QKRozavDocument& document);

    // The quit road: the application's consent, the workspace remembered with the documents
    // still open, then each modified document asked about in turn, and a collaboration session
    // ended before the documents go. Cancel stops it with every document still open. Answers whether every document was closed; the caller then quits.
    bool ReviewChangesBeforeQuitting();

    // Closes every document at once, without asking: the quit road has asked.
    void DiscardDocuments() { mDocuments.clear(); }

private:
    // Runs the open panel; the files chosen, or none.
    std::vector<QSFileSpec> ChooseFilesToOpen();
    // Runs the save panel for a document; an empty spec when cancelled.
    QSFileSpec ChooseSaveDestination(QKRozavDocument& document);
    // Destroyed once the current event is handled: its window may be the one closing, or its own
    // Close may be running. Without a Qt application it goes at once.
    static void DestroyLater(std::unique_ptr<QKRozavDocument> document);

    std::vector<std::unique_ptr<QKRozavDocument>> mDocuments;
};

// Never made on first use: only the windowed program has one.
template <> struct QSSingletonCreator<QKDocumentController> {
    static std::unique_ptr<QKDocumentController> Create() { return nullptr; }
};
