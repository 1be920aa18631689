// The client side of one collaboration session: connects and joins the realm, obtains a room
// when it has none, subscribes to the service's broadcast topic and the room's, hands every
// received event to its owner, publishes the owner's packets from a queue in order, and keeps
// two watches: the liveness of the other side every 10 s, and the writer's idleness after 19 min.
// It says how far it got, and why it stopped, as a status.
#pragma once

#include "wamp/session/QSWAMPSession.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace qs::io_service {

enum QSPubSubStatus : std::int32_t {
    kNotConnected = 0,
    kTransportConnected = 1,
    kLeft = 2,
    kJoinedSession = 3,
    kConnectFailed = 6,
    kJoinFailed = 7,
    kSubscribeFailed = 8,
    kSendFailed = 10,
    kServerLost = 11,
    kIdleQuestion = 12,
    kProtocolError = 14,
    kNetworkLoopFailed = 16,
};

// The watches' durations; tests shorten them.
struct QSPubSubTimings {
    std::chrono::milliseconds liveness{10000};
    std::chrono::milliseconds answerWait{2000};
    std::chrono::milliseconds idle{1140000};
    // Connecting, both handshakes and the join together.
    std::chrono::milliseconds connect{10000};
};

// Publication kinds: 0 to everyone, 1 to the others, 2 to the recipients; 4 to 6 the same
// without counting as activity; 3 asks to leave.
enum QSPublicationKind : std::int32_t {
    kPublishAll = 0,
    kPublishOthers = 1,
    kPublishRecipients = 2,
    kLeaveRequest = 3,
    kKeepAliveAll = 4,
    kKeepAliveOthers = 5,
    kKeepAliveRecipients = 6,
};

class QSPubSub {
public:
    using JoinedCallback = std::function<void()>;
    // Answers whether the event counts as activity.
    using EventCallback = std::function<bool(const qs::wamp::QSWAMPEvent&)>;
    // After the third failed liveness check in a row: true stops the session.
    using LivenessQuestion = std::function<bool()>;
    // After the idle interval: true keeps watching.
    using IdleQuestion = std::function<bool()>;
    // The owner's own liveness probe: ready with whether the other side answered.
    using Tick = std::function<std::shared_future<bool>()>;
    using Reset = std::function<void()>;

    QSPubSub(qs::wamp::QSWAMPServer server, QSPubSubTimings timings = QSPubSubTimings());
    ~QSPubSub();
    QSPubSub(const QSPubSub&) = delete;
    QSPubSub& operator=(const QSPubSub&) = delete;

    // Connects, joins and serves the session on the calling thread; returns when it has ended.
    void run(JoinedCallback joined, EventCallback event, LivenessQuestion liveness,
             IdleQuestion idle);
    // Any thread. Dropped once sending has stopped.
    void publish(std::int32_t kind, std::vector<std::vector<char>> arguments,
                 std::vector<std::uint64_t> recipients = {});
    // Any thread; ready with whether the session left cleanly.
    std::shared_future<bool> leave();
    // Any thread: stops sending and ends the network loop.
    void stop();
    void set_ping_handlers(Reset reset, Tick tick);

    QSPubSubStatus get_status() const { return mState.load(); }
    std::uint64_t get_session_id() const { return mSessionID.load(); }
    // Once joined: false from the moment the connection to the server is gone.
    bool is_connected() const { return mSessionID.load() != 0 && !mLost; }
    // Why the session failed, as the failure report said it; "" while it has not.
    std::string get_failure() const;
    std::string channel() const;
    void set_channel(const std::string& channel);
    // The topic of the room: the channel itself for a unit-test channel.
    static std::string RoomTopic(const std::string& channel);

private:
    struct Item {
        std::int32_t kind = -1;
        std::vector<std::uint64_t> recipients;
        std::vector<std::vector<char>> arguments;
    };
    void Setup();
    void SendingLoop();
    void Fail(QSPubSubStatus status, const std::string& why);
    void ConnectionLost(const std::string& why);
    void StopNetwork();
    void StopSending();
    void ArmLiveness();
    void CheckLiveness();
    bool Probe();
    void ArmIdle();
    void AskIdle();
    void StopTimers();

    qs::wamp::QSWAMPServer mServer;
    QSPubSubTimings mTimings;
    boost::asio::io_context mNetwork;
    std::shared_ptr<qs::wamp::QSWAMPSession> mSession;
    std::atomic<QSPubSubStatus> mState{kNotConnected};
    std::atomic<std::uint64_t> mSessionID{0};
    std::atomic<bool> mLost{false};
    mutable std::mutex mFailureMutex;
    std::string mFailure;
    mutable std::mutex mChannelMutex;
    std::string mChannel;

    JoinedCallback mJoined;
    EventCallback mEvent;
    LivenessQuestion mLiveness;
    IdleQuestion mIdle;
    std::mutex mPingMutex;
    Reset mReset;
    Tick mTick;

    std::deque<Item> mQueue;
    std::mutex mQueueMutex;
    std::condition_variable mQueueCondition;
    std::atomic<bool> mSending{true};
    std::thread mSetupThread;

    std::promise<bool> mLeavePromise;
    std::shared_future<bool> mLeaveFuture;
    std::once_flag mLeaveOnce;
    std::atomic<bool> mLeaveAnswered{false};

    boost::asio::io_context mTimers;
    std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>>
        mTimerWork;
    boost::asio::steady_timer mPingTimer;
    boost::asio::steady_timer mIdleTimer;
    std::thread mTimerThread;
    std::thread mIdleThread;
    int mMissedPings = 0;
    std::atomic<bool> mTimersStopped{false};
};

} // namespace qs::io_service
