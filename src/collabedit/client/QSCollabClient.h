// The client over the project's own publish-and-subscribe session, run on a thread of its own,
// with the keep-alive bookkeeping by which writers notice that the host, the holder of control
// or another writer has fallen silent.
#pragma once

#include "collabedit/client/QSCollabClientBase.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QSCollabClient : public QSCollabClientBase {
public:
    // A writer not heard for longer than this is silent.
    static constexpr double kKeepAliveLimitSeconds = 20;

    explicit QSCollabClient(QSCollabController* controller,
                            qs::io_service::QSPubSubTimings timings = {});
    ~QSCollabClient() override;

    void Send(const QSCollabPacket& packet) override;
    bool Connect(const QSNetworkIPAddress& address, StatusCallback callback) override;
    bool IsConnected() const override;
    void Disconnect() override;
    std::string GetFailure() const override;

    // Authorities trusted besides the address's own (a deployment's Data/Collab/ca.pem).
    void SetExtraAuthorities(std::vector<std::string> authorities);
    // The room; a connected client tells the controller (a "roomName" packet, not sent).
    void SetChannel(const std::string& channel) override;
    std::string GetChannel() const override;
    std::uint64_t GetSessionID() const override;

    // Keep-alive listening: the joiner watches the host, the host watches the holder of control.
    void ListenForHostBroadcast();
    void ListenForControlBroadcast();
    void NoteHostBroadcast() override;
    void NoteControlBroadcast() override;
    bool IsHostSilent() const;
    bool IsControlSilent() const;
    void NoteWriterAlive(const QSCollabPacket& packet) override;
    // Sends "userLost" for every writer not heard for longer than the limit, and forgets them.
    void ReportSilentWriters();
    // Session threads still running, their clients' ends included: a disconnected client's
    // thread ends by itself, and the process's end waits for none.
    static int CountRunningSessions() { return sRunningSessions; }

private:
    void RunSession(std::weak_ptr<QSCollabClientBase> weak);
    // Answers the session's liveness pings: a ping resets the broadcast times, an idle check
    // answers what the check says of this client (false once it is gone).
    void ListenForBroadcast(std::function<bool(QSCollabClient&)> check);
    void ResetBroadcastTimes();
    void Report(qs::io_service::QSPubSubStatus& status);
    // Takes the room back from the session; the controller hears of it when it changed, or
    // always when `announce` (on joining: a joiner already holds the room it asked for).
    void TakeChannel(const std::string& channel, bool announce);

    qs::io_service::QSPubSubTimings mTimings;
    std::unique_ptr<qs::io_service::QSPubSub> mPubSub;
    mutable std::mutex mChannelMutex;
    std::string mChannel;
    std::string mRealm = "realm1";
    std::vector<std::string> mExtraAuthorities;
    std::unique_ptr<std::thread> mSessionThread;
    static std::atomic<int> sRunningSessions;
    mutable std::mutex mKeepAliveMutex;
    double mHostBroadcastTime = 0;
    double mControlBroadcastTime = 0;
    std::map<std::uint64_t, double> mLastHeard;
    StatusCallback mStatusCallback;
};
