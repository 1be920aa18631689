/*
 * Runs a shared editing session by joining a network client, the open script, the users and the
 * chat. Outgoing packets go through HandlePacket, which tells the delegate, acts on some types
 * itself and passes others to the client. A received packet enters at EnqueuePacket and, unless it
 * is to be handled at once, waits in a queue until a detached thread hands it over on the main
 * thread. The client's session ID keys the local user and decides who owns and who controls a
 * document. The user and document maps have no lock and belong to the main thread; other threads
 * use the mutex-guarded client pointer, the atomics and the locked queue. EndSession says its
 * farewells first, then stops the queue, replaces the client and clears the records.
 */
#include "collabedit/controller/QSCollabControllerWAMP.h"

#include "collabedit/client/QSCollabClient.h"
#include "collabedit/controller/QSCollabChatController.h"
#include "collabedit/controller/QSCollabControllerInternals.h"
#include "collabedit/controller/QSCollabNames.h"
#include "collabedit/controller/QSCollabPayloads.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/base/QSMainThread.h"
#include "core/collab/QSCollabFactory.h"
#include "core/documents/QSDocument.h"
#include "core/files/QSFileSpec.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/ui/QSProgressDialog.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <algorithm>
#include <iostream>
#include <thread>

using namespace QSCollabPacketType;
using namespace QSCollabControllerInternals;

// Atomic because the keep-alive branch of HandlePacket reads it off the main thread; static, so it
// is shared by every controller in the process.
std::atomic<bool> QSCollabControllerWAMP::sHosting{false};

QSCollabControllerWAMP::QSCollabControllerWAMP(ClientMaker makeClient)
    : mMakeClient(std::move(makeClient)) {
    // The maker runs before the tables below are filled and before a shared_ptr owns this object,
    // so weak_from_this() is still empty during this call.
    mClient = mMakeClient(*this);
    mGeneralHandlers = {
        {kChat, &QSCollabControllerWAMP::HandleChat},
        {kBroadcastMessage, &QSCollabControllerWAMP::HandleBroadcastMessage},
        {kStatus, &QSCollabControllerWAMP::HandleStatus},
        {kInvalid, &QSCollabControllerWAMP::HandleIgnored},
        {kBroadcastHost, &QSCollabControllerWAMP::HandleHostBroadcast},
        {kBroadcastControl, &QSCollabControllerWAMP::HandleControlBroadcast},
        {kDenied, &QSCollabControllerWAMP::HandleDenied},
        {kConnectAck, &QSCollabControllerWAMP::HandleConnectAck},
        {kImHere, &QSCollabControllerWAMP::HandleWriterAlive},
    };
    // Handlers in this table and the next also take a document ID, unlike the general ones. A
    // rejoin request shares the join request's handler, which has to tell the two apart by packet
    // type if it needs to.
    mSessionHandlers = {
        {kJoinRequest, &QSCollabControllerWAMP::HandleJoinRequest},
        {kRejoinRequest, &QSCollabControllerWAMP::HandleJoinRequest},
        {kWelcome, &QSCollabControllerWAMP::HandleWelcome},
        {kUserAdd, &QSCollabControllerWAMP::HandleUserAdd},
        {kUserUpdate, &QSCollabControllerWAMP::HandleUserUpdate},
        {kUserLost, &QSCollabControllerWAMP::HandleUserLost},
        {kDisconnect, &QSCollabControllerWAMP::HandleDisconnect},
        {kCancelJoin, &QSCollabControllerWAMP::HandleCancelJoin},
        {kFile, &QSCollabControllerWAMP::HandleFile},
    };
    mDocumentHandlers = {
        {kDocumentTitle, &QSCollabControllerWAMP::HandleDocumentTitle},
        {kControlRequest, &QSCollabControllerWAMP::HandleControlRequest},
        {kControlRelease, &QSCollabControllerWAMP::HandleControlRelease},
        {kControlChange, &QSCollabControllerWAMP::HandleControlChange},
        {kCommand, &QSCollabControllerWAMP::HandleCommand},
        {kSessionStart, &QSCollabControllerWAMP::HandleSessionStart},
    };
}

QSCollabControllerWAMP::~QSCollabControllerWAMP() {
    // Wakes the packet thread and makes it leave. The documents are only weakly held and may
    // outlive the controller, so the loop below takes back their delegate pointer, but only where
    // it still points here.
    StopPacketProcessing();
    for (auto& [id, info] : mDocumentInfos)
        if (auto document = info->document.lock(); document && document->GetDelegate() == this)
            document->SetDelegate(nullptr);
}

void QSCollabControllerWAMP::SetDelegate(std::unique_ptr<QSCollabControllerDelegate> delegate) {
    mDelegate = std::move(delegate);
}

// Writers ---------------------------------------------------------------------------------

std::shared_ptr<QSCollabClientBase> QSCollabControllerWAMP::CurrentClient() const {
    // The lock covers just the copying of the pointer. The caller's copy keeps the client alive
    // even if EndSession swaps in another one meanwhile.
    std::lock_guard<std::mutex> lock(mClientMutex);
    return mClient;
}

std::uint64_t QSCollabControllerWAMP::GetSessionID() const {
    const std::shared_ptr<QSCollabClientBase> client = CurrentClient();
    return client ? client->GetSessionID() : 0;
}

std::shared_ptr<QSSessionUser> QSCollabControllerWAMP::FindUser(std::uint64_t sessionID) const {
    const auto found = mUsersBySessionID.find(sessionID);
    return found != mUsersBySessionID.end() ? found->second : nullptr;
}

std::shared_ptr<QSSessionUser> QSCollabControllerWAMP::LocalUser() const {
    // Before the client has a session ID the local user is stored under 0, so that entry is the
    // fallback when the current ID has no user yet.
    if (auto user = FindUser(GetSessionID()))
        return user;
    return FindUser(0);
}

std::string QSCollabControllerWAMP::GetLocalUserName() const {
    const auto user = LocalUser();
    return user ? user->name : std::string();
}

QSColor QSCollabControllerWAMP::GetLocalUserColor() const {
    const auto user = LocalUser();
    return user && user->color ? *user->color : QSColor();
}

std::string QSCollabControllerWAMP::GetLocalWriterID() const {
    const auto user = LocalUser();
    return user ? user->writerID : std::string();
}

std::map<std::uint64_t, QSSessionUser> QSCollabControllerWAMP::GetUsersBySessionID() const {
    std::map<std::uint64_t, QSSessionUser> users;
    // Copies the records themselves, so changes made by the caller do not reach the session's
    // users.
    for (const auto& [id, user] : mUsersBySessionID)
        users[id] = *user;
    return users;
}

void QSCollabControllerWAMP::SetUser(const std::string& name, const QSColor& color,
                                     const std::string& writerID) {
    const std::string trimmed = TrimUserName(name);
    const std::uint64_t id = GetSessionID();
    // Once a real ID is known, the placeholder goes. Called with ID 0, the user is stored under 0;
    // called again with ID 7, entry 0 is erased and a new record is made under 7, without the
    // selections of the old one.
    if (id != 0)
        mUsersBySessionID.erase(0);
    std::shared_ptr<QSSessionUser>& user = mUsersBySessionID[id];
    if (!user) {
        user = std::make_shared<QSSessionUser>();
        user->sessionID = id;
    }
    user->name = trimmed;
    user->color = color;
    user->writerID = writerID;
    // The chat is told only once the user has a real session ID, not while the placeholder is in
    // use.
    if (id != 0 && mChatController)
        mChatController->UpdateUsers(*user);
}

void QSCollabControllerWAMP::AddUser(std::uint64_t sessionID, const std::string& name,
                                     const QSColor& color, const std::string& writerID) {
    auto user = std::make_shared<QSSessionUser>();
    user->sessionID = sessionID;
    user->name = name;
    user->color = color;
    user->writerID = writerID;
    // Replaces the record of an ID that is already present, so its selections and editing mark are
    // lost; SetUser instead updates the existing record in place.
    mUsersBySessionID[sessionID] = user;
}

std::string QSCollabControllerWAMP::MakeUniqueUserName(const std::string& name) const {
    std::vector<std::string> present;
    for (const auto& [id, user] : mUsersBySessionID)
        present.push_back(user->name);
    // The leading :: picks the free function. Without it the member of the same name would hide it
    // and the call would not compile.
    return ::MakeUniqueUserName(name, present);
}

QSColor QSCollabControllerWAMP::NextUserColor() {
    static const QSColor palette[] = {QSColor::kBlue,  QSColor::kGreen,  QSColor::kPurple,
                                      QSColor::kOrange, QSColor::kPink,  QSColor::kViolet,
                                      QSColor::kBrown,  QSColor::kOlive, QSColor::kYellow,
                                      QSColor::kMint,   QSColor::kGray};
    static std::atomic<unsigned> next{0};
    // The divisor must equal the number of palette entries. The twelfth call has next at 11, and
    // 11 % 11 gives 0, so it starts again with blue. The counter runs for the whole process and is
    // not reset between sessions.
    return palette[next++ % 11];
}

std::string QSCollabControllerWAMP::GetUserNameForWriter(const std::string& writerID) const {
    // Users are visited in order of session ID, so if two share a writer ID the lowest session ID
    // answers.
    for (const auto& [id, user] : mUsersBySessionID)
        if (user->writerID == writerID)
            return user->name;
    return std::string();
}

QSColor QSCollabControllerWAMP::GetUserColorForWriter(const std::string& writerID) const {
    // A matching user without a colour is passed over, so a later one with the same writer ID can
    // still supply it.
    for (const auto& [id, user] : mUsersBySessionID)
        if (user->writerID == writerID && user->color)
            return *user->color;
    return QSColor();
}

void QSCollabControllerWAMP::SetUserSelection(std::uint32_t documentID, std::uint64_t sessionID,
                                              const QSUserSelection& selection) {
    // A selection for a session ID that has no user is dropped, and no user is created for it.
    if (auto user = FindUser(sessionID))
        user->selections[documentID] = selection;
}

QSUserSelection QSCollabControllerWAMP::GetUserSelection(std::uint32_t documentID,
                                                         std::uint64_t sessionID) const {
    const auto user = FindUser(sessionID);
    if (!user)
        return QSUserSelection();
    const auto found = user->selections.find(documentID);
    return found != user->selections.end() ? found->second : QSUserSelection();
}

void QSCollabControllerWAMP::SetEditingUser(const std::string& name) {
    // Sets the mark on users with this name and clears it on the rest. Matching is by name, so
    // unique names are needed for a single editor, and a name nobody has leaves no one marked.
    for (auto& [id, user] : mUsersBySessionID)
        user->isEditing = user->name == name;
}

void QSCollabControllerWAMP::PruneWriters() {
    std::vector<QSWriter> kept;
    // With users 1, 2 and 3 writing as A, B and A, and the writers stored as B, A, C, the result
    // is A, B: the order follows the session IDs, the second A is skipped and C has no user. A
    // user whose writer is not in the list adds nothing.
    for (const auto& [id, user] : mUsersBySessionID) {
        const auto writer =
            std::find_if(mWriters.begin(), mWriters.end(),
                         [&](const QSWriter& w) { return w.GetID() == user->writerID; });
        const bool already =
            std::any_of(kept.begin(), kept.end(),
                        [&](const QSWriter& w) { return w.GetID() == user->writerID; });
        if (writer != mWriters.end() && !already)
            kept.push_back(*writer);
    }
    mWriters = std::move(kept);
}

bool QSCollabControllerWAMP::CanCollaborateOn(const QSDocument& document) {
    return mDelegate && mDelegate->CanCollaborateOn(*this, document);
}

void QSCollabControllerWAMP::SetSessionTitle(const std::string& title) {
    mSessionTitle = title;
    if (mChatController)
        mChatController->SetScriptName(title);
}

// Documents and control -----------------------------------------------------------------

void QSCollabControllerWAMP::UpdateMainCopies() {
    // Must be called after each change to the main record's presence, owner or holder, since the
    // keep-alive branches of HandlePacket see only these atomic copies. A missing record gives
    // owner and holder 0.
    const auto main = FindDocumentInfo(kMainDocument);
    mMainExists = main != nullptr;
    mMainOwner = main ? main->hostSessionID : 0;
    mMainControl = main ? main->controlSessionID : 0;
}

std::shared_ptr<QSCollabDocumentInfo>
QSCollabControllerWAMP::FindDocumentInfo(std::uint32_t documentID) const {
    const auto found = mDocumentInfos.find(documentID);
    return found != mDocumentInfos.end() ? found->second : nullptr;
}

std::shared_ptr<QSCollabDocumentInfo>
QSCollabControllerWAMP::FindDocumentInfo(const std::string& name) const {
    // Records are kept by number, so a name other than the empty one finds nothing.
    return name.empty() ? FindDocumentInfo(kMainDocument) : nullptr;
}

std::shared_ptr<QSDocument> QSCollabControllerWAMP::GetDocument(std::uint32_t documentID) const {
    const auto info = FindDocumentInfo(documentID);
    // Null has two causes: no record under this ID, or a record whose document has since been
    // destroyed.
    return info ? info->document.lock() : nullptr;
}

bool QSCollabControllerWAMP::IsSessionDocument(const QSDocument* document) const {
    const auto main = GetDocument(kMainDocument);
    // The test for a main document keeps a null argument from matching when there is none.
    return main && main.get() == document;
}

void QSCollabControllerWAMP::AddDocumentInfo(std::uint32_t documentID,
                                             const QSCollabDocumentInfo& info) {
    // Registers a record and retires the document it replaces. Adding the same document again
    // closes nothing; a record without a live document still closes the old one.
    const std::shared_ptr<QSDocument> document = info.document.lock();
    if (document)
        document->SetDelegate(this);
    const auto existing = FindDocumentInfo(documentID);
    if (existing) {
        const std::shared_ptr<QSDocument> old = existing->document.lock();
        if (old && old != document) {
            // When this side hosted the replaced document, its title carries over to the new one.
            if (existing->hostSessionID == GetSessionID() && document)
                document->SetTitle(old->GetTitle());
            // The delegate is cleared first, so this controller is no longer the old document's
            // delegate while it closes.
            old->SetDelegate(nullptr);
            old->Close();
        }
    }
    // Stores a new copy of the record. A pointer obtained earlier from FindDocumentInfo keeps
    // showing the replaced record, so look it up again after this call.
    mDocumentInfos[documentID] = std::make_shared<QSCollabDocumentInfo>(info);
    UpdateMainCopies();
}

bool QSCollabControllerWAMP::RemoveDocumentInfo(std::uint32_t documentID) {
    const auto found = mDocumentInfos.find(documentID);
    if (found == mDocumentInfos.end())
        return false;
    // The document stays open and is only detached from the session, unlike one replaced through
    // AddDocumentInfo.
    if (auto document = found->second->document.lock(); document && document->GetDelegate() == this)
        document->SetDelegate(nullptr);
    mDocumentInfos.erase(found);
    UpdateMainCopies();
    return true;
}

bool QSCollabControllerWAMP::IsDocumentOwner(std::uint32_t documentID) const {
    const auto info = FindDocumentInfo(documentID);
    return info && info->hostSessionID == GetSessionID();
}

bool QSCollabControllerWAMP::HasControl(std::uint32_t documentID) const {
    // Without a client or without a record the local writer counts as holding control, which is
    // what lets a script outside a session be edited. IsDocumentOwner and IsControlHolder answer
    // false for an unknown document, so they are not interchangeable with this one.
    if (!mClient)
        return true;
    const auto info = FindDocumentInfo(documentID);
    return !info || info->controlSessionID == GetSessionID();
}

bool QSCollabControllerWAMP::IsControlHolder(std::uint32_t documentID,
                                             std::uint64_t sessionID) const {
    const auto info = FindDocumentInfo(documentID);
    return mClient && info && info->controlSessionID == sessionID;
}

void QSCollabControllerWAMP::SetHasControl(std::uint32_t documentID, std::uint64_t sessionID) {
    if (const auto info = FindDocumentInfo(documentID)) {
        info->controlSessionID = sessionID;
        info->lastControlSessionID = sessionID;
    }
    // The editing mark is set by name, so an empty name is skipped; it would mark every user who
    // has no name.
    if (const auto user = FindUser(sessionID); user && !user->name.empty())
        SetEditingUser(user->name);
    UpdateMainCopies();
}

bool QSCollabControllerWAMP::IsCompatible(const std::string& version) {
    // A delegate decides alone. Without one the version strings must be identical, and a missing
    // factory counts as incompatible.
    if (mDelegate)
        return mDelegate->CheckCollabCompatibility(*this, version);
    QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
    return factory != nullptr && version == factory->GetApplicationVersion();
}

void QSCollabControllerWAMP::ShowIncompatibleVersion(const std::string& own,
                                                     const std::string& peer) {
    const std::string message = Format3(Entry(218), own, peer, Entry(219));
    if (Ask(message, std::string(), Entry(219), Entry(220)) == 0 && mDelegate)
        mDelegate->DidShowIncompatibleVersion(*this);
}


// The send path ---------------------------------------------------------------------------

void QSCollabControllerWAMP::Send(const QSCollabPacket& packet) {
    // Works on its own reference, so the client cannot vanish during the call when another thread
    // sends while the session ends. Without a client the packet is dropped.
    if (const std::shared_ptr<QSCollabClientBase> client = CurrentClient())
        client->Send(packet);
}

void QSCollabControllerWAMP::HandlePacket(const QSCollabPacket& packet) {
    // Standard exceptions stop here and are printed, including those thrown by SendDocument. The
    // caller therefore gets no sign that a packet was not sent.
    try {
        if (mDelegate)
            mDelegate->WillSendPacket(*this, packet);
        const std::string& type = packet.GetType();
        // A request for the script is answered on the spot when this side has it and holds
        // control; otherwise the request itself goes out to the session.
        if (type == kSessionStart) {
            if (GetDocument(kMainDocument) && HasControl(kMainDocument))
                SendDocument(packet);
            else
                Send(packet);
        } else if (type == kRoomName) {
            // The client tells the room from its network thread; the chat, and the pointer to
            // it that a session's end replaces, are the main thread's.
            std::weak_ptr<QSCollabControllerWAMP> weak = weak_from_this();
            // The task may run after this call has returned, so it takes a copy of the packet and
            // a weak reference to the controller. Its own reference to the chat keeps that alive
            // while it handles the packet.
            QSRunOnMainThreadAsync([weak, packet] {
                const auto controller = weak.lock();
                const std::shared_ptr<QSCollabChatController> chat =
                    controller ? controller->mChatController : nullptr;
                if (chat && chat->GetDialog())
                    chat->HandlePacket(packet);
            });
        } else if (type == kDisconnect) {
            // The payload holds a name and then a flag, in the order EndSession writes them. The
            // name has to be read, though unused, to reach the flag.
            QSCollabPayloadReader reader(packet.GetPayload());
            reader.String();
            EndSession(reader.Flag(), false);
        } else if (type == kControlRequest) {
            if (HasControl(kMainDocument))
                return;
            if (mDelegate)
                mDelegate->WillRequestControl(*this);
            // exchange takes the permission and clears it in one step, so a second request is not
            // sent until the flag has been set again. The delegate has been told by then in either
            // case.
            if (mMayRequestControl.exchange(false))
                Send(packet);
        } else if (type == kBroadcast) {
            // Called from the keep-alive tick's thread too: only the atomic copies are read.
            if (sHosting)
                Send(QSCollabPacket(kBroadcastHost, packet.GetDestination()));
            // The same rule as HasControl, where a missing record counts as control, but taken
            // from the atomics because the map belongs to the main thread. One tick can send both
            // the host and the control broadcast.
            if (mMainExists ? mMainControl == GetSessionID() : true)
                Send(QSCollabPacket(kBroadcastControl, packet.GetDestination()));
        } else if (type == kImHere) {
            // Goes to the owner of the main document alone; with no main record there is nobody to
            // address and the packet is dropped.
            if (mMainExists)
                Send(Addressed(packet, mMainOwner));
        } else {
            if (type == kChat && mDelegate)
                mDelegate->WillSendChat(*this);
            if (type == kStatus && mDelegate)
                mDelegate->WillSendStatus(*this);
            Send(packet);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    }
}

void QSCollabControllerWAMP::SendDocument(const QSCollabPacket& request) {
    // HandlePacket has already checked that the main document exists and that this side controls
    // it; the code below uses the document without testing it again.
    if (mDelegate)
        mDelegate->WillSendDocument(*this);
    // The payload names the one writer who is to get the script, as decimal text; an empty payload
    // means everyone.
    const std::string asked = request.GetPayloadText();
    std::uint64_t recipient = kEveryone;
    if (!asked.empty()) {
        // A peer's text: only a plain decimal number names a writer.
        if (asked.size() > 19 || asked.find_first_not_of("0123456789") != std::string::npos)
            throw QSException("Unreadable session start", 0);
        // The limit of 19 digits rules out overflow: the largest such number, 9999999999999999999,
        // is below the 64-bit maximum of 18446744073709551615, which has 20 digits.
        recipient = std::stoull(asked);
    }
    const std::uint8_t destination =
        recipient == kEveryone ? QSCollabPacket::kToSession : QSCollabPacket::kToRecipients;
    const std::shared_ptr<QSDocument> document = GetDocument(kMainDocument);
    std::unique_ptr<QSXMLDocument> xml =
        QSXMLDocumentFactory::The().CreateForDocument(document.get());
    // Thrown before anything is sent, so on failure no title is announced either and
    // mDocumentReady keeps its value. HandlePacket prints the error.
    if (!xml)
        throw QSException("The script cannot be written for the session", 0);
    QSCollabPacket file(kFile, xml->SaveToString(), destination);
    if (recipient != kEveryone)
        file.SetRecipients({recipient});
    Send(file);

    if (mChatController)
        mChatController->SetScriptName(UpToLastDot(document->GetDisplayName()));
    std::string title = UpToLastDot(document->GetFileSpec()->GetName());
    // A document that has no file yet cannot take its name from the file spec, so its own title is
    // announced instead.
    if (document->GetFileSpec()->IsEmpty()) {
        title = document->GetTitle();
        document->SetTitle(title);
        SetEditingUser(GetLocalUserName());
        RefreshChatUsers();
    }
    QSCollabPacket announced(
        kDocumentTitle, QSCollabPayloadWriter().String(title).String(GetLocalUserName()).Bytes(),
        destination);
    // The title goes to the same recipients as the file, so answering one joiner does not announce
    // it again to the others.
    if (recipient != kEveryone)
        announced.SetRecipients({recipient});
    Send(announced);
    if (mDelegate)
        mDelegate->DidSendDocument(*this, recipient);
    mDocumentReady = true;
    if (mChatController)
        mChatController->NotifySynchronizationFinished();
    mIsHost = false;
}

// The end of a session --------------------------------------------------------------------

void QSCollabControllerWAMP::ResetSession() {
    // Empties the records and gives the session a new chat with its window. State, client and
    // packet queue are left alone; EndSession deals with those.
    mDocumentInfos.clear();
    mUsersBySessionID.clear();
    UpdateMainCopies();
    mChatController = std::make_shared<QSCollabChatController>(this);
    mChatController->CreateDialog();
}

void QSCollabControllerWAMP::EndSession(bool hostEnded, bool connectionLost) {
    // A lost connection overrides whatever state the session was in, which makes the ending below
    // a silent one.
    if (connectionLost)
        mState = kCutOff;
    // Kept in a local because mState changes below, while the choice of farewell depends on the
    // state the session had on entry.
    const int state = mState;
    // A repeated call, while an ending is under way or after it, sends nothing and does not call
    // the delegate; it only renews the records and the chat.
    if (state == kEnding || state == kIdle) {
        ResetSession();
        return;
    }
    // The negative states are cut off, refused and incompatible. In these the others are sent
    // nothing.
    const bool silent = state < 0;
    // Cut off from the others, this copy keeps every edit it had received.
    if (silent)
        ApplyReceivedPackets(true);
    // Set before the delegate is called, so an EndSession from inside that call takes the short
    // way out above. IsInSession still answers true in this state, since 2 is below 3.
    mState = kEnding;
    if (mDelegate)
        mDelegate->WillEndSession(*this, hostEnded, silent);
    if (!silent) {
        // Name, session ID and ownership must be read while the old client and the user records
        // are still in place.
        const std::string name = GetLocalUserName();
        if (state == kJoinCancelled) {
            Send(QSCollabPacket(kCancelJoin, QSCollabPayloadWriter().String(name).Bytes(),
                                QSCollabPacket::kToSession));
        } else {
            for (const auto& [id, info] : mDocumentInfos) {
                // Only a document hosted by someone else but controlled here needs handing back.
                // With session ID 7, host 3 and holder 7 it is sent and released; with host 7 the
                // disconnect packet below says that the owner is leaving.
                if (info->hostSessionID != GetSessionID() &&
                    info->controlSessionID == GetSessionID()) {
                    // With an empty payload this ends in SendDocument for everyone. It must come
                    // before the release, so the others have the latest script when control
                    // becomes free.
                    HandlePacket(QSCollabPacket(kSessionStart, QSCollabPacket::kToSession));
                    Send(QSCollabPacket(kControlRelease,
                                        QSCollabPayloadWriter().Flag(false).Bytes(),
                                        QSCollabPacket::kToSession));
                }
            }
            // Goes through Send and not HandlePacket, which treats a disconnect packet as an order
            // to end the session and would call back into this method.
            Send(QSCollabPacket(
                kDisconnect,
                QSCollabPayloadWriter().String(name).Flag(IsDocumentOwner(kMainDocument)).Bytes(),
                QSCollabPacket::kToSession));
            Send(QSCollabPacket(kStatus,
                                QSCollabPayloadWriter().String(name).String(kDisconnect).Bytes(),
                                QSCollabPacket::kToSession));
        }
    }
    // From here IsInSession is false, so a packet thread returning from the main thread does not
    // go on. The queue is stopped before the client disconnects, so packets still arriving for it
    // are no longer stored.
    mState = kIdle;
    StopPacketProcessing();
    if (mClient)
        mClient->Disconnect();
    mIsHost = false;
    mChatController.reset();
    // Called without the lock: a maker that asked this controller for its session ID would need
    // the same mutex, which cannot be locked twice by one thread.
    std::shared_ptr<QSCollabClientBase> fresh = mMakeClient(*this);
    {
        std::lock_guard<std::mutex> lock(mClientMutex);
        fresh.swap(mClient);
    }
    // The ended session's client goes here, outside the lock, unless a thread still holds it.
    fresh.reset();
    // Has to come before ResetSession, which clears the records through which the documents are
    // found.
    for (auto& [id, info] : mDocumentInfos)
        if (auto document = info->document.lock(); document && document->GetDelegate() == this)
            document->SetDelegate(nullptr);
    ResetSession();
    mWelcomed = false;
    sHosting = false;
    mPeerVersion.clear();
    // The task captures nothing, so it can run even after the controller has been destroyed.
    QSRunOnMainThreadAsync([] {
        if (QSNotificationCenter* center = QSAbstractSingleton<QSNotificationCenter>::Instance()) {
            center->PostNotification("collab session started", nullptr);
            center->PostNotification("Collaboration Button Default", nullptr);
        }
    });
    // Told last, when the state is idle and the new client, records and chat are in place.
    if (mDelegate)
        mDelegate->DidEndSession(*this);
}

bool QSCollabControllerWAMP::MayQuit() {
    // The chat window has the say only when there are both a delegate and a chat; otherwise
    // quitting is allowed.
    return !mDelegate || !mChatController || mChatController->CanCloseDialog();
}

bool QSCollabControllerWAMP::CanCloseDocument() {
    // Without a main record closing is not held up. In a session the delegate can refuse first,
    // and the chat is asked only if it agrees.
    if (!FindDocumentInfo(kMainDocument))
        return true;
    if (mDelegate && !mDelegate->MayCloseDocument(*this))
        return false;
    return MayQuit();
}

void QSCollabControllerWAMP::DocumentTitleChanged(QSDocument*, const std::string& title) {
    // HasControl is also true when there is no record, so the second test is what keeps titles
    // from being announced outside a session.
    if (!HasControl(kMainDocument) || !FindDocumentInfo(kMainDocument))
        return;
    const std::string shown = UpToLastDot(title);
    HandlePacket(QSCollabPacket(
        kDocumentTitle, QSCollabPayloadWriter().String(shown).String(GetLocalUserName()).Bytes(),
        QSCollabPacket::kToSession));
    if (mChatController)
        mChatController->SetScriptName(shown);
}

// Received packets --------------------------------------------------------------------------

bool QSCollabControllerWAMP::ShouldHandleImmediately(const QSCollabPacket& packet) {
    const std::string& type = packet.GetType();
    const bool now = type == kBroadcast || type == kBroadcastHost || type == kBroadcastControl ||
                     type == kImHere;
    // The keep-alive types are only the suggested answer; a delegate may queue one of them or have
    // another type handled at once.
    return mDelegate ? mDelegate->ShouldHandleImmediately(*this, packet, now) : now;
}

bool QSCollabControllerWAMP::EnqueuePacket(const QSCollabPacket& packet) {
    // Handled here on the caller's own thread, ahead of anything waiting in the queue. False means
    // that this happened; true means the packet was left to the queue, including when a stopped
    // queue discards it.
    if (ShouldHandleImmediately(packet)) {
        ProcessPacket(packet);
        return false;
    }
    {
        // The state is tested under the same lock that a stop holds while it empties the queue, so
        // no packet can slip in after the clearing. A paused queue still accepts packets.
        std::lock_guard<std::mutex> lock(mPackets->mutex);
        if (mPackets->state == 0)
            return true;
        mPackets->packets.push_back(packet);
    }
    mPackets->condition.notify_one();
    return true;
}

void QSCollabControllerWAMP::StartPacketProcessing() {
    // Of several callers only the one that turns the flag from false to true starts a thread. The
    // flag falls again when the queue is stopped or the thread ends by itself.
    if (mPackets->threadStarted.exchange(true))
        return;
    std::uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(mPackets->mutex);
        mPackets->state = 1;
        generation = mPackets->generation;
    }
    // The controller must be owned by a shared_ptr by now, or the weak reference is empty and the
    // thread leaves at its first packet. Being detached, the thread is never joined; it ends
    // through the generation number.
    std::thread(RunPacketThread, mPackets, generation, weak_from_this()).detach();
}

void QSCollabControllerWAMP::RunPacketThread(std::shared_ptr<PacketQueue> queue,
                                             std::uint64_t generation,
                                             std::weak_ptr<QSCollabControllerWAMP> weak) {
    try {
        bool goOn = true;
        while (goOn) {
            QSCollabPacket packet;
            {
                std::unique_lock<std::mutex> lock(queue->mutex);
                // Sleeps while the queue is empty, paused or stopped. A changed generation also
                // wakes it, and is tested again below before any packet is taken, so a packet of
                // the next session is left for that session's thread.
                queue->condition.wait(lock, [&] {
                    return queue->generation != generation ||
                           (queue->state == 1 && !queue->packets.empty());
                });
                if (queue->generation != generation)
                    return;
                packet = std::move(queue->packets.front());
                queue->packets.pop_front();
            }
            // Waits until the main thread is done, which keeps the packets in order and lets the
            // lambda refer to locals of this loop. The strong reference lives only inside the
            // lambda, so if it is the last one the controller is destroyed on the main thread.
            QSRunOnMainThreadSync([&] {
                const std::shared_ptr<QSCollabControllerWAMP> controller = weak.lock();
                goOn = controller && controller->ProcessQueuedPacket(packet);
            });
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    }
    std::lock_guard<std::mutex> lock(queue->mutex);
    // Clears the flag only if it is still this thread's own. If a thread of generation 3 ends
    // after a stop has made it 4 and a new thread has started, clearing it would allow a second
    // thread beside the new one.
    if (queue->generation == generation)
        queue->threadStarted = false;
}

bool QSCollabControllerWAMP::ProcessQueuedPacket(const QSCollabPacket& packet) {
    while (!mHeldBack.empty()) {
        // Taken out of the deque before it is processed, because a handler may end the session,
        // which empties mHeldBack.
        QSCollabPacket held = std::move(mHeldBack.front());
        mHeldBack.pop_front();
        ProcessPacket(held);
    }
    // The thread may have taken this packet just before a pause began. It is set aside here and
    // applied by ResumePacketProcessing, ahead of the packets still in the queue.
    if (mPackets->state == 2)
        mHeldBack.push_back(packet);
    else
        ProcessPacket(packet);
    // The packet may itself have ended the session; the thread then leaves. IsInSession compares
    // as unsigned, so cut off, at -1, becomes a huge number and counts as outside, as do idle at 3
    // and cancelled at 4.
    return IsInSession();
}

void QSCollabControllerWAMP::SetPacketState(int state) {
    // Set under the queue's lock: set between the packet thread's look at the state and its
    // wait, the wake-up would be lost and the queue would stall until another packet came.
    {
        std::lock_guard<std::mutex> lock(mPackets->mutex);
        mPackets->state = state;
    }
    mPackets->condition.notify_one();
}

void QSCollabControllerWAMP::PausePacketProcessing() {
    SetPacketState(2);
}

void QSCollabControllerWAMP::ResumePacketProcessing() {
    SetPacketState(1);
    // Those held back go now, before any later one: another may never come (the server gone).
    ApplyReceivedPackets(false);
}

void QSCollabControllerWAMP::ApplyReceivedPackets(bool queued) {
    // At a session's end only the edits count: the rest speaks of a session that is over.
    const auto apply = [&](const QSCollabPacket& packet) {
        if (!queued || packet.GetType() == kCommand)
            ProcessPacket(packet);
    };
    // The held-back packets left the queue earlier than those still in it, so they go first.
    while (!mHeldBack.empty()) {
        QSCollabPacket held = std::move(mHeldBack.front());
        mHeldBack.pop_front();
        apply(held);
    }
    while (queued) {
        QSCollabPacket packet;
        {
            std::lock_guard<std::mutex> lock(mPackets->mutex);
            if (mPackets->packets.empty())
                return;
            packet = std::move(mPackets->packets.front());
            mPackets->packets.pop_front();
        }
        // Applied with the lock released, since a handler may itself enqueue a packet or stop the
        // queue, and both take this mutex.
        apply(packet);
    }
}

void QSCollabControllerWAMP::StopPacketProcessing() {
    {
        std::lock_guard<std::mutex> lock(mPackets->mutex);
        mPackets->state = 0;
        // Makes every thread started earlier obsolete, even if the state is back to running before
        // it wakes. With threadStarted cleared as well, the next session can start its own thread
        // without waiting for the old one.
        ++mPackets->generation;
        mPackets->packets.clear();
        mPackets->threadStarted = false;
    }
    // notify_all, because a thread of an earlier generation may still be waiting beside the
    // current one, and each has to wake to see that it must leave.
    mPackets->condition.notify_all();
    // What an ended session held back is not for the next one.
    mHeldBack.clear();
}
