// The controller's packet routing and its handlers of received packets.
#include "collabedit/controller/QSCollabControllerWAMP.h"

#include "collabedit/client/QSCollabClientBase.h"
#include "collabedit/controller/QSCollabChatController.h"
#include "collabedit/controller/QSCollabChatDialog.h"
#include "collabedit/controller/QSCollabControllerInternals.h"
#include "collabedit/controller/QSCollabNames.h"
#include "collabedit/controller/QSCollabPayloads.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/collab/QSCollabFactory.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSWriterManager.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <algorithm>
#include <iostream>

using namespace QSCollabPacketType;
using namespace QSCollabControllerInternals;

// Routing --------------------------------------------------------------------------------

bool QSCollabControllerWAMP::ProcessPacket(const QSCollabPacket& packet) {
    const std::string& type = packet.GetType();
    try {
        // General handlers come before the admission check, so they also work while this side is
        // still waiting for its welcome. Their result is final: a type found here never reaches
        // the other two tables or the refresh of the writers' list.
        if (const auto general = mGeneralHandlers.find(type); general != mGeneralHandlers.end())
            return (this->*general->second)(packet);
        // Until this side is admitted only the welcome gets through.
        if (!mWelcomed && type != kWelcome)
            return false;
        if (const auto session = mSessionHandlers.find(type); session != mSessionHandlers.end()) {
            // A session handler that returns false ends the routing, so neither the document
            // handler nor the list refresh runs. HandleDisconnect uses this when the whole session
            // is over.
            if (!(this->*session->second)(packet, kMainDocument))
                return false;
            if (type == kCancelJoin)
                return true;
        }
        // A type may stand in both tables, in which case the session handler has already run. The
        // document handler's result is not used, and without a main document it is skipped while
        // the packet still counts as processed.
        if (const auto document = mDocumentHandlers.find(type);
            document != mDocumentHandlers.end() && GetDocument(kMainDocument))
            (this->*document->second)(packet, kMainDocument);
        static const std::string writersListTypes[] = {kUserAdd,       kUserUpdate,
                                                       kUserLost,      kControlChange,
                                                       kControlRequest, kDocumentTitle,
                                                       kDisconnect};
        // Done last, so that the window's list shows what the handlers have just changed.
        if (std::find(std::begin(writersListTypes), std::end(writersListTypes), type) !=
            std::end(writersListTypes))
            RefreshChatUsers();
    } catch (const std::exception& error) {
        // A writer's malformed packet is dropped; the next one is handled.
        std::cerr << "Dropped a \"" << type << "\" packet: " << error.what() << std::endl;
        // Whatever the handler changed before it threw stays changed; only the rest of the
        // packet's handling is skipped.
        return false;
    }
    return true;
}

// Null both without a chat and with a chat that has no window, so callers need only one check.
QSCollabChatDialog* QSCollabControllerWAMP::ChatDialog() const {
    return mChatController ? mChatController->GetDialog() : nullptr;
}

void QSCollabControllerWAMP::RefreshChatUsers() {
    if (mChatController)
        mChatController->RefreshUsers();
}

void QSCollabControllerWAMP::ShowStatusLine(const std::string& name, const std::string& kind) {
    // Routed like a received packet, so the line takes the same path to the window as another
    // writer's status. Destination 0 is not one the client sends to; the packet is only shown
    // here.
    ProcessPacket(QSCollabPacket(kStatus, QSCollabPayloadWriter().String(name).String(kind).Bytes(),
                                 0));
}

// The document's own list of writers follows the session's: a new writer is added, a known one
// replaced at its number (counted from 1).
void QSCollabControllerWAMP::TellWriterManager(const QSWriter& writer, std::ptrdiff_t position) {
    // Only a document that tracks changes has a writer manager. The cast also gives null when
    // there is no document.
    const auto tracker = std::dynamic_pointer_cast<QSChangeTracker>(GetDocument(kMainDocument));
    QSWriterManager* writers = tracker ? tracker->GetWriterManager() : nullptr;
    if (writers == nullptr)
        return;
    // A negative position marks a new writer. Otherwise it is an index from 0, so index 2 in
    // mWriters becomes writer number 3.
    if (position < 0)
        writers->AddWriter(writer);
    else
        writers->SetWriterAt(static_cast<std::int16_t>(position + 1), writer);
}

// This side's name, colour and writer, to one writer.
void QSCollabControllerWAMP::SendOwnDetails(std::uint64_t recipient) {
    // HandleUserUpdate on the other side reads name, colour and writer ID in just this order, so
    // the two must change together.
    Send(Addressed(QSCollabPacket(kUserUpdate,
                                  QSCollabPayloadWriter()
                                      .String(GetLocalUserName())
                                      .Color(GetLocalUserColor())
                                      .String(GetLocalWriterID())
                                      .Bytes(),
                                  QSCollabPacket::kToRecipients),
                   recipient));
}

// Handlers -------------------------------------------------------------------------------

bool QSCollabControllerWAMP::HandleChat(const QSCollabPacket& packet) {
    // Goes to the window directly, because the chat controller's HandlePacket throws when there is
    // none.
    if (QSCollabChatDialog* dialog = ChatDialog())
        dialog->ShowChat(packet);
    return true;
}

bool QSCollabControllerWAMP::HandleBroadcastMessage(const QSCollabPacket& packet) {
    if (QSCollabChatDialog* dialog = ChatDialog())
        dialog->ShowBroadcast(packet);
    return true;
}

bool QSCollabControllerWAMP::HandleStatus(const QSCollabPacket& packet) {
    if (QSCollabChatDialog* dialog = ChatDialog())
        dialog->ShowStatus(packet);
    return true;
}

bool QSCollabControllerWAMP::HandleHostBroadcast(const QSCollabPacket&) {
    // The shared pointer keeps the client alive for the length of the call, even if the session
    // drops it meanwhile.
    if (const std::shared_ptr<QSCollabClientBase> client = CurrentClient())
        client->NoteHostBroadcast();
    return true;
}

bool QSCollabControllerWAMP::HandleControlBroadcast(const QSCollabPacket&) {
    if (const std::shared_ptr<QSCollabClientBase> client = CurrentClient())
        client->NoteControlBroadcast();
    return true;
}

bool QSCollabControllerWAMP::HandleWriterAlive(const QSCollabPacket& packet) {
    if (const std::shared_ptr<QSCollabClientBase> client = CurrentClient())
        client->NoteWriterAlive(packet);
    return true;
}

bool QSCollabControllerWAMP::HandleDenied(const QSCollabPacket&) {
    // Set before DidWelcome, so that the reason is already in place when the failed admission is
    // processed.
    mState = kRefused;
    DidWelcome(false);
    return false;
}

bool QSCollabControllerWAMP::HandleConnectAck(const QSCollabPacket& packet) {
    const std::string version = CutPeerText(packet.GetPayloadText());
    // A compatible version changes nothing here; the join still waits for a welcome or a denial.
    // HandleJoinRequest sends this packet, with the host's version, when it finds the two versions
    // incompatible.
    if (IsCompatible(version))
        return true;
    mState = kIncompatible;
    mPeerVersion = version;
    DidWelcome(false);
    return false;
}

bool QSCollabControllerWAMP::HandleJoinRequest(const QSCollabPacket& packet,
                                               std::uint32_t documentID) {
    // A writer who does not host lets the request pass without an answer.
    if (!sHosting)
        return true;
    QSCollabPayloadReader reader(packet.GetPayload());
    const std::string version = reader.String();
    std::string name = reader.String();
    const bool rejoin = packet.GetType() == kRejoinRequest;
    // A returning writer comes with a new connection, so the entries under the same name are
    // removed to keep the name from being listed twice. The host's own name is exempt, or the
    // host's entry would go. The loop continues from the iterator erase returns, since the erased
    // one is no longer valid.
    if (rejoin && name != GetLocalUserName()) {
        for (auto user = mUsersBySessionID.begin(); user != mUsersBySessionID.end();)
            user = user->second->name == name ? mUsersBySessionID.erase(user) : std::next(user);
    }
    QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
    const std::string own = factory != nullptr ? factory->GetApplicationVersion() : std::string();
    // Checked before the host is asked anything. The joiner gets this side's version and makes the
    // same comparison in HandleConnectAck.
    if (!IsCompatible(version)) {
        Send(Addressed(QSCollabPacket(kConnectAck, own, QSCollabPacket::kToRecipients),
                       packet.GetSender()));
        ShowIncompatibleVersion(own, version);
        return true;
    }
    const int answer =
        rejoin ? Ask(Format("%s would like to rejoin your session.", name), std::string(),
                     "Approve", "Deny")
               : Ask(Entry(246) + Format(Entry(247), name) + Entry(252),
                     Format("Allow %s into the session?", name), "Allow", "Deny");
    // Answer 0 is the first button, "Approve" or "Allow"; any other result counts as a denial.
    if (answer != 0) {
        Send(Addressed(QSCollabPacket(kDenied, name, QSCollabPacket::kToRecipients),
                       packet.GetSender()));
        return true;
    }
    // A newcomer's name may be altered to be unique, and the welcome tells it which name to use. A
    // rejoining writer keeps the old one.
    if (!rejoin)
        name = MakeUniqueUserName(name);
    // Works on a copy: when no writers are known yet, the newcomer still receives the host's own
    // writer, and mWriters stays as it was.
    std::vector<QSWriter> writers = mWriters;
    if (writers.empty())
        writers.push_back(QSWriter::GetCurrentWriter());
    // HandleWelcome reads version, name, colour and writers in this order.
    Send(Addressed(QSCollabPacket(kWelcome,
                                  QSCollabPayloadWriter()
                                      .String(own)
                                      .String(name)
                                      .Color(NextUserColor())
                                      .Writers(writers)
                                      .Bytes(),
                                  QSCollabPacket::kToRecipients),
                   packet.GetSender()));
    // Sent after the welcome, because a side not yet admitted drops session packets.
    SendOwnDetails(packet.GetSender());
    if (const auto info = FindDocumentInfo(documentID)) {
        QSCollabPacket start(kSessionStart, std::to_string(packet.GetSender()),
                             QSCollabPacket::kToRecipients);
        // The payload and the recipient name different writers. If 42 joins while 7 holds control,
        // the packet goes to 7 with the text "42". When the host holds control itself, the packet
        // goes straight to its own send path instead.
        start.SetRecipients({info->controlSessionID});
        if (HasControl(documentID))
            HandlePacket(start);
        else
            Send(start);
    }
    return true;
}

bool QSCollabControllerWAMP::HandleWelcome(const QSCollabPacket& packet, std::uint32_t) {
    DidWelcome(true);
    QSCollabPayloadReader reader(packet.GetPayload());
    // The host's version is read only to move the reader on to the name.
    reader.String();
    const std::string name = reader.String();
    const QSColor color = reader.Color();
    std::vector<QSWriter> writers = reader.Writers();
    const QSWriter& current = QSWriter::GetCurrentWriter();
    // The name is the one the host assigned, which may differ from the one asked for; the writer
    // ID is this side's own.
    SetUser(name, color, current.GetID());
    // The host's list replaces the local one whole. This side's writer is not added here but
    // announced below, and joins a list when HandleUserAdd handles the announcement.
    mWriters = std::move(writers);
    Send(QSCollabPacket(kUserAdd,
                        QSCollabPayloadWriter().String(name).Color(color).Writer(current).Bytes(),
                        QSCollabPacket::kToEveryone));
    return true;
}

bool QSCollabControllerWAMP::HandleUserAdd(const QSCollabPacket& packet, std::uint32_t) {
    QSCollabPayloadReader reader(packet.GetPayload());
    const std::string name = reader.String();
    const QSColor color = reader.Color();
    const QSWriter writer = reader.Writer();
    // A known name on another connection means an older entry for the same writer, which is
    // removed before the new one is added. This side's own announcement leaves the entries alone.
    if (packet.GetSender() != GetSessionID()) {
        for (auto user = mUsersBySessionID.begin(); user != mUsersBySessionID.end();)
            user = user->second->name == name ? mUsersBySessionID.erase(user) : std::next(user);
    }
    // A repeated announcement from the same session does not add a second entry.
    if (!FindUser(packet.GetSender()))
        AddUser(packet.GetSender(), name, color, writer.GetID());
    // The position in mWriters is also the writer's place in the document's list, so both lists
    // must grow together: a new writer goes to the end of each, a known one is replaced where it
    // stands.
    const auto known = std::find(mWriters.begin(), mWriters.end(), writer);
    if (known == mWriters.end()) {
        mWriters.push_back(writer);
        TellWriterManager(writer, -1);
    } else {
        *known = writer;
        TellWriterManager(writer, known - mWriters.begin());
    }
    // This is how a newcomer learns who is already there: each side that handles the announcement
    // answers with its own details.
    SendOwnDetails(packet.GetSender());
    ShowStatusLine(name, kUserAdd);
    return true;
}

bool QSCollabControllerWAMP::HandleUserUpdate(const QSCollabPacket& packet,
                                              std::uint32_t documentID) {
    QSCollabPayloadReader reader(packet.GetPayload());
    const std::string name = reader.String();
    const QSColor color = reader.Color();
    const std::string writerID = reader.String();
    if (auto user = FindUser(packet.GetSender())) {
        user->name = name;
        user->color = color;
        user->writerID = writerID;
    } else {
        AddUser(packet.GetSender(), name, color, writerID);
        // A writer is announced once: the host's details come again in answer to the newcomer's
        // own announcement.
        ShowStatusLine(name, kUserAdd);
    }
    // Repeated after every update, so that a writer who has just appeared learns who holds
    // control.
    if (HasControl(documentID) && FindDocumentInfo(documentID))
        Send(QSCollabPacket(kControlChange,
                            QSCollabPayloadWriter().SessionID(GetSessionID()).Bytes(),
                            QSCollabPacket::kToEveryone));
    return true;
}

bool QSCollabControllerWAMP::HandleUserLost(const QSCollabPacket& packet,
                                            std::uint32_t documentID) {
    // The lost writer is named in the payload; the packet's sender may be someone else.
    const std::uint64_t lost = ReadRawSessionID(packet.GetPayload());
    std::string name;
    if (const auto user = FindUser(lost)) {
        // Copied before the entry is erased, as the status line below still needs it. An unknown
        // session leaves the name empty, and no line is shown.
        name = user->name;
        mUsersBySessionID.erase(lost);
        if (mDelegate)
            mDelegate->UserLost(lost);
    }
    if (mChatController && !name.empty() && ChatDialog())
        mChatController->HandlePacket(QSCollabPacket(
            kUserLost, QSCollabPayloadWriter().String(name).String(kUserLost).Bytes(),
            QSCollabPacket::kToEveryone));
    const auto info = FindDocumentInfo(documentID);
    // Only the document's owner reacts, and only if the lost writer held control. The true flag
    // makes HandleControlRelease take control back and start sending the script again.
    if (info && IsDocumentOwner(documentID) && info->controlSessionID == lost)
        Send(QSCollabPacket(kControlRelease, QSCollabPayloadWriter().Flag(true).Bytes(),
                            QSCollabPacket::kToEveryone));
    return true;
}

bool QSCollabControllerWAMP::HandleDisconnect(const QSCollabPacket& packet,
                                              std::uint32_t documentID) {
    QSCollabPayloadReader reader(packet.GetPayload());
    reader.String();
    // A true flag means that the document's owner left, which ends the session for everyone. The
    // send path does the ending, and false keeps the packet from being routed further.
    if (reader.Flag()) {
        HandlePacket(packet);
        return false;
    }
    if (IsDocumentOwner(documentID) && mDelegate)
        mDelegate->UserLost(packet.GetSender());
    return true;
}

bool QSCollabControllerWAMP::HandleCancelJoin(const QSCollabPacket& packet, std::uint32_t) {
    QSCollabPacket shown = packet;
    if (const auto user = FindUser(packet.GetSender())) {
        // The window gets a copy carrying the name this side knows. From an unknown sender the
        // packet is passed on as it came.
        shown.SetPayload(QSCollabPayloadWriter().String(user->name).Bytes());
        mUsersBySessionID.erase(packet.GetSender());
    }
    if (mChatController && ChatDialog())
        mChatController->HandlePacket(shown);
    return true;
}

bool QSCollabControllerWAMP::HandleFile(const QSCollabPacket& packet, std::uint32_t documentID) {
    std::string why;
    std::unique_ptr<QSXMLDocument> xml =
        QSXMLDocumentFactory::The().CreateFromText(packet.GetPayloadText(), &why);
    // Thrown before any of the flags below change, so an unreadable script leaves the state as it
    // was.
    if (!xml)
        throw QSException("The received script does not read: " + why, 0);
    mDocumentReady = true;
    mReceivingDocument = true;
    const auto existing = FindDocumentInfo(documentID);
    // Remembered before the delegate runs, since opening or reloading the script may replace the
    // document's record. For the same reason the record is looked up again afterwards.
    const std::uint64_t owner = existing ? existing->hostSessionID : 0;
    const bool taken = mDelegate && mDelegate->DidReceiveDocument(*this, documentID, *xml);
    mDocumentReady = taken;
    // A script not taken leaves nothing being received: the edit gate must not wait for it.
    mReceivingDocument = false;
    if (!taken)
        return false;
    if (const auto info = FindDocumentInfo(documentID)) {
        // A known host stays the host even when another writer sent the script: with host 3 and
        // sender 7 it remains 3. Only without a known host does the sender become one.
        info->hostSessionID = owner != 0 ? owner : packet.GetSender();
        UpdateMainCopies();
    }
    if (mChatController)
        mChatController->NotifySynchronizationFinished();
    mMayRequestControl = true;
    return true;
}

bool QSCollabControllerWAMP::HandleDocumentTitle(const QSCollabPacket& packet,
                                                 std::uint32_t documentID) {
    QSCollabPayloadReader reader(packet.GetPayload());
    const std::string title = reader.String();
    const std::string name = reader.String();
    const bool control = HasControl(documentID);
    // The holder's own title counts, so a received one is applied only to copies without control.
    // The chat shows the received title in either case.
    if (!control)
        if (auto document = GetDocument(documentID))
            document->SetTitle(title);
    if (mChatController)
        mChatController->SetScriptName(title);
    // The holder of control is the one editing, so the local name wins there; it also stands in
    // when the packet names nobody.
    SetEditingUser(control || name.empty() ? GetLocalUserName() : name);
    return true;
}

bool QSCollabControllerWAMP::HandleControlRequest(const QSCollabPacket& packet,
                                                  std::uint32_t documentID) {
    // Only the holder of control can give it away.
    if (!HasControl(documentID))
        return true;
    const std::string name = CutPeerText(packet.GetPayloadText());
    const int answer =
        Ask(Entry(246) + name + Entry(245), Entry(221) + name + "?", "Allow", "Deny");
    // Both answers are announced. If 7 asks and 3 holds control, allowing sends 7 and denying
    // sends 3, so the one who asked learns the outcome and, through HandleControlChange, may ask
    // again.
    const std::uint64_t holder = answer == 0 ? packet.GetSender() : GetSessionID();
    if (answer == 0)
        SetHasControl(documentID, holder);
    Send(QSCollabPacket(kControlChange, QSCollabPayloadWriter().SessionID(holder).Bytes(),
                        QSCollabPacket::kToEveryone));
    return true;
}

bool QSCollabControllerWAMP::HandleControlRelease(const QSCollabPacket& packet,
                                                  std::uint32_t documentID) {
    // Released control goes back to the document's owner, so other sides ignore the packet.
    if (!IsDocumentOwner(documentID))
        return true;
    QSCollabPayloadReader reader(packet.GetPayload());
    const bool back = reader.Flag();
    Send(QSCollabPacket(kControlChange, QSCollabPayloadWriter().SessionID(GetSessionID()).Bytes(),
                        QSCollabPacket::kToEveryone));
    if (back) {
        // Control is taken before the session start is passed on, because the script is sent by
        // whoever holds it. The other writers then get the owner's copy.
        SetHasControl(documentID, GetSessionID());
        HandlePacket(QSCollabPacket(kSessionStart, QSCollabPacket::kToSession));
    }
    return true;
}

bool QSCollabControllerWAMP::HandleControlChange(const QSCollabPacket& packet,
                                                 std::uint32_t documentID) {
    QSCollabPayloadReader reader(packet.GetPayload());
    const std::uint64_t holder = reader.SessionID();
    // A session ID of 0 names no holder and leaves the record unchanged; the writer may still
    // request control and the delegate is still told.
    if (holder != 0)
        SetHasControl(documentID, holder);
    mMayRequestControl = true;
    if (mDelegate)
        mDelegate->ControlDidChange(*this);
    return true;
}

bool QSCollabControllerWAMP::HandleCommand(const QSCollabPacket& packet, std::uint32_t) {
    if (mDelegate)
        mDelegate->HandlePacket(packet);
    return true;
}

bool QSCollabControllerWAMP::HandleSessionStart(const QSCollabPacket& packet,
                                                std::uint32_t documentID) {
    // Only the holder of control answers, by passing the packet to the send path with its payload
    // intact, so that a newcomer named there is still known.
    if (HasControl(documentID))
        HandlePacket(packet);
    return true;
}

