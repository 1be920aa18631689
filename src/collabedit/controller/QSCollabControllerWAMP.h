// The one controller of a process's collaboration session: its writers and their colours,
// control of the script, the document records, the send path by packet type, the queue that
// takes received packets to the main thread in order (paused during a drag), the routing of
// received packets through the three handler tables, and the end of a session.
#pragma once

#include "collabedit/client/QSCollabClientBase.h"
#include "collabedit/controller/QSCollabControllerDelegate.h"
#include "core/collab/QSCollabController.h"
#include "core/documents/QSDocumentDelegate.h"
#include "core/documents/QSWriter.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

class QSCollabChatController;
class QSCollabChatDialog;
class QSFileSpec;
class QSProgressDialog;

class QSCollabControllerWAMP : public QSCollabController,
                               public QSDocumentDelegate,
                               public std::enable_shared_from_this<QSCollabControllerWAMP> {
public:
    // Session states.
    static constexpr int kStarting = 0;
    static constexpr int kInSession = 1;
    static constexpr int kEnding = 2;
    static constexpr int kIdle = 3;
    static constexpr int kJoinCancelled = 4;
    static constexpr int kCutOff = -1;
    static constexpr int kRefused = -2;
    static constexpr int kIncompatible = -3;
    static constexpr std::uint32_t kMainDocument = 0;

    // The waits of a session start; tests shorten them.
    struct Timings {
        std::chrono::milliseconds welcomeWait{60000};
        // How long the idle warning waits for the writer.
        std::chrono::milliseconds idleWarning{60000};
    };

    using ClientMaker =
        std::function<std::shared_ptr<QSCollabClientBase>(QSCollabControllerWAMP&)>;

    // The maker gives the controller a fresh client now and at the end of every session.
    explicit QSCollabControllerWAMP(ClientMaker makeClient);
    ~QSCollabControllerWAMP() override;

    // What lower areas ask (QSCollabController).
    std::uint64_t GetSessionID() const override;
    std::string GetLocalUserName() const override;
    QSColor GetLocalUserColor() const override;
    std::map<std::uint64_t, QSSessionUser> GetUsersBySessionID() const override;
    // "" names the main script.
    std::shared_ptr<QSCollabDocumentInfo> FindDocumentInfo(const std::string& name) const override;
    bool IsDocumentReady() const override { return mDocumentReady; }
    bool IsReceivingDocument() const override { return mReceivingDocument; }
    bool IsHosting() const override { return sHosting; }
    bool IsSessionConnected() const override { return mClient && mClient->IsConnected(); }
    bool IsInSession() const override { return static_cast<unsigned>(mState.load()) < 3; }
    bool IsSessionDocument(const QSDocument* document) const override;
    bool HasControl() const override { return HasControl(kMainDocument); }
    // The send path of every outgoing packet.
    void HandlePacket(const QSCollabPacket& packet) override;
    bool EnqueuePacket(const QSCollabPacket& packet) override;

    // The process-wide hosting flag.
    static void SetHosting(bool hosting) { sHosting = hosting; }

    int GetState() const { return mState; }
    void SetState(int state) { mState = state; }
    void SetWelcomed(bool welcomed) { mWelcomed = welcomed; }
    bool IsWelcomed() const { return mWelcomed; }
    QSCollabClientBase* GetClient() const { return mClient.get(); }
    QSCollabControllerDelegate* GetDelegate() const { return mDelegate.get(); }
    void SetDelegate(std::unique_ptr<QSCollabControllerDelegate> delegate);
    // The session's chat; made by ResetSession, released when a session ends or is not started.
    const std::shared_ptr<QSCollabChatController>& GetChatController() const {
        return mChatController;
    }

    // Writers.
    void SetUser(const std::string& name, const QSColor& color, const std::string& writerID);
    void AddUser(std::uint64_t sessionID, const std::string& name, const QSColor& color,
                 const std::string& writerID);
    std::string MakeUniqueUserName(const std::string& name) const;
    static QSColor NextUserColor();
    std::string GetLocalWriterID() const;
    std::string GetUserNameForWriter(const std::string& writerID) const;
    QSColor GetUserColorForWriter(const std::string& writerID) const;
    void SetUserSelection(std::uint32_t documentID, std::uint64_t sessionID,
                          const QSUserSelection& selection);
    QSUserSelection GetUserSelection(std::uint32_t documentID, std::uint64_t sessionID) const;
    const std::vector<QSWriter>& GetWriters() const { return mWriters; }
    // Keeps only the writers of the session's users, in the users' order.
    void PruneWriters();
    void SetEditingUser(const std::string& name);

    // Documents and control.
    void AddDocumentInfo(std::uint32_t documentID, const QSCollabDocumentInfo& info);
    bool RemoveDocumentInfo(std::uint32_t documentID);
    std::shared_ptr<QSCollabDocumentInfo> FindDocumentInfo(std::uint32_t documentID) const;
    std::shared_ptr<QSDocument> GetDocument(std::uint32_t documentID) const;
    bool IsDocumentOwner(std::uint32_t documentID) const;
    bool HasControl(std::uint32_t documentID) const;
    bool IsControlHolder(std::uint32_t documentID, std::uint64_t sessionID) const;
    void SetHasControl(std::uint32_t documentID, std::uint64_t sessionID);
    bool IsCompatible(const std::string& version);
    bool MayRequestControl() const { return mMayRequestControl; }
    // Whether the application lets the document be shared; false without a delegate.
    bool CanCollaborateOn(const QSDocument& document);
    // The session's title, which the chat window shows too.
    void SetSessionTitle(const std::string& title);
    const std::string& GetSessionTitle() const { return mSessionTitle; }

    // Session start: the server, then hosting a script or joining the client's channel.
    void SetServerAddress(QSNetworkIPAddress address) { mServerAddress = std::move(address); }
    const QSNetworkIPAddress& GetServerAddress() const { return mServerAddress; }
    void SetTimings(Timings timings) { mTimings = timings; }
    // Runs the session question: true when the writer chose to host (onHostFile is given the
    // script) or to join (the room is the client's channel).
    bool ChooseSession(const std::function<void(const QSFileSpec&)>& onHostFile);
    // Sets the room and the writer's name of a join; asks for what is missing unless hosting.
    bool PrepareJoin(const std::string& roomID, const std::string& name);
    // Throws std::runtime_error "Session already in progress." unless idle. True when the
    // session is already running on return (normally it is started by the client's report).
    bool StartSession(bool isHost, std::shared_ptr<QSDocument> document, bool rejoin,
                      std::function<void()> completion);
    // The joiner's answer: admitted, refused, or none in time. Only the first call counts.
    void DidWelcome(bool answered);
    // What follows a reported connection status, on a status-handling thread; `failure` is
    // the connection's own account of why it failed or was lost. Answers the room and name to
    // reconnect with (both empty: no reconnection).
    std::pair<std::string, std::string> ConnectionHandler(int status,
                                                          const std::string& failure = {});

    void EndSession(bool hostEnded, bool connectionLost);
    void ResetSession();
    bool MayQuit();

    // The packet queue and its thread.
    void StartPacketProcessing();
    void PausePacketProcessing();
    void ResumePacketProcessing();
    void StopPacketProcessing();
    // Routes one received packet through the handler tables; on the main thread (the
    // keep-alives on the network thread). A handler that throws is reported and the packet
    // dropped.
    bool ProcessPacket(const QSCollabPacket& packet);

    // QSDocumentDelegate.
    void DocumentTitleChanged(QSDocument* document, const std::string& title) override;
    bool CanCloseDocument() override;
    void SetMarksEdited(QSDocument*, bool marks) override { mMarksEdited = marks; }
    bool MarksEdited() override { return mMarksEdited; }
    bool CanEditDocument() override { return HasControl(kMainDocument); }

private:
    using GeneralHandler = bool (QSCollabControllerWAMP::*)(const QSCollabPacket&);
    using SessionHandler = bool (QSCollabControllerWAMP::*)(const QSCollabPacket&, std::uint32_t);

    void Send(const QSCollabPacket& packet);
    void SendDocument(const QSCollabPacket& request);
    bool ShouldHandleImmediately(const QSCollabPacket& packet);
    struct PacketQueue;
    static void RunPacketThread(std::shared_ptr<PacketQueue> queue, std::uint64_t generation,
                                std::weak_ptr<QSCollabControllerWAMP> weak);
    // The main thread's side of the packet thread: the held-back packets, then this one.
    // Answers whether the session goes on.
    bool ProcessQueuedPacket(const QSCollabPacket& packet);
    void SetPacketState(int state);
    void UpdateMainCopies();
    std::shared_ptr<QSSessionUser> FindUser(std::uint64_t sessionID) const;
    std::shared_ptr<QSSessionUser> LocalUser() const;
    void ShowIncompatibleVersion(const std::string& own, const std::string& peer);
    void StatusReported(qs::io_service::QSPubSubStatus& status, bool isHost,
                        std::shared_ptr<QSDocument> document, bool rejoin,
                        const std::function<void()>& completion);
    void StartHosting(const std::shared_ptr<QSDocument>& document);
    void StartJoining(bool rejoin);
    void WaitForWelcome(std::shared_ptr<struct QSWelcomeWait> wait);
    std::pair<std::string, std::string> AskToReconnect(const std::string& informative);
    bool ShowIdleWarning();
    void Alert(const std::string& message, const std::string& informative = std::string());
    // The held-back packets applied now; at the end of a session cut off from the others
    // (`queued`), the received edits among them and those still waiting in the queue, which
    // must not be lost with the session.
    void ApplyReceivedPackets(bool queued);
    void CloseProgress();
    // Leaves through the chat, which tells the others; ends the session without one.
    void LeaveSession();

    bool HandleIgnored(const QSCollabPacket&) { return true; }
    bool HandleChat(const QSCollabPacket& packet);
    bool HandleBroadcastMessage(const QSCollabPacket& packet);
    bool HandleStatus(const QSCollabPacket& packet);
    // The chat's window; null without a chat or a window.
    QSCollabChatDialog* ChatDialog() const;
    void RefreshChatUsers();
    // A status line of the writer's name and what happened, handed to this side's routing.
    void ShowStatusLine(const std::string& name, const std::string& kind);
    void TellWriterManager(const QSWriter& writer, std::ptrdiff_t position);
    void SendOwnDetails(std::uint64_t recipient);
    bool HandleHostBroadcast(const QSCollabPacket&);
    bool HandleControlBroadcast(const QSCollabPacket&);
    bool HandleWriterAlive(const QSCollabPacket& packet);
    bool HandleDenied(const QSCollabPacket&);
    bool HandleConnectAck(const QSCollabPacket& packet);
    bool HandleJoinRequest(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleWelcome(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleUserAdd(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleUserUpdate(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleUserLost(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleDisconnect(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleCancelJoin(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleFile(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleDocumentTitle(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleControlRequest(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleControlRelease(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleControlChange(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleCommand(const QSCollabPacket& packet, std::uint32_t documentID);
    bool HandleSessionStart(const QSCollabPacket& packet, std::uint32_t documentID);

    // The client, as the network and keep-alive threads take it: the session's end replaces
    // the main thread's one.
    std::shared_ptr<QSCollabClientBase> CurrentClient() const;

    ClientMaker mMakeClient;
    // Replaced on the main thread only, under the mutex.
    std::shared_ptr<QSCollabClientBase> mClient;
    mutable std::mutex mClientMutex;
    std::shared_ptr<QSCollabChatController> mChatController;
    std::atomic<int> mState{kIdle};
    std::string mPeerVersion;
    std::string mSessionTitle;
    bool mDocumentReady = false;
    bool mReceivingDocument = false;
    std::unique_ptr<QSCollabControllerDelegate> mDelegate;
    std::unordered_map<std::string, GeneralHandler> mGeneralHandlers;
    std::unordered_map<std::string, SessionHandler> mSessionHandlers;
    std::unordered_map<std::string, SessionHandler> mDocumentHandlers;
    std::map<std::uint64_t, std::shared_ptr<QSSessionUser>> mUsersBySessionID;
    std::vector<QSWriter> mWriters;
    std::map<std::uint32_t, std::shared_ptr<QSCollabDocumentInfo>> mDocumentInfos;
    // Copies of the main record's owner and holder for the keep-alive ticks' threads.
    std::atomic<std::uint64_t> mMainOwner{0};
    std::atomic<std::uint64_t> mMainControl{0};
    std::atomic<bool> mMainExists{false};

    // The received packets waiting for the main thread. The packet thread shares the queue,
    // never the controller, so that the controller always ends on the main thread, where its
    // delegate and chat window live. Each stop starts a new generation: a thread of an earlier
    // one leaves, even when the next session has already set the queue running again.
    struct PacketQueue {
        std::deque<QSCollabPacket> packets;
        std::mutex mutex;
        std::condition_variable condition;
        std::uint64_t generation = 0;
        std::atomic<int> state{0}; // 0 stopped, 1 running, 2 paused
        std::atomic<bool> threadStarted{false};
    };
    const std::shared_ptr<PacketQueue> mPackets = std::make_shared<PacketQueue>();
    std::deque<QSCollabPacket> mHeldBack;

    std::atomic<bool> mWelcomed{false};
    std::atomic<bool> mMayRequestControl{false};
    bool mMarksEdited = true;
    bool mIsHost = false;

    QSNetworkIPAddress mServerAddress{"localhost", 8090};
    Timings mTimings;
    std::mutex mWelcomeMutex;
    std::shared_ptr<struct QSWelcomeWait> mWelcomeWait;
    std::shared_ptr<QSProgressDialog> mProgress;

    static std::atomic<bool> sHosting;
};
