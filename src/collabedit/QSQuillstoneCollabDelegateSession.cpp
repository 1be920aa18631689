// The application delegate's part in a session's life: the script a joining writer receives,
// the script the host sends, the question at the end of a session, and the usage events the
// session reports.
#include "collabedit/QSQuillstoneCollabDelegate.h"

#include "collabedit/QSCollabDocumentOpener.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSMainThread.h"
#include "core/base/QSUsageEvents.h"
#include "core/collab/QSCollabFactory.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "core/ui/QSDialogFactory.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

#include <exception>
#include <iostream>

namespace {

// The key under which WillSendDocument asks the controller for the shared script.
constexpr std::uint32_t kMainDocument = 0;
// Passed as the alert's code when two button labels are given; an alert without labels passes 0
// instead.
constexpr int kTwoButtonAlert = 1;
// The answer that means "Save and Close". AlertNow's -1, given when there is no dialog factory,
// differs from it, so a prompt that could not be shown saves and closes nothing.
constexpr int kFirstButton = 0;

const char* const kHostEndedPrompt =
    "The host has ended this collaboration session. Would you like to save a copy of the script "
    "and close it, or keep it open without saving?";
const char* const kHostLostPrompt =
    "Your session Host is no longer connected. The session will now end. You will need to start "
    "a new session to continue working. Would you like to Save and Close the shared script, or "
    "Keep Open?";
const char* const kCompatibilitySwitch = "CheckCollabCompatibility";

// The session's status reports come on a thread of their own; the usage tracker, like every
// service, is the main thread's.
void Report(const std::string& event) {
    // The event is captured by reference, which is sound only because this call waits until the
    // lambda has run. Posted asynchronously, it would need a copy, as in EndForUnreadableScript.
    QSRunOnMainThreadSync([&event] { TrackAnalyticsEvent(event, std::string(), std::string()); });
}

// Belongs on the main thread; both callers here post to it first. The answer is the dialog's own,
// or -1 when no dialog could be shown.
int AlertNow(const std::string& message, const std::string& informative, int code,
             const std::string& first, const std::string& second) {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return -1;
    const QSDialogType kind(std::make_unique<QSDialogTypeImp>(0));
    return dialogs->Alert(message, informative, code, kind, nullptr, first, second);
}

// A writer left with a copy that is not the host's must know, and the session cannot go on.
void EndForUnreadableScript(const std::weak_ptr<QSCollabControllerWAMP>& weak,
                            const std::string& why) {
    // Both values are captured by copy, since the lambda may run after DidReceiveDocument has
    // returned and its local reason is gone.
    QSRunOnMainThreadAsync([weak, why] {
        AlertNow("The shared script could not be opened.",
                 (why.empty() ? std::string() : why + " ") + "The collaboration session has ended.",
                 0, std::string(), std::string());
        // Locked only after the alert is dismissed, so the alert does not keep the controller
        // alive and a controller that went away meanwhile is skipped.
        if (const auto controller = weak.lock())
            controller->EndSession(false, false);
    });
}

} // namespace

QSCollabDocumentOpener* QSCollabDocumentOpener::Installed() {
    // The opener is the application object itself, if its class also implements this interface.
    // Otherwise the cast gives null, which DidReceiveDocument reports as a program without
    // windows.
    return dynamic_cast<QSCollabDocumentOpener*>(QSAbstractSingleton<QSApp>::Instance());
}

bool QSQuillstoneCollabDelegate::CheckCollabCompatibility(QSCollabController&,
                                                          const std::string& version) {
    if (QSPrintingPrefs::HasFeatureSwitch(kCompatibilitySwitch))
        return false;
    QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
    QSApp* app = QSAbstractSingleton<QSApp>::Instance();
    // The factory's version is preferred and the application's text is the fallback. The
    // comparison below is of whole strings, so "7.1" and "7.1.0" count as different versions.
    const std::string own = factory != nullptr ? factory->GetApplicationVersion()
                            : app != nullptr   ? app->GetVersionText()
                                               : std::string();
    return version == own;
}

bool QSQuillstoneCollabDelegate::CanCollaborateOn(QSCollabController&, const QSDocument& document) {
    // The pointer form of the cast gives null for another kind of document, where the reference
    // form would throw.
    return dynamic_cast<const QSSPDocument*>(&document) != nullptr;
}

// True only once the script is open, registered with the controller and attached. A missing
// controller gives a plain false, while a script that cannot be used also posts the alert and the
// end of the session.
bool QSQuillstoneCollabDelegate::DidReceiveDocument(QSCollabController&, std::uint32_t documentID,
                                                    const QSXMLDocument& received) {
    const std::shared_ptr<QSCollabControllerWAMP> controller = mController.lock();
    if (!controller)
        return false;
    // The controller parsed this document for this one reading.
    QSXMLDocument& xml = const_cast<QSXMLDocument&>(received);
    QSCollabDocumentOpener* const opener = QSCollabDocumentOpener::Installed();
    std::shared_ptr<QSDocument> opened;
    std::string why;
    // An exception thrown while opening or reloading stops here; its text becomes the reason shown
    // in the alert.
    try {
        if (opener == nullptr) {
            why = "This program opens no windows.";
        } else if (const std::shared_ptr<QSDocument> existing =
                       controller->GetDocument(documentID)) {
            // The delegates come off before the reload, while the record still leads to the old
            // text: DetachFromDocument restores the former command delegate only for the text it
            // is attached to. Left attached, AttachToDocument would take the new text for one
            // already served and skip it.
            if (const auto info = controller->FindDocumentInfo(documentID)) {
                mTextDelegate.DetachFromDocument(*info);
                mBoardDelegate.EndSessionForDocument();
            }
            opened = opener->ReloadDocumentFromXML(*existing, xml);
        } else {
            opened = opener->OpenDocumentFromXML(xml);
        }
    } catch (const std::exception& failure) {
        why = failure.what();
        opened.reset();
    }
    // One test covers three failures: nothing was opened, the document is of another kind, or the
    // script has no text.
    const auto script = std::dynamic_pointer_cast<QSSPDocument>(opened);
    if (!script || script->GetSPText() == nullptr) {
        // Still empty when the opener returned normally but gave no usable script.
        if (why.empty())
            why = "The document received is no script.";
        EndForUnreadableScript(mController, why);
        return false;
    }
    // Done before ReattachToDocument puts the session's delegate on the writer manager.
    script->GetWriterManager()->AssignWriters(controller->GetWriters());
    // A record the controller already has is copied first, so that its other fields, such as the
    // host's session ID, survive and only the document is replaced.
    QSCollabDocumentInfo info;
    if (const auto existing = controller->FindDocumentInfo(documentID))
        info = *existing;
    info.document = script;
    // The record must be in place before the lookup by documentID below, which otherwise finds
    // nothing to attach.
    controller->AddDocumentInfo(documentID, info);
    DidStartSession(*controller, true);
    if (const auto added = controller->FindDocumentInfo(documentID))
        mTextDelegate.ReattachToDocument(*added);
    if (opener != nullptr)
        opener->CloseStartDialog();
    // The copy exists in no file of this writer's yet. Marked modified, it takes the Save As
    // branch in OfferSaveOnEnd unless it has been saved by then.
    script->SetModified(true);
    return true;
}

void QSQuillstoneCollabDelegate::WillSendDocument(QSCollabController&) {
    Report(QSUsageEvents::kEventCShare);
    const std::shared_ptr<QSCollabControllerWAMP> controller = mController.lock();
    const auto document =
        controller ? std::dynamic_pointer_cast<QSSPDocument>(controller->GetDocument(kMainDocument))
                   : nullptr;
    if (!document)
        return;
    // Steps recorded before the script goes out can no longer be undone, since undo in a session
    // relies on the copies sharing one history.
    document->GetUndoMgr()->Clear();
    if (QSSPText* text = document->GetSPText())
        text->DualDialogues().CloseDDsInEdit(true, false);
}

void QSQuillstoneCollabDelegate::DidSendDocument(QSCollabController& controller,
                                                 std::uint64_t recipient) {
    mBoardDelegate.DidAddWriter(controller, recipient);
}

void QSQuillstoneCollabDelegate::OfferSaveOnEnd(const std::shared_ptr<QSDocument>& document,
                                                bool hostEnded, bool silent) {
    const std::shared_ptr<QSCollabControllerWAMP> controller = mController.lock();
    // The question is for a joined writer whose host has ended the session; a host, or a writer
    // who leaves while the session goes on, is not asked.
    if (!ShouldOfferSaveOnEnd() || !hostEnded || !document || !controller ||
        controller->IsHosting())
        return;
    // The posted prompt must not keep the document alive: it may be closed before the prompt is
    // answered.
    const std::weak_ptr<QSDocument> weak = document;
    QSRunOnMainThreadAsync([weak, silent] {
        const int answer = AlertNow(silent ? kHostLostPrompt : kHostEndedPrompt, std::string(),
                                    kTwoButtonAlert, "Save and Close", "Keep Open");
        const std::shared_ptr<QSDocument> shared = weak.lock();
        // A live pointer is not enough, because other owners can hold a document that has already
        // been closed.
        if (answer != kFirstButton || !shared || shared->IsClosed())
            return;
        QSPlatformDocument* platform = shared->GetPlatformDocument();
        if (platform == nullptr)
            return;
        bool saved = false;
        // Changes go through Save As, so the writer chooses where the shared copy is kept. Save
        // serves a copy without changes and reports its own result.
        if (shared->IsModified()) {
            platform->SaveAs();
            // Save As reports nothing: a cancelled or failed one leaves the changes unsaved.
            saved = !shared->IsModified();
        } else {
            saved = platform->Save();
        }
        // Closing depends on the save: after a cancelled Save As the script stays open with its
        // changes.
        if (saved)
            shared->Close();
    });
}

// Report waits for the main thread, so the thread that calls this or a later hook is held until
// the event is tracked. It must not hold a lock the main thread needs.
void QSQuillstoneCollabDelegate::DidLoseConnection(QSCollabController&) {
    Report(QSUsageEvents::kEventCLost);
}

void QSQuillstoneCollabDelegate::WillReconnect(QSCollabController&) {
    Report(QSUsageEvents::kEventCReconnect);
}

void QSQuillstoneCollabDelegate::DidShowIdleWarning(QSCollabController&) {
    Report(QSUsageEvents::kEventCTimeOut);
}

void QSQuillstoneCollabDelegate::DidKeepWorking(QSCollabController&) {
    Report(QSUsageEvents::kEventCTimeOutCont);
}

void QSQuillstoneCollabDelegate::WillRequestControl(QSCollabController&) {
    Report(QSUsageEvents::kEventCControl);
}

void QSQuillstoneCollabDelegate::WillSendChat(QSCollabController&) {
    Report(QSUsageEvents::kEventCChatMsg);
}

void QSQuillstoneCollabDelegate::WillSendStatus(QSCollabController&) {
    Report(QSUsageEvents::kEventCStatusMsg);
}

void QSQuillstoneCollabDelegate::DidResendDocument(QSCollabController&, QSCollabChatController&) {
    Report(QSUsageEvents::kEventCRefresh);
}
