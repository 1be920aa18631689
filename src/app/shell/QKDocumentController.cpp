/*
 * Owns the open documents and takes them through opening, saving, reverting and closing. Documents
 * enter one list when opened or made, and on leaving it are handed to a second list that is
 * emptied on a later turn of the event loop, since code further up the stack may still be using
 * them. A record kept per document notes which changed files and failures the writer has already
 * heard of, so that automatic saves and disk checks don't repeat themselves. Questions and alerts
 * can run an event loop, so state that stops a repeat is set before they show.
 */
#include "app/shell/QKDocumentController.h"

#include "app/shell/QKDocumentFileQuestions.h"
#include "app/shell/QKQuillstoneApp.h"
#include "app/shell/QKQuillstoneDocumentFactory.h"
#include "app/shell/QSOnLaunchDialog.h"
#include "app/shell/QSQuillstoneApp.h"
#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/base/QSUsageEvents.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSDocumentLock.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSFileSpec.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QKRecentOpenedMgr.h"
#include "core/textstreams/QSLogStream.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSProgressDialog.h"
#include "core/ui/QSSaveAsDialog.h"
#include "core/ui/QSWaitCursor.h"
#include "core/ui/QSWindow.h"
#include "document/QSDocumentBackup.h"
#include "document/QSRozavDocument.h"
#include "enginetext/bridge/QSRozavReadHooks.h"
#include "formats/combine/QSCombineScriptsWindow.h"
#include "formats/saveas/QSXMLFormat.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace {
// Compares the files themselves, so two paths that reach one file through a link are the same. A
// missing file gives false, even when both paths are spelled alike.
bool IsSameFile(const QSFileSpec& a, const QSFileSpec& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(a.GetPath(), b.GetPath(), error);
    return !error && same;
}

std::string FileName(const QSFileSpec& file) {
    return std::filesystem::path(file.GetPath()).filename().string();
}

// The file as File ▸ Open Recent keeps it, which puts it at the front of that menu.
std::string AddRecentFile(const QSFileSpec& file) {
    // One spelling for each path keeps the menu free of doubles: in /home/w, "drafts/../a.qsx"
    // becomes "/home/w/a.qsx". Links are not resolved.
    const std::string path = std::filesystem::absolute(file.GetPath()).lexically_normal().string();
    QKRecentOpenedMgr().AddFile(path);
    return path;
}

// The name the questions and alerts give a document: its display name, else its file's name
// without the extension (a file that went meanwhile), else the name an import gave it, else
// "Untitled".
std::string DocumentName(const QKRozavDocument& document) {
    std::string name = document.GetRozavDocument()->GetDisplayName();
    if (name.empty())
        name = std::filesystem::path(document.GetFileSpec().GetPath()).stem().string();
    if (name.empty())
        name = document.GetUntitledName();
    return name.empty() ? "Untitled" : name;
}

// Reads of engine data so far that found it damaged.
int DamagedReads() {
    return QSAbstractSingleton<QSRozavReadState>::The().mDamagedReads;
}

// The progress window of one open: indeterminate, without a Cancel button, captioned with the
// file's name; null without a dialog factory.
std::unique_ptr<QSProgressDialog> StartOpeningProgress(const QSFileSpec& file) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return nullptr;
    std::unique_ptr<QSProgressDialog> progress =
        factory->CreateProgressDialog(nullptr, QSProgressBarKind::kBusyForEmptyRange);
    if (progress)
        QSProgressInterface::StartProgress(*progress, FileName(file), {0, 0});
    return progress;
}
} // namespace

QKDocumentController::QKDocumentController() = default;

QKDocumentController::~QKDocumentController() = default;

QKDocumentController& QKDocumentController::The() {
    return QSAbstractSingleton<QKDocumentController>::The();
}

int QKDocumentController::RunOpenDocumentPanel() {
    TrackAnalyticsEvent(QSUsageEvents::kEventFileOpen, std::string(), std::string());
    const std::vector<QSFileSpec> files = ChooseFilesToOpen();
    // Opening waits for a later turn of the event loop, after this call has returned. The list is
    // captured by value because the local one is gone by then.
    if (!files.empty())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [files] { QKDocumentController::The().OpenURLs(files); }, Qt::QueuedConnection);
    return 0;
}

QKDocumentController::Completion QKDocumentController::AlertOnFailure(const QSFileSpec& file) {
    // An empty error means success or the writer's own refusal to open the file; neither needs an
    // alert.
    return [file](QKRozavDocument*, bool, const std::string& error) {
        if (!error.empty())
            Alert("The document “" + FileName(file) + "” could not be opened.", error, nullptr);
    };
}

// Each file is opened and reported separately, so one that fails does not keep the rest from
// opening.
void QKDocumentController::OpenURLs(const std::vector<QSFileSpec>& files) {
    for (const QSFileSpec& file : files)
        OpenDocumentWithContentsOfURL(file, true, AlertOnFailure(file));
}

// Hands back the existing document when the file is already open, without reading it again.
// Failures derived from std::exception become the error text for the completion, which is also
// called after a refusal, with null and an empty error.
QKRozavDocument* QKDocumentController::OpenDocumentWithContentsOfURL(const QSFileSpec& file,
                                                                     bool display,
                                                                     const Completion& completion) {
    QKRozavDocument* document = FindDocument(file);
    const bool alreadyOpen = document != nullptr;
    std::string error;
    // Asked before the progress window shows.
    QSFileSpec newer;
    // The other running program that has the file open too.
    std::string holder;
    if (!alreadyOpen) {
        try {
            // A failure here fills the error, and the file itself is then not read at all.
            newer = OfferNewerCopy(file);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    std::unique_ptr<QSProgressDialog> progress = StartOpeningProgress(file);
    // The count runs for the whole program, so the difference tells: 3 before and 4 after means
    // this open met damage.
    const int damagedBefore = DamagedReads();
    bool damaged = false;
    if (!alreadyOpen && error.empty()) {
        try {
            // No document and no error: the writer chose not to open it after all.
            if (std::unique_ptr<QKRozavDocument> opened =
                    newer.IsEmpty() ? QKQuillstoneDocumentFactory::OpenDocument(file)
                                    : QKQuillstoneDocumentFactory::OpenCopy(newer, file)) {
                damaged = DamagedReads() != damagedBefore;
                mDocuments.push_back(std::move(opened));
                document = mDocuments.back().get();
                // Looked up before this document marks the file in use, so the answer is about the
                // state found on opening.
                holder = QSDocumentLock::OtherHolder(file);
                document->MarkFileInUse();
                // The left-over copy is removed once it has been read into a document. If reading
                // it throws, it stays on disk and can be offered again.
                if (!newer.IsEmpty()) {
                    std::error_code ignored;
                    std::filesystem::remove(newer.GetFilesystemPath(), ignored);
                }
            }
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    // The progress window goes before the document's window shows.
    progress.reset();
    if (!holder.empty())
        Alert("“" + FileName(file) + "” is already open in another Quillstone (" + holder + ").",
              "A save here asks before it replaces what was saved there.", nullptr);
    if (document != nullptr && display) {
        if (!alreadyOpen) {
            document->MakeWindowControllers();
            document->SetTitle(DocumentName(*document));
        }
        document->GetWindow()->Show();
        if (QWidget* window = document->GetQtWindow()) {
            window->raise();
            window->activateWindow();
        }
        QSCloseOnLaunchDialog();
    }
    if (damaged)
        Alert("The document “" + FileName(file) + "” was damaged.",
              "Quillstone opened what could be read of it; some of its text or formatting may be "
              "missing.",
              document);
    // The completion hears of the document before the recent files and the notification do.
    if (completion)
        completion(document, alreadyOpen, error);
    // A file that was already open goes through here too, so asking for it again moves it to the
    // front of the recent files.
    if (document != nullptr) {
        const std::string path = AddRecentFile(file);
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
        QSNotificationCenter::The().PostNotification(
            QSNotificationNames::kDocumentOpened, url.toString(QUrl::FullyEncoded).toStdString(),
            nullptr);
    }
    return document;
}

QKRozavDocument*
QKDocumentController::AddUntitledDocument(std::unique_ptr<QKRozavDocument> document) {
    // The list takes ownership; the pointer returned is borrowed and ends with the document. The
    // argument must not be null. No recent file is added and no opening is announced, unlike for a
    // file opened from disk.
    mDocuments.push_back(std::move(document));
    QKRozavDocument* added = mDocuments.back().get();
    added->MarkFileInUse();
    added->MakeWindowControllers();
    added->SetTitle(DocumentName(*added));
    added->GetWindow()->Show();
    if (QWidget* window = added->GetQtWindow()) {
        window->raise();
        window->activateWindow();
    }
    QSCloseOnLaunchDialog();
    return added;
}

// The vector is a copy, so a caller's loop is not upset when documents join or leave the list
// meanwhile. The documents still belong to the controller.
std::vector<QKRozavDocument*> QKDocumentController::GetDocuments() const {
    std::vector<QKRozavDocument*> documents;
    for (const auto& document : mDocuments)
        documents.push_back(document.get());
    return documents;
}

// Documents without a file are passed over. One whose file was deleted is not found either,
// because a missing file equals nothing.
QKRozavDocument* QKDocumentController::FindDocument(const QSFileSpec& file) const {
    for (const auto& document : mDocuments) {
        if (document->HasFile() && IsSameFile(document->GetFileSpec(), file))
            return document.get();
    }
    return nullptr;
}

QKRozavDocument* QKDocumentController::FindDocumentOfWindow(const QWidget* window) const {
    if (window == nullptr)
        return nullptr;
    for (const auto& document : mDocuments) {
        if (document->GetQtWindow() == window)
            return document.get();
    }
    return nullptr;
}

void QKDocumentController::SetCombineScriptsWindow(std::unique_ptr<QSCombineScriptsWindow> window) {
    // The window held before is destroyed here; passing null just lets it go.
    mCombineWindow = std::move(window);
}

// Only asks and, if wanted, saves; closing is left to the caller. True means the document may go,
// with its changes either saved or given up.
bool QKDocumentController::CanCloseDocument(QKRozavDocument& document) {
    if (!document.IsModified())
        return true;
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    // Nobody can be asked: the changes stay, and so does the document.
    if (factory == nullptr)
        return false;
    const std::string name = DocumentName(document);
    // The second title is the default button, which Return presses: saving loses nothing.
    const int answer = factory->AlertWithButtons(
        "", "Do you want to save the changes you made to “" + name + "”?",
        "Your changes will be lost if you don't save them.", "Don't Save", "Save", "Cancel", true,
        true, true, document.GetWindow(), nullptr);
    switch (answer) {
    case QSDialogFactory::kSecondButton:
        // A save that fails or is cancelled gives false, so the document stays open with its
        // changes.
        return SaveDocument(document);
    case QSDialogFactory::kFirstButton:
        return true;
    // Cancel, and any answer other than the first two buttons, keeps the document open.
    default:
        return false;
    }
}

bool QKDocumentController::ShouldCloseDocument(QKRozavDocument& document) {
    TrackAnalyticsEvent(QSUsageEvents::kEventClose, std::string(), std::string());
    // Closing the last document ends the program. The review asks about its changes and also takes
    // it off the list, so the document isn't asked about or closed a second time below.
    if (mDocuments.size() == 1 && mDocuments.front().get() == &document) {
        if (!ReviewChangesBeforeQuitting())
            return false;
        QCoreApplication::exit(0);
        return true;
    }
    if (!CanCloseDocument(document))
        return false;
    document.Close();
    return true;
}

void QKDocumentController::CloseDocument(QKRozavDocument& document) {
    const auto found = std::find_if(mDocuments.begin(), mDocuments.end(),
                                    [&](const auto& open) { return open.get() == &document; });
    // A document no longer on the list is ignored, so a repeated call does nothing.
    if (found == mDocuments.end())
        return;
    // Moved out before the erase, which would otherwise destroy the document on the spot, perhaps
    // under a caller still using it.
    std::unique_ptr<QKRozavDocument> closed = std::move(*found);
    mDocuments.erase(found);
    DestroyLater(std::move(closed));
}

namespace {
// Closed documents wait here for the next turn of the event loop. Quitting leaves the loop
// before that turn: they then go as the application is about to quit, while it still stands
// for their windows' ends.
std::vector<std::unique_ptr<QKRozavDocument>>& ClosedDocuments() {
    static std::vector<std::unique_ptr<QKRozavDocument>> closed;
    return closed;
}

void DestroyClosedDocuments() {
    // A document's end may close another; the list is taken before any goes.
    while (!ClosedDocuments().empty()) {
        // The taken documents are destroyed at the end of each pass, when the shared list is
        // already empty. Any that their ends add to it are picked up by the next pass.
        std::vector<std::unique_ptr<QKRozavDocument>> closing = std::move(ClosedDocuments());
        ClosedDocuments().clear();
    }
}
} // namespace

void QKDocumentController::DestroyLater(std::unique_ptr<QKRozavDocument> document) {
    // The records are keyed by address. Left behind, this one could pass to a later document that
    // happens to be given the same address.
    mTold.erase(document.get());
    // Closed from now on, so that nothing counts it among the open documents meanwhile.
    document->GetDocument()->SetClosing(true);
    QCoreApplication* application = QCoreApplication::instance();
    // With no application there is no event loop to wait for, and the document is destroyed as
    // this call ends.
    if (application == nullptr)
        return;
    constexpr const char* kDestroysAtQuit = "qsDestroysClosedDocumentsAtQuit";
    // The mark sits on the application object, so the connection is made once however many
    // documents close.
    if (!application->property(kDestroysAtQuit).toBool()) {
        QObject::connect(application, &QCoreApplication::aboutToQuit, &DestroyClosedDocuments);
        application->setProperty(kDestroysAtQuit, true);
    }
    ClosedDocuments().push_back(std::move(document));
    // Each close queues its own call. When two documents close in the same turn, the first call
    // destroys both and the second finds the list empty.
    QMetaObject::invokeMethod(application, &DestroyClosedDocuments, Qt::QueuedConnection);
}

// Reads the file into a new document and puts it in the old one's place. The old document's
// unsaved changes are dropped without a question, so callers ask first. Until the new one has been
// read, a failure leaves the old one as it was.
bool QKDocumentController::RevertDocument(QKRozavDocument& document) {
    const auto found = std::find_if(mDocuments.begin(), mDocuments.end(),
                                    [&](const auto& open) { return open.get() == &document; });
    if (found == mDocuments.end())
        return false;
    std::unique_ptr<QKRozavDocument> reverted;
    try {
        reverted = QKQuillstoneDocumentFactory::OpenDocument(document.GetFileSpec());
        // Null without an exception means the writer chose not to open the file, so there is
        // nothing to alert about.
        if (!reverted)
            return false;
        // Taken over from the document it replaces, whose lock then stays.
        reverted->MarkFileInUse();
        reverted->MakeWindowControllers();
    } catch (const std::exception& failure) {
        Alert("The document “" + DocumentName(document) + "” could not be reverted.",
              failure.what(), &document);
        return false;
    }
    reverted->SetTitle(DocumentName(*reverted));
    QSWindow* window = reverted->GetWindow();
    window->Show();
    // Once shown: the window system places a window as it first shows.
    if (QSWindow* old = document.GetWindow()) {
        window->SetFrame(old->GetFrame());
        old->Hide();
    }
    if (QWidget* shown = reverted->GetQtWindow()) {
        shown->raise();
        shown->activateWindow();
    }
    // The replacement takes the same slot, which keeps the order of the list. The old document
    // must outlive this call: a save that led here through the changed-file question still holds a
    // reference to it.
    std::unique_ptr<QKRozavDocument> closed = std::move(*found);
    *found = std::move(reverted);
    DestroyLater(std::move(closed));
    return true;
}

// True means the document was written, to its own file or to another. The checks run from what
// needs no look at the disk to what does, and each that fails leads to a question or to Save As.
bool QKDocumentController::SaveDocument(QKRozavDocument& document) {
    if (!document.HasFile() || document.GetRozavDocument()->IsReadOnly())
        return SaveDocumentAs(document);
    if (QSAtomicFileWriter::IsReadOnly(document.GetFileSpec()))
        return OfferSaveAsForReadOnlyFile(document);
    if (IsChangedOnDisk(document)) {
        // Noted before the question, so that an automatic save or a disk check doesn't raise the
        // same change again.
        mTold[&document].mChangedFile = QSFileStamp::Of(document.GetFileSpec());
        // An empty answer means the writer agreed to overwrite, and the save goes on; a value is
        // already the final result.
        if (const std::optional<bool> answered = AskAboutChangedFile(document))
            return *answered;
    }
    // The read-only failure is caught ahead of the general one, which would otherwise take it and
    // show a plain alert instead of offering another place.
    try {
        if (WriteOwnFile(document))
            return true;
    } catch (const QSReadOnlyFileException&) {
        // Made read-only between the check and the save.
        return OfferSaveAsForReadOnlyFile(document);
    } catch (const std::exception& failure) {
        Alert("The document “" + DocumentName(document) + "” could not be saved.", failure.what(),
              &document);
        return false;
    }
    // Reached when the save was declined without an exception; the writer then picks another
    // place.
    return SaveDocumentAs(document);
}

void QKDocumentController::AutoSaveDocument(QKRozavDocument& document) {
    // Only the writer can say where a document without a file of its own goes.
    if (!document.HasFile() || document.GetRozavDocument()->IsReadOnly())
        return;
    Told& told = mTold[&document];
    if (IsChangedOnDisk(document)) {
        // Asked once for each change: after Cancel or Keep This Version the writer's own Save
        // decides.
        const QSFileStamp onDisk = QSFileStamp::Of(document.GetFileSpec());
        // The same stamp as last time means the writer has been asked about this change, so the
        // file is left alone and nothing is saved.
        if (told.mChangedFile == onDisk)
            return;
        told.mChangedFile = onDisk;
        // Any answer but overwriting has settled the matter: saved elsewhere, reopened or
        // cancelled.
        if (AskAboutChangedFile(document))
            return;
    }
    const std::string name = DocumentName(document);
    try {
        // Thrown so that a read-only file shares the once-only alert below. The offer to save
        // elsewhere is kept for a save the writer asked for.
        if (QSAtomicFileWriter::IsReadOnly(document.GetFileSpec()))
            throw QSReadOnlyFileException("replace", document.GetFileSpec().GetPath());
        WriteOwnFile(document);
    } catch (const std::exception& failure) {
        // Looked up again: the backup's alert ran an event loop.
        Told& now = mTold[&document];
        // One alert covers a run of failures, and a successful save of the file ends the run: with
        // fail, fail, success, fail, the first and the fourth are told.
        if (now.mAutoSaveFailed)
            return;
        now.mAutoSaveFailed = true;
        // The automatic save's status would stay under the alert.
        document.ClearStatusText();
        Alert("The document “" + name + "” could not be saved automatically.",
              std::string(failure.what()) +
                  ". It is still unsaved; until a save succeeds, this is not said again.",
              &document);
    }
}

bool QKDocumentController::IsChangedOnDisk(const QKRozavDocument& document) {
    // A file removed meanwhile is written again: nobody's work is replaced.
    return !document.IsFileAsKnown() && document.GetFileSpec().Exists();
}

// Three results: empty to go on and overwrite, true when saved elsewhere, false when nothing was
// saved.
std::optional<bool> QKDocumentController::AskAboutChangedFile(QKRozavDocument& document) {
    using QKDocumentFileQuestions::ChangedFileAnswer;
    switch (QKDocumentFileQuestions::AskBeforeReplacingChangedFile(DocumentName(document),
                                                                   document.GetWindow())) {
    case ChangedFileAnswer::kOverwrite:
        return std::nullopt;
    case ChangedFileAnswer::kSaveAs:
        return SaveDocumentAs(document);
    case ChangedFileAnswer::kReopen:
        // A successful revert takes this document off the list, so callers must stop working on
        // it. The false below makes them do so, and a close in progress is called off.
        RevertDocument(document);
        return false;
    case ChangedFileAnswer::kCancel:
        break;
    }
    return false;
}

bool QKDocumentController::WriteOwnFile(QKRozavDocument& document) {
    // The backup comes first because the save replaces the version it is to keep.
    KeepBackup(document);
    const std::string status = "Saving “" + DocumentName(document) + "”…";
    const QSWaitCursor busy;
    // The status is tied to the scope, so it also goes when the save throws.
    const QSScopedAction statusShown([&] { document.ShowStatusText(status); },
                                     [&] { document.ClearStatusText(); });
    if (!document.Save())
        return false;
    mTold[&document].mAutoSaveFailed = false;
    return true;
}

// Declining the offer counts as not saved, and the save panel isn't shown.
bool QKDocumentController::OfferSaveAsForReadOnlyFile(QKRozavDocument& document) {
    return QKDocumentFileQuestions::AskToSaveReadOnlyFileElsewhere(
               FileName(document.GetFileSpec()), document.GetWindow()) &&
           SaveDocumentAs(document);
}

// A failed backup doesn't stop the save. Unlike the automatic save's flag, this one is not reset
// by a success; it lasts as long as the document's record.
void QKDocumentController::KeepBackup(QKRozavDocument& document) {
    try {
        QSDocumentBackup::KeepPreviousVersion(document.GetFileSpec());
    } catch (const std::exception& failure) {
        Told& told = mTold[&document];
        if (told.mBackupFailed)
            return;
        // Set before the alert, whose event loop could let another save of the same document come
        // this way.
        told.mBackupFailed = true;
        Alert("No backup of “" + DocumentName(document) + "” could be kept.",
              std::string(failure.what()) +
                  ". The document is saved all the same; this is not said again for it.",
              &document);
    }
}

void QKDocumentController::CheckFilesOnDisk() {
    // A question below runs an event loop in which another check can start; it returns at once
    // rather than ask about the same files again.
    if (mCheckingFiles)
        return;
    mCheckingFiles = true;
    const QSScopedAction checked([this] { mCheckingFiles = false; });
    for (QKRozavDocument* document : GetDocuments()) {
        if (!document->HasFile() || document->IsFileAsKnown())
            continue;
        const QSFileStamp onDisk = QSFileStamp::Of(document->GetFileSpec());
        Told& told = mTold[document];
        // A file that went is written again by the next save: nobody's work is replaced.
        if (!onDisk.IsOfFile() || told.mChangedFile == onDisk)
            continue;
        // Once the writer declines, this change is not asked about here again, and automatic saves
        // leave the file alone. The writer's own save still asks. A further change has a new stamp
        // and is asked about anew.
        told.mChangedFile = onDisk;
        if (QKDocumentFileQuestions::AskToReopenChangedFile(
                DocumentName(*document), document->IsModified(), document->GetWindow()))
            RevertDocument(*document);
    }
}

// Looks for temporaries that an interrupted save left beside the file. Returns the copy to read in
// the file's place, or an empty spec to read the file itself.
QSFileSpec QKDocumentController::OfferNewerCopy(const QSFileSpec& file) {
    const std::vector<QSFileSpec> left = QSAtomicFileWriter::FindAbandonedTemporaries(file);
    if (left.empty())
        return QSFileSpec();
    using QKDocumentFileQuestions::NewerCopyAnswer;
    const QSFileSpec newest = QKQuillstoneDocumentFactory::FindNewerWholeCopy(left, file);
    // When no copy is both whole and newer, nothing is asked, and the case is handled as if the
    // saved file had been chosen.
    const NewerCopyAnswer answer = newest.IsEmpty()
                                       ? NewerCopyAnswer::kSavedFile
                                       : QKDocumentFileQuestions::AskAboutNewerCopy(FileName(file));
    // Unanswered, the copies stay for the next time the file opens.
    if (answer == NewerCopyAnswer::kUnanswered)
        return QSFileSpec();
    // With copies A, B and C and B the newest, choosing the newer copy removes A and C, and the
    // caller removes B after reading it. Choosing the saved file removes all three. A removal that
    // fails is passed over.
    for (const QSFileSpec& copy : left) {
        std::error_code ignored;
        if (answer == NewerCopyAnswer::kSavedFile || copy != newest)
            std::filesystem::remove(copy.GetFilesystemPath(), ignored);
    }
    return answer == NewerCopyAnswer::kNewerCopy ? newest : QSFileSpec();
}

bool QKDocumentController::SaveDocumentAs(QKRozavDocument& document) {
    QSCommonDialogFactory* panels = QSAbstractSingleton<QSCommonDialogFactory>::Instance();
    // File ▸ Save As offers the document's own format alone.
    const QSXMLFormat own;
    // Null without a panel factory or an underlying document, and the plain panel further down
    // takes over.
    const std::unique_ptr<QSSaveAsDialog> dialog =
        panels != nullptr && document.GetDocument() != nullptr
            ? panels->CreateSaveAsDialog(*document.GetDocument(), {own.GetFormatName()},
                                         {own.GetExtension()}, "", DocumentName(document))
            : nullptr;
    if (dialog) {
        // The panel alerts a failed save itself.
        if (!dialog->Run())
            return false;
        // The document now has another file, so its window title has to follow.
        document.SetTitle(DocumentName(document));
        AddRecentFile(document.GetFileSpec());
        return true;
    }
    // Without the desktop's save panels, the plain one.
    try {
        QSFileSpec destination = ChooseSaveDestination(document);
        // An empty path means the writer cancelled or no panel could be shown; the document is
        // left unsaved without an alert.
        if (destination.GetPath().empty())
            return false;
        document.SaveTo(destination);
        document.SetTitle(DocumentName(document));
        AddRecentFile(destination);
        return true;
    } catch (const std::exception& failure) {
        Alert("The document “" + DocumentName(document) + "” could not be saved.", failure.what(),
              &document);
        return false;
    }
}

// True means the program may end and the list is empty. Whatever can refuse runs before anything
// is closed.
bool QKDocumentController::ReviewChangesBeforeQuitting() {
    if (QSApp* app = QSApp::Instance(); app != nullptr && !app->CanQuit())
        return false;
    try {
        // Done while the documents are still open, since they leave the list below.
        QSQuillstoneApp::RememberWorkspace();
    } catch (const std::exception& failure) {
        // Forgetting the workspace loses no work; quitting goes on.
        QSLog(std::string("The workspace could not be remembered: ") + failure.what());
    }
    // All are asked before any goes, so a Cancel at the third document leaves the first two open
    // as well, though they may have been saved by then.
    for (QKRozavDocument* document : GetDocuments()) {
        if (!CanCloseDocument(*document))
            return false;
    }
    QSQuillstoneApp::EndCollaborationSession();
    while (!mDocuments.empty()) {
        // Moved out first, because removing the entry would otherwise destroy the document at
        // once.
        DestroyLater(std::move(mDocuments.back()));
        mDocuments.pop_back();
    }
    return true;
}

std::vector<QSFileSpec> QKDocumentController::ChooseFilesToOpen() {
    std::vector<QSFileSpec> files;
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return files;
    // The application writes each extension with its dot; the panel takes them without.
    std::vector<std::string> extensions;
    // ".qsx" becomes "qsx"; an extension without a dot passes unchanged.
    for (const std::string& extension : QKQuillstoneApp::GetDocumentExtensions())
        extensions.push_back(extension.starts_with('.') ? extension.substr(1) : extension);
    for (const std::string& path : factory->RunOpenPanel(extensions, nullptr))
        files.emplace_back(path);
    return files;
}

QSFileSpec QKDocumentController::ChooseSaveDestination(QKRozavDocument& document) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return QSFileSpec();
    // The document's name is the suggestion, and the panel belongs to the document's window.
    return QSFileSpec(factory->RunSavePanel(DocumentName(document), ".qsx", document.GetWindow()));
}

void QKDocumentController::Alert(const std::string& message, const std::string& reason,
                                 QKRozavDocument* document) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    // With no way to show the message, it goes to the log so that the failure still leaves a
    // trace.
    if (factory == nullptr) {
        QSLog(message + " " + reason);
        return;
    }
    const QSDialogType stop(std::make_unique<QSDialogTypeImp>(kStopAlert));
    // Without a document the alert has no parent window, as when a file could not be opened.
    factory->Alert(message, reason, 0, stop, document != nullptr ? document->GetWindow() : nullptr,
                   "", "");
}
