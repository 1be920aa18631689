/*
 * Decides whether a command on the shared text runs here and sends it to the other writers. On the
 * host a command runs first and is broadcast when its token completes; on another writer's copy it
 * is sent to the host and refused, and the edit is made when the host's broadcast is replayed as
 * mRemoteCommand. The document's owner logs text changes in mEditHistory, whose size gives the
 * position a command is based on. Selections of the session's users are kept in the controller and
 * shifted as text changes. AttachToDocument saves the text's former delegate, and
 * DetachFromDocument puts it back.
 */
#include "collabedit/QSSPTextCollabCommandDelegate.h"
#include "collabedit/QSUserSelectionRange.h"

#include "collabedit/QSCollabWriterManagerDelegate.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "collabedit/controller/QSCollabPayloads.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSScopedAction.h"
#include "core/base/QSUsageEvents.h"
#include "core/collab/QSCollabController.h"
#include "core/commands/QSBaseToken.h"
#include "core/commands/QSCommandNames.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/documents/QSWriter.h"
#include "core/documents/QSWriterManager.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "document/QSSPDocument.h"
#include "script/notes/QSScriptNoteDialogs.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <unordered_set>
#include <vector>

namespace {

// The key of the shared script in the controller's document records and recorded selections.
constexpr std::uint32_t kMainDocument = 0;

bool IsRavuzArazCommand(const std::string& name) {
    return name == QSCommandNames::kRavuzArazPreCharTyped ||
           name == QSCommandNames::kRavuzArazEnabled ||
           name == QSCommandNames::kRavuzArazPostCharTyped;
}

// Null when the document is gone, is not a script or has no text, so callers must test the result.
QSSPText* TextOf(const QSCollabDocumentInfo& info) {
    const auto document = std::dynamic_pointer_cast<QSSPDocument>(info.document.lock());
    return document ? document->GetSPText() : nullptr;
}

QSWriterManager* WritersOf(const QSCollabDocumentInfo& info) {
    const auto document = std::dynamic_pointer_cast<QSSPDocument>(info.document.lock());
    return document ? document->GetWriterManager() : nullptr;
}

} // namespace

QSSPTextCollabCommandDelegate::QSSPTextCollabCommandDelegate(
    std::weak_ptr<QSCollabControllerWAMP> controller)
    : mController(std::move(controller)),
      mWriterManagerDelegate(std::make_shared<QSCollabWriterManagerDelegate>(*this)) {
    mCommandHandlers.max_load_factor(1.0F);
    InitializeCommandHandlers();
}

QSSPTextCollabCommandDelegate::~QSSPTextCollabCommandDelegate() = default;

// --- The token gate ------------------------------------------------------------------------

bool QSSPTextCollabCommandDelegate::RequestToken(QSSPText* text, QSBaseToken& token) {
    // True only for an outermost typed character: no key is in progress, no command is current,
    // and this token is not the current one either.
    const bool key = mKeyToken == nullptr && !IsHoldingCurrent() && !token.HoldsCurrent() &&
                     token.GetName() == QSSPTextTyping::kCharTypedCommand;
    // Raised only for the call below. It lets AllowTokenRequest send a key whose token does not
    // hold the current place, which would otherwise pass as a nested command and stay on this
    // copy.
    mDecidingKey = key;
    const bool granted = QSSPTextLocalCommandDelegate::RequestToken(text, token);
    mDecidingKey = false;
    // Remembered only when granted. Until it is released, commands the key sets off count as part
    // of it and are not sent separately.
    if (key && granted)
        mKeyToken = &token;
    return granted;
}

void QSSPTextCollabCommandDelegate::ReleaseToken(QSSPText* text, QSBaseToken& token) {
    // Only the key's own token ends the key; a nested token released earlier leaves it in
    // progress.
    if (&token == mKeyToken)
        mKeyToken = nullptr;
    QSSPTextLocalCommandDelegate::ReleaseToken(text, token);
}

// True lets the command run on this copy. False keeps it from running, either because it was sent
// to the host instead or because there is nothing to do. The order of the tests matters: the state
// of the session is settled before the token is looked at.
bool QSSPTextCollabCommandDelegate::AllowTokenRequest(QSSPText* text) {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!controller)
        return true;
    // The host edits on its own until the session's script has gone out; a script being
    // received is filled in locally.
    if (controller->IsHosting() && !controller->IsDocumentReady())
        return true;
    if (controller->IsReceivingDocument())
        return true;
    // Reached only by a joined writer who is not receiving the script, since the host has passed
    // above. An edit made now would have no shared script to belong to.
    if (!controller->IsDocumentReady())
        return false;
    // Cut off from the server, the copy keeps what its writer types: sent, it would be lost.
    if (!controller->IsSessionConnected())
        return true;
    // Without a record the host is unknown, so the command could be neither broadcast nor
    // addressed.
    const std::shared_ptr<QSCollabDocumentInfo> info = controller->FindDocumentInfo(kMainDocument);
    if (!info)
        return false;
    // Without a token there is no command to send, and without a text no selection to send with
    // it.
    QSBaseToken* const token = GetCurrentToken();
    if (token == nullptr || text == nullptr)
        return true;

    const std::uint64_t local = controller->GetSessionID();
    const std::uint64_t host = info->hostSessionID;
    const bool isHost = local == host;
    const std::string name = token->GetName();
    const QSRemoteCommandState* const remote = mRemoteCommand.get();

    // Completion's own looks at a key are never sent; a replayed key gets them only on the
    // copy of its author.
    if (IsRavuzArazCommand(name))
        return remote == nullptr || remote->GetAuthor() == local;
    const bool direct = name == QSCommandNames::kDirectSelectionChanged;
    // Direct selection changes skip these tests, so they are sent even from inside another
    // command.
    if (!direct) {
        // A nested command runs here unsent: replaying the outer command produces it on the other
        // copies too, and sending both would apply it twice.
        if (IsHoldingCurrent() || mKeyToken != nullptr ||
            (!token->HoldsCurrent() && !mDecidingKey))
            return true;
        // The host's broadcast is being replayed, so it runs and is not sent back; returned to the
        // host, it would go round again.
        if (remote != nullptr && !isHost)
            return true;
    }

    // A direct change carries the saved selection, other commands the one the text has now.
    const QSGenericRange<int> selection = direct ? GetSavedSelection() : text->GetSelection();
    // An unchanged selection is not announced again. With 12 to 12 announced, another 12 to 12 is
    // refused and nothing is sent, while 14 to 14 is stored and goes out.
    if (remote == nullptr && name == QSCommandNames::kSelectionChanged) {
        const QSGenericRange<int>& announced = GetAnnouncedSelection();
        if (selection.start == announced.start && selection.end == announced.end)
            return false;
        SetAnnouncedSelection(selection);
    }
    // A broadcast names the writer who asked, not the host that ran it. If the host is session 3
    // and replays a command from session 7, it goes out as 7's; the host's own edit goes out as
    // 3's.
    const std::uint64_t author = remote != nullptr && isHost ? remote->GetSender() : local;
    // Filled in before the command runs and copied into the completion handler, so the broadcast
    // carries the selection the edit started from. The copy also keeps the controller alive until
    // then.
    const SendInfo send{selection, author, isHost, host, controller};
    if (isHost) {
        // Sent once it ran, with the arguments as the edit left them.
        token->SetCompletionHandler(
            [this, send](QSBaseToken& completed) { SendCommand(send, completed); });
        return true;
    }
    // The refusal is what keeps the copies in step: running the edit here as well would apply it a
    // second time when the broadcast arrives.
    SendCommand(send, *token);
    return false;
}

std::vector<std::uint8_t>
QSSPTextCollabCommandDelegate::WriteCommandPayload(const SendInfo& info,
                                                   std::uint64_t basePosition,
                                                   const QSBaseToken& token) {
    return QSRemoteCommandState::CommandPayload(info.selection, info.author, basePosition, token);
}

void QSSPTextCollabCommandDelegate::SendCommand(const SendInfo& info, const QSBaseToken& token) {
    if (!info.controller)
        return;
    // The host counts when it sends, after the command ran: with five changes recorded and one
    // added by the command, it sends 6. Another writer sends the position its copy had reached.
    const std::uint64_t base = info.isHost ? mEditHistory.size() : mBasePosition;
    QSCollabPacket packet("command", WriteCommandPayload(info, base, token),
                          info.isHost ? QSCollabPacket::kToSession
                                      : QSCollabPacket::kToRecipients);
    // Addressed to the host alone, which puts the writers' commands in one order by running and
    // broadcasting them.
    if (!info.isHost)
        packet.SetRecipients({info.host});
    info.controller->HandlePacket(packet);
}

// --- The text's hooks ----------------------------------------------------------------------

void QSSPTextCollabCommandDelegate::WillTrackMouse() {
    // Received commands wait during a mouse drag, so the text does not change under the selection
    // being made. DidTrackMouse must follow, or they go on waiting.
    if (const std::shared_ptr<QSCollabControllerWAMP> controller = GetController())
        controller->PausePacketProcessing();
}

void QSSPTextCollabCommandDelegate::DidTrackMouse() {
    if (const std::shared_ptr<QSCollabControllerWAMP> controller = GetController())
        controller->ResumePacketProcessing();
}

void QSSPTextCollabCommandDelegate::WillDestroyText(QSSPText* text) {
    // The hooks and the pointer go while the text still exists; ReleaseLocksOfAbsentWriters would
    // otherwise use a destroyed text.
    if (text == mAttachedText) {
        RemoveSessionHooks();
        mAttachedText = nullptr;
    }
    // The session is told only if the application's delegate agrees that the document may close.
    // With no controller or no delegate, nothing is sent.
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!controller || !controller->GetDelegate() ||
        !controller->GetDelegate()->MayCloseDocument(*controller))
        return;
    // The send path ends the session on it, with the flag saying whether the host left.
    controller->HandlePacket(QSCollabPacket("disconn",
                                            QSCollabPayloadWriter()
                                                .String(controller->GetLocalUserName())
                                                .Flag(controller->IsDocumentOwner(kMainDocument))
                                                .Bytes(),
                                            QSCollabPacket::kToSession));
}

std::uint64_t QSSPTextCollabCommandDelegate::FindSessionForWriter(const std::string& writer) const {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    // Zero stands for no session, and callers test for it. If several sessions share a writer ID,
    // the last one in the map is returned.
    std::uint64_t found = 0;
    if (!controller || writer.empty())
        return found;
    for (const auto& [id, user] : controller->GetUsersBySessionID())
        if (user.writerID == writer)
            found = id;
    return found;
}

void QSSPTextCollabCommandDelegate::DidTrackDelete(QSSPText*, const QSGenericRange<int>& range,
                                                   int caret, const std::string& writer) {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!controller)
        return;
    // A writer no session user has is left out: session 0 would match no command.
    const std::uint64_t session = FindSessionForWriter(writer);
    if (session == 0)
        return;
    // Only the owner keeps the history. A tracked delete removes no text, so it is logged with its
    // range, a delta of 0, the caret and the session. DidInsertDelete logs the opposite shape: an
    // empty range at the offset, the delta, a caret of -1 and session 0.
    if (controller->IsDocumentOwner(kMainDocument)) {
        mEditHistory.push_back({range.start, range.end, range.flag, 0, caret, session});
        mBasePosition = mEditHistory.size();
    }
    // The writer's recorded selection collapses to the caret, so a delete from 10 to 15 that
    // leaves the caret at 10 is recorded as 10 to 10.
    controller->SetUserSelection(kMainDocument, session,
                                 ToUserSelection(QSGenericRange<int>(caret, caret)));
}

void QSSPTextCollabCommandDelegate::DidInsertDelete(QSSPText* text, int offset, int delta) {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!controller)
        return;
    if (controller->IsDocumentOwner(kMainDocument)) {
        mEditHistory.push_back({offset, offset, false, delta, -1, 0});
        // The owner's position follows its own history and so equals its size after each record.
        mBasePosition = mEditHistory.size();
    }
    // Zero means that nobody is left out. While another writer's command to begin editing a dual
    // dialogue is replayed, that writer's recorded selection stays as it is.
    std::uint64_t excluded = 0;
    if (mRemoteCommand && mRemoteCommand->GetName() == QSCommandNames::kBeginEditDualDialogue)
        excluded = mRemoteCommand->GetAuthor();
    const std::uint64_t local = controller->GetSessionID();
    for (const auto& [id, user] : controller->GetUsersBySessionID()) {
        if (id == local || (excluded != 0 && id == excluded))
            continue;
        const QSGenericRange<int> recorded =
            FromUserSelection(controller->GetUserSelection(kMainDocument, id));
        // A user without a valid recorded selection is passed over, so that shifting cannot make
        // up a position for them.
        if (!recorded.IsValid())
            continue;
        controller->SetUserSelection(kMainDocument, id,
                                     ToUserSelection(AdjustRange(recorded, offset, delta)));
    }
    QSSPTextLocalCommandDelegate::DidInsertDelete(text, offset, delta);
}

// The caller's own selection argument is ignored. The base test runs once for each user's recorded
// selection, and the first hit answers true.
bool QSSPTextCollabCommandDelegate::IsSelectionInRange(QSSPText* text,
                                                       const QSGenericRange<int>& range,
                                                       const QSGenericRange<int>*) {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!controller)
        return false;
    for (const auto& [id, user] : controller->GetUsersBySessionID()) {
        const QSGenericRange<int> recorded =
            FromUserSelection(controller->GetUserSelection(kMainDocument, id));
        if (recorded.IsValid() &&
            QSSPTextLocalCommandDelegate::IsSelectionInRange(text, range, &recorded))
            return true;
    }
    return false;
}

void QSSPTextCollabCommandDelegate::DidChangeSelection(QSSPText* text) {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    // While a received command is replayed, the selection may move on its author's behalf, and
    // recording it would give the local writer a position they did not choose.
    if (mRemoteCommand || !controller || text == nullptr)
        return;
    controller->SetUserSelection(kMainDocument, controller->GetSessionID(),
                                 ToUserSelection(text->GetSelection()));
}

// --- The session ---------------------------------------------------------------------------

void QSSPTextCollabCommandDelegate::ResetForSession(int mode) {
    // The position is a count into the history, so both start again together. Recordings and note
    // locks go too, since a lock left from an earlier session would block its note in this one.
    mBasePosition = 0;
    mEditHistory.clear();
    mUndoRecording.reset();
    mNoteLocks.clear();
    if (mode == kHost || mode == kHostAgain)
        TrackAnalyticsEvent(QSUsageEvents::kEventCHost, std::string(), std::string());
    else if (mode == kJoin || mode == kJoinAgain)
        TrackAnalyticsEvent(QSUsageEvents::kEventCJoin, std::string(), std::string());
}

void QSSPTextCollabCommandDelegate::AttachToDocument(const QSCollabDocumentInfo& info) {
    QSSPText* const text = TextOf(info);
    if (text == nullptr)
        return;
    // A null saved delegate means not attached. On a second call this block must be skipped, or
    // the delegate would save itself as the former one and DetachFromDocument would restore it
    // instead of the original.
    if (mSavedCommandDelegate == nullptr) {
        mSavedCommandDelegate = text->GetCommandDelegate();
        mAttachedText = text;
        text->SetCommandDelegate(this);
        if (QSWriterManager* writers = WritersOf(info))
            writers->SetDelegate(mWriterManagerDelegate);
    }
    // A token left current from before the session would make every edit count as nested.
    if (QSBaseToken* current = GetCurrentToken())
        ReleaseToken(text, *current);
}

void QSSPTextCollabCommandDelegate::DidRemoveWriter(std::uint64_t sessionID) {
    // The writer who began this recording has left and can no longer stop it.
    if (mUndoRecording && mUndoRecordingAuthor == sessionID)
        mUndoRecording.reset();
    ReleaseLocksOfAbsentWriters();
}

void QSSPTextCollabCommandDelegate::ReleaseLocksOfAbsentWriters() {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    // Only the owner releases locks; the other copies follow when its unlock commands reach them.
    if (!controller || mAttachedText == nullptr || !controller->IsDocumentOwner(kMainDocument))
        return;
    // Starts with the local writer, so the owner's own locks are kept whether or not the user list
    // includes the owner.
    std::unordered_set<std::string> present{controller->GetLocalWriterID()};
    for (const auto& [id, user] : controller->GetUsersBySessionID())
        present.insert(user.writerID);
    // Collected first, because UnlockScriptNote erases from mNoteLocks and would invalidate the
    // iterator of a loop still running over it.
    std::vector<std::pair<int, std::string>> absent;
    for (const auto& [note, writer] : mNoteLocks)
        if (present.count(writer) == 0)
            absent.emplace_back(note, writer);
    // Granted here, each release reaches every copy.
    for (const auto& [note, writer] : absent)
        UnlockScriptNote(mAttachedText, note, writer);
}

// --- Note locks ----------------------------------------------------------------------------

bool QSSPTextCollabCommandDelegate::LockScriptNote(QSSPText* text, int noteID,
                                                   const std::string& writer) {
    if (text == nullptr)
        return false;
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    // The writer who asked hears that the note's dialog may show, once the host has answered.
    const bool tellAuthor = mRemoteCommand && controller &&
                            mRemoteCommand->GetAuthor() == controller->GetSessionID();
    // Declared before the token, so it is destroyed after it: the author is told once the lock
    // command's token is gone.
    const QSScopedAction tell([tellAuthor, noteID] {
        if (!tellAuthor)
            return;
        const QSNotificationFilterScope everything(false);
        const QSDidShowScriptNoteDialogMessage message(noteID);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    });
    // On a joined writer's copy the request goes to the host and is refused here; the lock is
    // recorded when the host's broadcast is replayed.
    QSObjectDelegateToken<QSSPText, std::int32_t, std::string> token(
        text, std::string(QSCommandNames::kLockScriptNote), true, noteID, writer);
    if (!token.TryAcquire())
        return false;
    // A writer holds one lock at a time: holding note 4 and asking for 9 gives up 4 first. It must
    // come before the test below, or a writer asking again for note 4 would be refused because of
    // their own lock.
    for (auto lock = mNoteLocks.begin(); lock != mNoteLocks.end();)
        lock = lock->second == writer ? mNoteLocks.erase(lock) : std::next(lock);
    const std::shared_ptr<QSScriptNoteMgr>& notes = text->ScriptNotes().GetScriptNoteMgr();
    if (!notes || mNoteLocks.count(noteID) != 0)
        return false;
    mNoteLocks[noteID] = writer;
    // False does not mean that the lock failed: it is already recorded. Only the copy of the
    // writer who took it answers true and brings the dialog forward.
    if (writer.empty() || writer != QSWriter::GetCurrentWriter().GetID())
        return false;
    if (const std::shared_ptr<QSScriptNoteDialogs> dialogs = notes->GetDialogsMgr())
        dialogs->BringNoteDialogForward(noteID);
    return true;
}

void QSSPTextCollabCommandDelegate::UnlockScriptNote(QSSPText* text, int noteID,
                                                     const std::string& writer) {
    const auto lock = mNoteLocks.find(noteID);
    // Only the recorded holder can release a note, so a late or repeated unlock leaves another
    // writer's lock alone.
    if (text == nullptr || lock == mNoteLocks.end() || lock->second != writer)
        return;
    QSObjectDelegateToken<QSSPText, std::int32_t, std::string> token(
        text, std::string(QSCommandNames::kUnlockScriptNote), true, noteID, writer);
    // Erased by key and not through the iterator found above, since acquiring the token calls out
    // and the map may have changed.
    if (token.TryAcquire())
        mNoteLocks.erase(noteID);
}

std::string QSSPTextCollabCommandDelegate::GetScriptNoteLockOwner(QSSPText*, int noteID) {
    // An empty string means that nobody holds the note.
    const auto lock = mNoteLocks.find(noteID);
    return lock != mNoteLocks.end() ? lock->second : std::string();
}

// --- Activation ----------------------------------------------------------------------------

void QSSPTextCollabCommandDelegate::DidActivate(QSSPText* text) {
    QSUndoMgr* const undo = text != nullptr ? text->GetUndoMgr() : nullptr;
    // The old target is popped before the new one is pushed, so switching between texts does not
    // pile up targets.
    if (QSUndoMgrDelegate* const delegate = undo != nullptr ? undo->GetDelegate() : nullptr) {
        // Undo and redo act on the text last made active.
        if (delegate->GetTarget() != nullptr)
            delegate->PopTarget();
        delegate->PushTarget(text);
    }
    InstallSessionHooks(text);
}

void QSSPTextCollabCommandDelegate::DetachFromDocument(const QSCollabDocumentInfo& info) {
    // These two run even if the document is already gone, because they do not depend on finding
    // its text.
    mUndoRecording.reset();
    RemoveSessionHooks();
    QSSPText* const text = TextOf(info);
    // The saved delegate belongs to the attached text and must not be put on another one.
    if (text == nullptr || text != mAttachedText)
        return;
    text->SetCommandDelegate(mSavedCommandDelegate);
    // Null again, which is what lets AttachToDocument attach to the next text.
    mSavedCommandDelegate = nullptr;
    mAttachedText = nullptr;
    if (QSWriterManager* writers = WritersOf(info))
        writers->SetDelegate({});
}

void QSSPTextCollabCommandDelegate::ReattachToDocument(const QSCollabDocumentInfo& info) {
    AttachToDocument(info);
    // The text is attached even when no pane shows it; only the redraw and the scroll to the
    // selection need one.
    if (QSTextDisplay* display = GetDisplayForDocument(info)) {
        display->Redraw();
        display->ShowRange(2, QSRangeSpec(display->GetSelectionRange().start,
                                          display->GetSelectionRange().end));
    }
}

// --- Finding things ------------------------------------------------------------------------

QSTextDisplay*
QSSPTextCollabCommandDelegate::GetDisplayForDocument(const QSCollabDocumentInfo& info) const {
    const std::shared_ptr<QSDocument> document = info.document.lock();
    QSDisplayMgr* const displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    if (!document || displays == nullptr)
        return nullptr;
    QSTextDisplay* const display = displays->GetTextDisplayForDocument(document.get());
    // Only a pane that shows the script's own text takes the commands.
    QSSPText* const text = TextOf(info);
    // The cast compares like with like: a base's address inside an object can differ from the
    // object's own.
    if (display == nullptr || text == nullptr ||
        display->GetTextInterface() != static_cast<QSTextInterface*>(text))
        return nullptr;
    return display;
}

QSTextDisplay*
QSSPTextCollabCommandDelegate::GetDisplayForRemoteCommand(std::uint32_t documentKey) const {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!controller)
        return nullptr;
    const std::shared_ptr<QSCollabDocumentInfo> info = controller->FindDocumentInfo(documentKey);
    // Null for an unknown document as well as for one without a suitable pane.
    return info ? GetDisplayForDocument(*info) : nullptr;
}

QSWriter QSSPTextCollabCommandDelegate::GetRemoteWriter() const {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!mRemoteCommand || !controller)
        return QSWriter();
    const std::uint64_t author = mRemoteCommand->GetAuthor();
    // The local writer is described from the controller's own fields and needs no entry in the
    // user list.
    if (author == controller->GetSessionID())
        return QSWriter(controller->GetLocalUserName(), controller->GetLocalUserColor(),
                        controller->GetLocalWriterID());
    const std::map<std::uint64_t, QSSessionUser> users = controller->GetUsersBySessionID();
    const auto user = users.find(author);
    // An author no longer in the session yields a default writer.
    if (user == users.end())
        return QSWriter();
    return QSWriter(user->second.name, user->second.color.value_or(QSColor::Black()),
                    user->second.writerID);
}

int QSSPTextCollabCommandDelegate::GetRemoteWriterIndex() const {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!mRemoteCommand || !controller)
        return -1;
    const std::map<std::uint64_t, QSSessionUser> users = controller->GetUsersBySessionID();
    const auto user = users.find(mRemoteCommand->GetAuthor());
    if (user == users.end())
        return -1;
    // The index counts from 1, so the third writer in the list gives 3. It is found by writer ID,
    // not session ID, and -1 stands for no match.
    const std::vector<QSWriter>& writers = controller->GetWriters();
    for (std::size_t i = 0; i < writers.size(); ++i)
        if (writers[i].GetID() == user->second.writerID)
            return static_cast<int>(i) + 1;
    return -1;
}
