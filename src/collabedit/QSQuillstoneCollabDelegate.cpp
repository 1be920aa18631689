/*
 * Connects a collaboration session to the main script: remote commands are decoded and offered
 * first to the text delegate, then to the board delegate. Starting a session attaches both
 * delegates, adds an undo delegate and may switch tagging off; WillEndSession takes these steps
 * back. The controller is held weakly and looked up for each event, so events that come after it
 * is gone skip the work that needs it.
 */
#include "collabedit/QSQuillstoneCollabDelegate.h"

#include "board/model/QSDisplayBoard.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSMainThread.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotificationCenter.h"
#include "document/QSSPDocument.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptBoardFactory.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"

#include <exception>
#include <iostream>

namespace {

// The one document id used here: commands, control and attachment all concern this document.
constexpr std::uint32_t kMainDocument = 0;

} // namespace

QSQuillstoneCollabDelegate::QSQuillstoneCollabDelegate(
    const std::shared_ptr<QSCollabControllerWAMP>& controller)
    : mController(controller), mTextDelegate(controller), mBoardDelegate(controller) {}

QSQuillstoneCollabDelegate::~QSQuillstoneCollabDelegate() = default;

// A command is dropped quietly when the controller, the document entry or the script document is
// gone, which can happen while a session is ending.
void QSQuillstoneCollabDelegate::HandlePacket(const QSCollabPacket& packet) {
    const std::shared_ptr<QSCollabControllerWAMP> controller = mController.lock();
    if (!controller)
        return;
    const std::shared_ptr<QSCollabDocumentInfo> info = controller->FindDocumentInfo(kMainDocument);
    const auto document =
        info ? std::dynamic_pointer_cast<QSSPDocument>(info->document.lock()) : nullptr;
    if (!document)
        return;
    // Declared outside the try block because the handlers below need it. A payload that cannot be
    // decoded throws; that one command is logged and dropped, and later ones are still handled.
    std::unique_ptr<QSRemoteCommandState> state;
    try {
        state = QSRemoteCommandState::FromCommandPayload(packet.GetPayload(), packet.GetSender(),
                                                         document->GetScript().GetSPText());
    } catch (const std::exception& error) {
        std::cerr << "Dropped a command: " << error.what() << std::endl;
        return;
    }
    // The others' edits post nothing; what must be heard opens its own scope.
    const QSNotificationFilterScope silent;
    // The filter scope above lasts to the end of the method, so it covers both handlers. The text
    // delegate goes first, and the board delegate is called if the pointer still holds a command
    // afterwards.
    mTextDelegate.HandleRemoteCommand(state);
    if (state)
        mBoardDelegate.HandleRemoteCommand(state);
}

void QSQuillstoneCollabDelegate::WillStartSession(QSCollabController&, std::shared_ptr<QSDocument>,
                                                  int mode) {
    mTextDelegate.ResetForSession(mode);
}

// A failed start attaches nothing, so there is no undo delegate to remove later.
void QSQuillstoneCollabDelegate::DidStartSession(QSCollabController&, bool success) {
    if (!success)
        return;
    // The joined report comes on a status-handling thread; the script and its panes are the
    // main thread's.
    QSRunOnMainThreadSync([this] { AttachToMainScript(); });
}

void QSQuillstoneCollabDelegate::AttachToMainScript() {
    const std::shared_ptr<QSCollabControllerWAMP> controller = mController.lock();
    if (!controller)
        return;
    if (const std::shared_ptr<QSCollabDocumentInfo> info =
            controller->FindDocumentInfo(kMainDocument)) {
        mTextDelegate.AttachToDocument(*info);
        mBoardDelegate.DidStartSession(*info);
        const auto document = std::dynamic_pointer_cast<QSSPDocument>(info->document.lock());
        QSSPText* const text = document ? document->GetSPText() : nullptr;
        // The undo delegate is pushed once per session: mUndoMgr doubles as the mark that it is in
        // place, so a second attach does not push it again and the single pop in WillEndSession
        // stays balanced.
        if (text != nullptr && text->GetUndoMgr() != nullptr && mUndoMgr == nullptr) {
            mUndoMgr = text->GetUndoMgr();
            mUndoMgr->PushDelegate(&mUndoDelegate);
            mUndoDelegate.PushTarget(text);
        }
        // The text becomes the active target when it has a display in this document. Otherwise the
        // first board of the kind below takes over undo, provided an undo manager was found.
        if (text != nullptr && mTextDelegate.GetDisplayForDocument(*info) != nullptr) {
            mTextDelegate.DidActivate(text);
            // Tags are not shared: nobody tags a shared script. This runs on the main thread
            // already; forbidding it later could outlast a session that ended meanwhile.
            QSSetTagModeAllowed(false);
        } else if (mUndoMgr != nullptr) {
            // Without a text display the Ruru Rired is what the writer edits and undoes.
            if (const auto board = FirstBoard(document, QSScriptBoardFactory::kRuruRired))
                mBoardDelegate.SetUndoTarget(*board);
        }
    }
}

std::shared_ptr<QSDisplayBoard> QSQuillstoneCollabDelegate::FirstBoard(
    const std::shared_ptr<QSDocument>& document, int kind) {
    const auto script = std::dynamic_pointer_cast<QSSPDocument>(document);
    // A document of another type, or one without a text, answers null before its script is asked
    // for a board.
    if (!script || script->GetSPText() == nullptr)
        return nullptr;
    // GetBoard may throw, and callers see that as no board, so they need to test for null alone.
    // Index 0 asks for the first board of the kind.
    try {
        return std::dynamic_pointer_cast<QSDisplayBoard>(script->GetScript().GetBoard(kind, 0));
    } catch (const std::exception&) {
        // A script without the board has nothing to do with it.
        return nullptr;
    }
}

void QSQuillstoneCollabDelegate::SetRozovEdoEnabled(const std::shared_ptr<QSDocument>& document,
                                                    bool enabled) {
    if (const auto board = FirstBoard(document, QSScriptBoardFactory::kRozovEdo))
        board->SetEnabled(enabled);
}

void QSQuillstoneCollabDelegate::ControlDidChange(QSCollabController&) {
    // The navigator is refreshed even when the controller is gone; the board below needs the
    // controller to say who has control.
    if (QSNavigatorWindow* navigator = QSNavigator::The().GetNavigatorWindow())
        navigator->RefreshCurrentTable();
    const std::shared_ptr<QSCollabControllerWAMP> controller = mController.lock();
    if (!controller)
        return;
    // The board can be edited while this writer has control of the main document and is disabled
    // when control passes on.
    if (const std::shared_ptr<QSDocument> main = controller->GetDocument(kMainDocument))
        SetRozovEdoEnabled(main, controller->HasControl(kMainDocument));
}

void QSQuillstoneCollabDelegate::WillEndSession(QSCollabController&, bool hostEnded, bool silent) {
    TrackAnalyticsEvent(QSUsageEvents::kEventCDisconnect, std::string(), std::string());
    // Tagging and the undo manager are restored before the controller is looked up, so that both
    // happen even when it no longer exists.
    QSSetTagModeAllowed(true);
    if (mUndoMgr != nullptr) {
        // Undoes the push and the target set in AttachToMainScript. Clearing mUndoMgr keeps a
        // second call from popping again and lets the next session push anew.
        mUndoMgr->PopDelegate();
        mUndoDelegate.PopTarget();
        mUndoMgr = nullptr;
    }
    const std::shared_ptr<QSCollabControllerWAMP> controller = mController.lock();
    if (!controller)
        return;
    if (const std::shared_ptr<QSCollabDocumentInfo> info =
            controller->FindDocumentInfo(kMainDocument)) {
        // The document may be gone by now, so this can be null; the delegates are still detached
        // below.
        const std::shared_ptr<QSDocument> document = info->document.lock();
        // Losing control may have disabled the board, so it is enabled again for work outside the
        // session; a closed document is left alone.
        if (document && !document->IsClosed())
            SetRozovEdoEnabled(document, true);
        mTextDelegate.DetachFromDocument(*info);
        mBoardDelegate.EndSessionForDocument();
        // Saving is offered last, when the text and board delegates have let go of the document.
        OfferSaveOnEnd(document, hostEnded, silent);
    }
}

// Both delegates are told, since each handles departing writers for its own part.
void QSQuillstoneCollabDelegate::UserLost(std::uint64_t sessionID) {
    mTextDelegate.DidRemoveWriter(sessionID);
    mBoardDelegate.DidRemoveWriter(sessionID);
}

bool QSQuillstoneCollabDelegate::MayCloseDocument(QSCollabController& controller) {
    // True during a session once the document has arrived; outside a session, or while it is still
    // being received, the answer is false.
    return controller.IsInSession() && !controller.IsReceivingDocument();
}
