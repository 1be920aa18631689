// The start of a session as host or joiner, the wait for the host's answer, and what follows
// each connection status the client reports, up to a reconnection in the same role.
#include "collabedit/controller/QSCollabControllerWAMP.h"

#include "collabedit/client/QSCollabClient.h"
#include "collabedit/controller/QSCollabChatController.h"
#include "collabedit/controller/QSCollabControllerInternals.h"
#include "collabedit/controller/QSCollabPayloads.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSMainThread.h"
#include "core/collab/QSCollabFactory.h"
#include "core/documents/QSDocument.h"
#include "core/files/QSFileSpec.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSProgressDialog.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <thread>

namespace {

// A worker thread's last hold on the controller: the controller ends on the main thread, where
// its delegate and windows live, or on the worker when no main loop is left to take it.
void EndOnMainThread(std::shared_ptr<QSCollabControllerWAMP> controller) {
    // The controller arrives by value and moves on into an empty task, so the worker keeps no hold
    // that could turn out to be the last one. If the task cannot be posted, the exception stops
    // here, since one leaving a thread's function would end the program.
    try {
        QSRunOnMainThreadAsync([controller = std::move(controller)] {});
    } catch (const std::exception&) {
    }
}

} // namespace

using namespace QSCollabPacketType;
using namespace QSCollabControllerInternals;

// Session start ---------------------------------------------------------------------------

bool QSCollabControllerWAMP::PrepareJoin(const std::string& roomID, const std::string& name) {
    // The old session is cleared before the new room and name are set. Both StartSession's user
    // and the reconnection in StatusReported rely on this order: reset, channel, user, then
    // connect.
    ResetSession();
    if (mClient)
        mClient->SetChannel(roomID);
    SetUser(name, GetLocalUserColor(), GetLocalWriterID());
    // Only a joiner is asked, and only when the room or the name is missing. A declined sheet, or
    // no factory to show one, gives false, and by then the session is already reset.
    if (!sHosting && (roomID.empty() || name.empty())) {
        QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
        std::string room = roomID;
        std::string writer = name;
        if (factory == nullptr || !factory->AskStartClient(mServerAddress, writer, room))
            return false;
        if (mClient)
            mClient->SetChannel(room);
        SetUser(writer, GetLocalUserColor(), GetLocalWriterID());
    }
    if (mChatController)
        mChatController->OpenDialog(!mIsHost, roomID);
    return true;
}

// Lets the writer pick hosting or joining and records the role, the name, the room and the server
// for a later StartSession; it does not connect by itself. The sheet opens with the current name
// and channel filled in. False means that neither role was picked.
bool QSCollabControllerWAMP::ChooseSession(
    const std::function<void(const QSFileSpec&)>& onHostFile) {
    ResetSession();
    QSCollabSessionChoice choice;
    choice.writerName = GetLocalUserName();
    choice.roomID = mClient ? mClient->GetChannel() : std::string();
    if (QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance())
        factory->AskSessionChoice(choice);
    bool chosen = true;
    if (choice.action == QSCollabSessionChoice::kHost) {
        SetUser(choice.writerName, GetLocalUserColor(), GetLocalWriterID());
        // The callback runs even when no script was picked and then gets an empty QSFileSpec, so
        // it must cope with one. It runs before the role is set to host.
        if (onHostFile)
            onHostFile(choice.script ? *choice.script : QSFileSpec());
        sHosting = true;
        mIsHost = true;
    } else if (choice.action == QSCollabSessionChoice::kJoin) {
        SetUser(choice.writerName, GetLocalUserColor(), GetLocalWriterID());
        // An empty room leaves the client's channel as it was.
        if (!choice.roomID.empty() && mClient)
            mClient->SetChannel(choice.roomID);
        sHosting = false;
        mIsHost = false;
    } else {
        sHosting = false;
        chosen = false;
    }
    if (!chosen) {
        mChatController.reset();
        return false;
    }
    // A sheet that names no server leaves the one the controller had.
    if (!choice.server.GetHost().empty())
        mServerAddress = std::move(choice.server);
    if (mChatController)
        mChatController->OpenDialog(!mIsHost, choice.roomID);
    return true;
}


// Starts packet processing, settles the writer's name, tells the delegate, and connects. The rest
// of the start happens in StatusReported as the client reports back. It throws when the controller
// is not idle, and the reconnection in StatusReported catches that.
bool QSCollabControllerWAMP::StartSession(bool isHost, std::shared_ptr<QSDocument> document,
                                          bool rejoin, std::function<void()> completion) {
    if (mState != kIdle)
        throw std::runtime_error("Session already in progress.");
    // Packet processing runs before the connection is opened, so that packets have someone to take
    // them from the start. The way out for a declined sheet below has to stop it again and restore
    // kIdle, or the next start would throw.
    StartPacketProcessing();
    mState = kStarting;
    mDocumentReady = false;
    mReceivingDocument = false;
    mIsHost = isHost;
    if (GetLocalUserName().empty()) {
        QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
        std::string name;
        bool asked = true;
        // A host without a name is asked for one. A joiner without a name is asked only when the
        // channel is missing too; with a channel set, the start goes on with the empty name.
        if (isHost)
            asked = factory != nullptr && factory->AskStartHost(mServerAddress, name);
        else if (!mClient || mClient->GetChannel().empty()) {
            std::string room;
            asked = factory != nullptr && factory->AskStartClient(mServerAddress, name, room);
            if (asked && mClient)
                mClient->SetChannel(room);
        }
        if (!asked) {
            StopPacketProcessing();
            mState = kIdle;
            return false;
        }
        if (!name.empty())
            SetUser(name, GetLocalUserColor(), GetLocalWriterID());
    }
    if (mDelegate)
        mDelegate->WillStartSession(*this, document,
                                    isHost ? (rejoin ? QSCollabControllerDelegate::kHostAgain
                                                     : QSCollabControllerDelegate::kHost)
                                           : (rejoin ? QSCollabControllerDelegate::kJoinAgain
                                                     : QSCollabControllerDelegate::kJoin));
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance())
        mProgress = dialogs->CreateCancellableProgressDialog("Initiating Collaboration",
                                                             "Connecting to service...", nullptr);
    std::weak_ptr<QSCollabControllerWAMP> weak = weak_from_this();
    // The client and its threads hold the script only weakly: a script ends on the main thread.
    std::weak_ptr<QSDocument> weakDocument = document;
    // The callback may outlive both the controller and the script, so it locks each one for a
    // single report. Once the controller is gone, reports are dropped and completion is not
    // called.
    mClient->Connect(mServerAddress, [weak, isHost, weakDocument, rejoin,
                                      completion](qs::io_service::QSPubSubStatus& status) {
        if (auto controller = weak.lock()) {
            controller->StatusReported(status, isHost, weakDocument.lock(), rejoin, completion);
            // Its owners may have let it go meanwhile.
            EndOnMainThread(std::move(controller));
        }
    });
    // True only if the join was already complete when Connect returned. False does not by itself
    // mean failure: a connection still under way reports its result through StatusReported and
    // completion.
    return mState == kInSession;
}

void QSCollabControllerWAMP::LeaveSession() {
    // The local copy keeps the chat controller alive through its own LeaveSession, even if
    // mChatController is reset during the call. Without a chat controller the session is ended
    // directly.
    if (const std::shared_ptr<QSCollabChatController> chat = mChatController)
        chat->LeaveSession();
    else
        EndSession(false, false);
}

// The dialog is released on the main thread, and the task holds the controller weakly, so a
// pending close does not prolong its life. StatusReported calls this for every status, whether or
// not a dialog is open.
void QSCollabControllerWAMP::CloseProgress() {
    std::weak_ptr<QSCollabControllerWAMP> weak = weak_from_this();
    QSRunOnMainThreadAsync([weak] {
        if (auto controller = weak.lock())
            controller->mProgress.reset();
    });
}

void QSCollabControllerWAMP::Alert(const std::string& message, const std::string& informative) {
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
        const QSDialogType note(std::make_unique<QSDialogTypeImp>(0));
        dialogs->Alert(message, informative, 0, note, nullptr, std::string(), std::string());
    }
}

// On the client's network threads; what touches writers, records and dialogs runs on the main
// thread.
void QSCollabControllerWAMP::StatusReported(qs::io_service::QSPubSubStatus& status, bool isHost,
                                            std::shared_ptr<QSDocument> document, bool rejoin,
                                            const std::function<void()>& completion) {
    using namespace qs::io_service;
    // This decides whether a status stands, is changed or is swallowed. What stands goes to
    // ConnectionHandler on a thread of its own, and a room that comes back from there starts a new
    // session in the same role.
    CloseProgress();
    // A host with no open script has nothing to share. A kJoinedSession that arrives after the
    // script was closed becomes kConnectFailed, so StartHosting is not reached and the writer gets
    // the failure alert. kLeft stays, since the session is over anyway.
    if (isHost && (!document || document->IsClosed()) && status != kLeft &&
        status != kConnectFailed)
        status = kConnectFailed;
    if (status == kJoinedSession) {
        std::weak_ptr<QSCollabControllerWAMP> weak = weak_from_this();
        // The call waits, so mState is kInSession before completion runs and before the delegate
        // hears of the start. The controller is looked up again inside, as it may have ended by
        // the time the main thread gets to the task.
        QSRunOnMainThreadSync([weak, isHost, document, rejoin] {
            auto controller = weak.lock();
            if (!controller)
                return;
            if (isHost)
                controller->StartHosting(document);
            else
                controller->StartJoining(rejoin);
            controller->mState = kInSession;
        });
    } else if (status == kServerLost) {
        const auto client = std::dynamic_pointer_cast<QSCollabClient>(CurrentClient());
        const bool hostSilent = !client || client->IsHostSilent();
        const bool controlSilent = !client || client->IsControlSilent();
        // With both silent the loss stands and the writer is asked about reconnecting. It also
        // stands for a host whose own keep-alives are missing while the holder of control is
        // heard. A client that is not a QSCollabClient counts as silent on both.
        if (!hostSilent || !controlSilent) {
            if (sHosting && !hostSilent) {
                // The server still carries the host's own keep-alives: the holder of control
                // is the one gone.
                if (mMainExists && mMainControl != GetSessionID())
                    Send(QSCollabPacket(kUserLost,
                                        QSCollabPayloadWriter().SessionID(mMainControl).Bytes(),
                                        QSCollabPacket::kToEveryone));
                // The status is a reference, so this value goes back to the client. Returning here
                // skips completion and ConnectionHandler, and the session goes on.
                status = static_cast<QSPubSubStatus>(5);
                return;
            }
            if (!sHosting) {
                if (!hostSilent) {
                    // The host is still heard: keep the connection and probe again.
                    status = static_cast<QSPubSubStatus>(5);
                    return;
                }
                // The host is silent but the holder of control is still heard, so the server is
                // reachable. ConnectionHandler answers this value by ending the session without
                // offering a reconnection.
                status = static_cast<QSPubSubStatus>(15);
            }
        }
    }
    if (completion)
        completion();
    // A copy, because the reference belongs to the client's call, which may be over before the
    // thread below reads it.
    const int reported = status;
    // Taken now: the session's end replaces the client.
    const std::shared_ptr<QSCollabClientBase> client = CurrentClient();
    const std::string failure = client ? client->GetFailure() : std::string();
    std::weak_ptr<QSCollabControllerWAMP> weak = weak_from_this();
    std::weak_ptr<QSDocument> weakDocument = document;
    // ConnectionHandler can wait for the writer's answer to a dialog, which would hold up the
    // client's network thread for as long. The detached thread takes the wait instead and holds
    // the controller and the script only weakly until it runs.
    std::thread([weak, isHost, weakDocument, reported, failure, completion] {
        std::shared_ptr<QSCollabControllerWAMP> controller = weak.lock();
        if (!controller)
            return;
        const auto [room, name] = controller->ConnectionHandler(reported, failure);
        // An empty room means there is nothing to reconnect to: the status needed no question, the
        // writer declined, or no room was known.
        if (!room.empty()) {
            if (controller->mDelegate)
                controller->mDelegate->WillReconnect(*controller);
            QSRunOnMainThreadAsync([weak, isHost, weakDocument, room = room, name = name,
                                    completion] {
                auto again = weak.lock();
                if (!again)
                    return;
                // The role is set first because PrepareJoin asks for a room and a name only when
                // not hosting.
                SetHosting(isHost);
                again->PrepareJoin(room, name);
                try {
                    again->StartSession(isHost, weakDocument.lock(), true, completion);
                } catch (const std::exception&) {
                    // Someone started another session meanwhile: the lost one is abandoned.
                    again->Alert("Session in progress.");
                }
            });
        }
        EndOnMainThread(std::move(controller));
    }).detach();
}

// Registers the script with this session as both host and holder of control, admits the host, and
// then opens the chat. It runs on the main thread, from StatusReported.
void QSCollabControllerWAMP::StartHosting(const std::shared_ptr<QSDocument>& document) {
    mWelcomed = true;
    QSCollabDocumentInfo info;
    info.document = document;
    info.hostSessionID = GetSessionID();
    info.controlSessionID = GetSessionID();
    AddDocumentInfo(kMainDocument, info);
    QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
    const std::string version =
        factory != nullptr ? factory->GetApplicationVersion() : std::string();
    // The host admits itself with a welcome of its own, which never travels.
    QSCollabPacket welcome(kWelcome,
                           QSCollabPayloadWriter()
                               .String(version)
                               .String(GetLocalUserName())
                               .Color(QSColor::kRed)
                               .Writers({QSWriter::GetCurrentWriter()})
                               .Bytes(),
                           QSCollabPacket::kToRecipients);
    // Sender and recipient are both this session, so ProcessPacket handles the welcome along the
    // same path as one from a host elsewhere, and the host needs no separate code to admit itself.
    welcome.SetRecipients({GetSessionID()});
    welcome.SetSender(GetSessionID());
    ProcessPacket(welcome);
    SetHasControl(kMainDocument, GetSessionID());
    if (auto client = std::dynamic_pointer_cast<QSCollabClient>(mClient))
        client->ListenForControlBroadcast();
    if (mChatController) {
        const std::shared_ptr<QSDocument> shared = GetDocument(kMainDocument);
        // The script is looked up again, since it may have been closed while the welcome was
        // processed. In that case the session ends instead of showing a chat for it.
        if (shared && !shared->IsClosed()) {
            mChatController->SetScriptName(shared->GetDisplayName());
            mChatController->ShowDialog();
        } else {
            EndSession(true, true);
        }
    }
}

// Sends the request to join and returns at once. The wait for the host's answer runs on a thread
// of its own, and DidWelcome draws the conclusion on the main thread. The empty document entry
// stands in until the host's script arrives.
void QSCollabControllerWAMP::StartJoining(bool rejoin) {
    AddDocumentInfo(kMainDocument, QSCollabDocumentInfo());
    QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
    const std::string version =
        factory != nullptr ? factory->GetApplicationVersion() : std::string();
    Send(QSCollabPacket(rejoin ? kRejoinRequest : kJoinRequest,
                        QSCollabPayloadWriter().String(version).String(GetLocalUserName()).Bytes(),
                        QSCollabPacket::kToEveryone));
    mWelcomed = false;
    // The wait is shared between the controller and the thread below, so its mutex and condition
    // outlive whichever lets go first.
    auto wait = std::make_shared<QSWelcomeWait>();
    {
        std::lock_guard<std::mutex> lock(mWelcomeMutex);
        mWelcomeWait = wait;
    }
    std::weak_ptr<QSCollabControllerWAMP> weak = weak_from_this();
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance())
        mProgress = dialogs->CreateCancellableProgressDialog(
            "Waiting for approval to join session from Host.", std::string(), [weak] {
                if (auto controller = weak.lock()) {
                    // The state is set before the session ends, so that the end can be told apart
                    // from a refusal or a lost connection.
                    controller->mState = kJoinCancelled;
                    controller->EndSession(false, false);
                }
            });
    std::thread([weak, wait, limit = mTimings.welcomeWait] {
        bool cancelled = false;
        {
            std::unique_lock<std::mutex> lock(wait->mutex);
            // The predicate's value is the result: true as soon as DidWelcome has set the flag,
            // false when the limit passes first. An early wake-up without the flag goes back to
            // waiting.
            cancelled = wait->answered.wait_for(lock, limit, [&] { return wait->cancelled; });
        }
        // Asked without taking the controller, which must not end on this thread.
        if (!weak.expired())
            QSRunOnMainThreadAsync([weak, cancelled] {
                if (auto alive = weak.lock())
                    alive->DidWelcome(cancelled);
            });
    }).detach();
}

// Closes the wait for the host once, whoever comes first: an answer or the timeout. Refusal and
// version mismatch are read from mState, so they must be set before this call; otherwise the
// argument decides between welcome and timeout.
void QSCollabControllerWAMP::DidWelcome(bool answered) {
    std::shared_ptr<QSWelcomeWait> wait;
    {
        std::lock_guard<std::mutex> lock(mWelcomeMutex);
        // Swapping under the lock leaves the member empty, so one caller gets the wait and a later
        // one returns at once. After an answer, the timer thread still posts its own call, and
        // that call ends here.
        wait.swap(mWelcomeWait);
    }
    if (!wait)
        return;
    {
        std::lock_guard<std::mutex> lock(wait->mutex);
        // Setting the flag and notifying lets the timer thread finish now instead of sleeping out
        // its limit.
        wait->cancelled = true;
    }
    wait->answered.notify_all();
    mProgress.reset();
    if (mState == kRefused) {
        mWelcomed = false;
        EndSession(false, false);
        Alert("The Host denied you entry to this session. Please double-check the Session ID "
              "with your session Host.");
    } else if (mState == kIncompatible) {
        mWelcomed = false;
        // Copied before EndSession, which may clear the peer's version along with the rest of the
        // session.
        const std::string peer = mPeerVersion;
        EndSession(false, false);
        QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
        ShowIncompatibleVersion(factory != nullptr ? factory->GetApplicationVersion() : "", peer);
    } else if (answered) {
        mWelcomed = true;
        if (auto client = std::dynamic_pointer_cast<QSCollabClient>(mClient))
            client->ListenForHostBroadcast();
        std::weak_ptr<QSCollabChatController> chat = mChatController;
        QSRunOnMainThreadAsync([chat] {
            if (auto alive = chat.lock())
                alive->ShowDialog();
        });
    } else {
        mWelcomed = false;
        // No answer within the limit is treated like a failed connection: the delegate is told,
        // the writer is alerted and the session is left.
        ConnectionHandler(13);
    }
}

// Carries out what a status means for the writer and the delegate. The pair is the room and the
// name to reconnect with, and it is empty for every status that does not lead to a reconnection.
std::pair<std::string, std::string> QSCollabControllerWAMP::ConnectionHandler(
    int status, const std::string& failure) {
    using namespace qs::io_service;
    std::weak_ptr<QSCollabControllerWAMP> weak = weak_from_this();
    switch (status) {
    case kTransportConnected:
    case kLeft:
        break;
    case kJoinedSession:
        if (mDelegate)
            mDelegate->DidStartSession(*this, true);
        break;
    case kConnectFailed:
    case kJoinFailed:
    case kSubscribeFailed:
    case 13:
        // Nothing is returned from this case, so it need not wait, which also suits DidWelcome's
        // call from the main thread. The task captures copies because this call is over when it
        // runs.
        QSRunOnMainThreadAsync([weak, status, failure] {
            auto controller = weak.lock();
            if (!controller)
                return;
            if (controller->mDelegate)
                controller->mDelegate->DidStartSession(*controller, false);
            if (status == 13)
                controller->Alert(
                    "Could not connect. Please double-check the Session ID and try again.");
            else
                controller->Alert(Entry(210), DescribeConnectionFailure(failure));
            controller->LeaveSession();
        });
        break;
    case kServerLost: {
        if (mDelegate)
            mDelegate->DidLoseConnection(*this);
        std::pair<std::string, std::string> reconnect;
        // Capturing by reference works because the call waits for the task, so reconnect and
        // failure are still there when it writes and reads them.
        QSRunOnMainThreadSync(
            [&] { reconnect = AskToReconnect(DescribeConnectionFailure(failure)); });
        return reconnect;
    }
    case kProtocolError:
    case kSendFailed:
    case kNetworkLoopFailed: {
        // The session counts as cut off before the delegate hears of the loss, so the delegate
        // already sees the new state.
        mState = kCutOff;
        if (mDelegate)
            mDelegate->DidLoseConnection(*this);
        std::pair<std::string, std::string> reconnect;
        QSRunOnMainThreadSync(
            [&] { reconnect = AskToReconnect(DescribeConnectionFailure(failure)); });
        return reconnect;
    }
    case kIdleQuestion: {
        if (mDelegate)
            mDelegate->DidShowIdleWarning(*this);
        bool answered = false;
        std::string version;
        // The factory, like every service, is the main thread's.
        QSRunOnMainThreadSync([&] {
            answered = ShowIdleWarning();
            if (QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance())
                version = factory->GetApplicationVersion();
        });
        if (answered) {
            if (mDelegate)
                mDelegate->DidKeepWorking(*this);
            // Staying is announced to the session with the application's version, and the empty
            // pair returned below leaves the connection as it is.
            HandlePacket(QSCollabPacket(kConnectAck, version, QSCollabPacket::kToSession));
            break;
        }
        // An unanswered warning continues as a lost server, without a failure text, so the
        // reconnection question has no explanation below its message.
        return ConnectionHandler(kServerLost);
    }
    case 15:
        mState = kCutOff;
        QSRunOnMainThreadAsync([weak] {
            if (auto controller = weak.lock())
                controller->EndSession(true, false);
        });
        break;
    default:
        std::cerr << "Unhandled status: " << status << std::endl;
        break;
    }
    return {};
}

// Shows the warning and returns true only if the writer chose to keep working in time. It blocks
// the main thread until the alert closes. With no dialogs it returns false, which leads to the
// lost-server path.
bool QSCollabControllerWAMP::ShowIdleWarning() {
    // The division drops the fraction: a count of 59999 shows 59 seconds, while the timer below
    // still waits for the full limit.
    const int seconds = static_cast<int>(mTimings.idleWarning.count() / 1000);
    const std::time_t closing = std::time(nullptr) + seconds;
    std::tm local{};
    localtime_r(&closing, &local);
    char when[64] = {};
    asctime_r(&local, when);
    std::string closingText = when;
    // asctime_r ends its text with a line break, which would push the closing bracket onto a line
    // of its own.
    if (!closingText.empty() && closingText.back() == '\n')
        closingText.pop_back();
    char message[256];
    std::snprintf(message, sizeof message,
                  "Are you still working?\nIf not your connection will close in %d seconds \n(%s).",
                  seconds, closingText.c_str());
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return false;
    // The warning ends itself when the writer does not answer in time.
    auto done = std::make_shared<QSWelcomeWait>();
    std::thread timer([done, dialogs, limit = mTimings.idleWarning] {
        std::unique_lock<std::mutex> lock(done->mutex);
        // If the flag is not set within the limit, the timer closes the alert from its own thread,
        // which lets Alert return on the main thread.
        if (!done->answered.wait_for(lock, limit, [&] { return done->cancelled; }))
            dialogs->StopModal();
    });
    const QSDialogType note(std::make_unique<QSDialogTypeImp>(0));
    const int answer =
        dialogs->Alert(message, std::string(), 0, note, nullptr, "Keep Working", std::string());
    {
        // The flag changes under the mutex, so the timer cannot miss it between checking and going
        // to sleep. If the timer has not started waiting yet, it finds the flag set and leaves at
        // once.
        std::lock_guard<std::mutex> lock(done->mutex);
        done->cancelled = true;
    }
    done->answered.notify_all();
    // A std::thread destroyed while still joinable ends the program, so the timer is joined on
    // every answer.
    timer.join();
    return answer == 0;
}

// The room and the name are taken before the session's end empties them.
std::pair<std::string, std::string>
QSCollabControllerWAMP::AskToReconnect(const std::string& informative) {
    const std::string room = mClient ? mClient->GetChannel() : std::string();
    const std::string name = GetLocalUserName();
    // When this writer does not hold control, the script is held here until the question is
    // answered, so that leaving the session does not release its last hold before then.
    const std::shared_ptr<QSDocument> kept =
        !HasControl(kMainDocument) ? GetDocument(kMainDocument) : nullptr;
    mState = kCutOff;
    // The lost session is left before the question appears, so a "No" needs no further work and a
    // "Yes" starts from a clean state.
    LeaveSession();
    const bool again = Ask(Entry(207), informative, "Yes", "No") == 0;
    // Without a room there is nowhere to return to, so even a "Yes" gives the empty pair, which
    // StatusReported takes as no reconnection.
    if (!again || room.empty())
        return {};
    return {room, name};
}
