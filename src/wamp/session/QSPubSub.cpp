/*
 * Runs one session across several threads. The caller of run serves the network context; a setup
 * thread connects, finds the room, subscribes and then becomes the sender that empties the queue;
 * a timer thread keeps the liveness and idle watches, and the idle question gets a thread of its
 * own. Other threads reach the session through the queue, the atomic status and the locked
 * strings. A failure in setup or sending stores its status and stops the network context, which
 * makes run return. run joins the setup thread; the timer and idle threads are left to the
 * destructor.
 */
#include "wamp/session/QSPubSub.h"

#include "wamp/transport/QSWAMPCodes.h"

#include <boost/asio/post.hpp>

#include <iostream>

namespace qs::io_service {

using namespace qs::wamp;
namespace asio = boost::asio;

namespace {

// A failure of the session is always reported, whatever the debugging says.
void ReportFailure(const std::string& why) { std::cerr << "[QSDEBUG]: " << why << std::endl; }

template <typename T> bool Ready(std::future<T>& future, std::chrono::milliseconds limit) {
    return future.wait_for(limit) == std::future_status::ready;
}

} // namespace

QSPubSub::QSPubSub(QSWAMPServer server, QSPubSubTimings timings)
    : mServer(std::move(server)), mTimings(timings), mLeaveFuture(mLeavePromise.get_future()),
      mPingTimer(mTimers), mIdleTimer(mTimers) {
    // The session's own deadline. Setup waits longer by answerWait, 10 s + 2 s with the defaults,
    // so a slow connection normally fails with the session's reason and not with Setup's bare
    // timeout.
    mServer.timeout = mTimings.connect;
}

QSPubSub::~QSPubSub() {
    // A promise can be set only once, and a second set_value would throw; the exchange lets
    // exactly one of the destructor, leave and the sending loop answer. Here it releases whoever
    // still waits on a leave that was not carried out.
    if (!mLeaveAnswered.exchange(true))
        mLeavePromise.set_value(false);
    stop();
    StopTimers();
    // The owner's last reference may go on one of our own threads (a callback's): that thread
    // cannot wait for itself.
    for (std::thread* thread : {&mTimerThread, &mIdleThread, &mSetupThread}) {
        if (!thread->joinable())
            continue;
        if (thread->get_id() == std::this_thread::get_id())
            thread->detach();
        else
            thread->join();
    }
}

std::string QSPubSub::channel() const {
    std::lock_guard<std::mutex> lock(mChannelMutex);
    return mChannel;
}

void QSPubSub::set_channel(const std::string& channel) {
    std::lock_guard<std::mutex> lock(mChannelMutex);
    mChannel = channel;
}

std::string QSPubSub::RoomTopic(const std::string& channel) {
    if (channel.find(kUnitTestTopicMarker) != std::string::npos)
        return channel;
    return kPrivateTopicPrefix + channel;
}

void QSPubSub::set_ping_handlers(Reset reset, Tick tick) {
    std::lock_guard<std::mutex> lock(mPingMutex);
    mReset = std::move(reset);
    mTick = std::move(tick);
}

void QSPubSub::run(JoinedCallback joined, EventCallback event, LivenessQuestion liveness,
                   IdleQuestion idle) {
    mJoined = std::move(joined);
    mEvent = std::move(event);
    mLiveness = std::move(liveness);
    mIdle = std::move(idle);
    try {
        mSession = std::make_shared<QSWAMPSession>(mNetwork);
    } catch (const std::exception&) {
        QSPubSubStatus expected = mState.load();
        if (expected <= 5)
            mState = kConnectFailed;
        return;
    }
    // Runs on the network thread, for a connection that ended without our asking.
    mSession->SetCloseHandler([this](const std::string& why) { ConnectionLost(why); });
    // Without the guard run() would return as soon as no handler was pending, for instance before
    // the setup thread has posted its first one. With it, the loop ends by StopNetwork or by an
    // exception from a handler.
    auto work = asio::make_work_guard(mNetwork);
    mSetupThread = std::thread([this] { Setup(); });
    try {
        mNetwork.run();
    } catch (const QSProtocolError& error) {
        mState = kProtocolError;
        ReportFailure(error.what());
    } catch (const std::exception& error) {
        mState = kNetworkLoopFailed;
        ReportFailure(error.what());
    }
    // After an exception mSending may still be set, and a sending loop asleep on the queue would
    // never let the join below finish.
    StopSending();
    if (mSetupThread.joinable())
        mSetupThread.join();
    StopTimers();
    // What is still pending on the session (a read, a timer) ends with it.
    mSession->Stop();
    // Stop only posts its work, and a stopped context runs nothing, so the context is restarted.
    // poll() runs what is ready and returns, where run() would block because the work guard is
    // still alive.
    mNetwork.restart();
    mNetwork.poll();
}

void QSPubSub::Fail(QSPubSubStatus status, const std::string& why) {
    {
        std::lock_guard<std::mutex> lock(mFailureMutex);
        mFailure = why;
    }
    // Set after the reason, so that a thread which sees this status finds get_failure() already
    // filled.
    mState = status;
    ReportFailure(why);
    StopNetwork();
}

std::string QSPubSub::get_failure() const {
    std::lock_guard<std::mutex> lock(mFailureMutex);
    return mFailure;
}

// The server went away (it stopped, its machine or the network is gone, or it ended the
// session): the run ends at once, so that the owner hears it now rather than after the
// liveness checks have failed.
void QSPubSub::ConnectionLost(const std::string& why) {
    mLost = true;
    if (!mSending || mState == kLeft)
        return;
    Fail(kNetworkLoopFailed, "connection lost: " + why);
}

void QSPubSub::StopNetwork() {
    StopSending();
    mNetwork.stop();
}

void QSPubSub::StopSending() {
    // Cleared under the queue's lock: cleared between the sending loop's look and its wait,
    // the wake-up would be lost and the loop (and the network thread joining it) would hang.
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        mSending = false;
    }
    mQueueCondition.notify_all();
}

// The connection chain and then the sending loop, on a thread of their own.
void QSPubSub::Setup() {
    std::future<void> connected = mSession->Connect(mServer);
    if (!Ready(connected, mTimings.connect + mTimings.answerWait)) {
        Fail(kConnectFailed, "connect: timed out");
        return;
    }
    try {
        connected.get();
    } catch (const QSProtocolError& error) {
        // The transport connected; the router refused the handshake or the join.
        const std::string why = error.what();
        // The kind of failure is read from the start of the text: "rawsocket: ..." becomes
        // kConnectFailed, while "wamp abort: ..." becomes kJoinFailed. The session composes these
        // texts, so a changed prefix there changes the status here.
        Fail(why.rfind("rawsocket", 0) == 0 ? kConnectFailed : kJoinFailed, why);
        return;
    } catch (const std::exception& error) {
        // A name that does not resolve is the owner's to say; it is not the session's failure.
        const std::string why = error.what();
        if (why.rfind("resolve", 0) == 0) {
            {
                std::lock_guard<std::mutex> lock(mFailureMutex);
                mFailure = why;
            }
            mState = kConnectFailed;
            StopNetwork();
        } else {
            Fail(kConnectFailed, why);
        }
        return;
    }
    mState = kTransportConnected;
    mSessionID = mSession->GetSessionID();

    // A channel set beforehand is joined as it is; an empty one asks the router for a new room and
    // takes the first argument of the answer, accepted as text or as bytes.
    if (channel().empty()) {
        std::future<QSWAMPResult> room = mSession->Call(kGetRoomIDProcedure);
        if (!Ready(room, mTimings.connect)) {
            Fail(kSubscribeFailed, "no room ID in time");
            return;
        }
        try {
            const QSWAMPResult result = room.get();
            const msgpack::object& arguments = result.arguments.get();
            if (arguments.type != msgpack::type::ARRAY || arguments.via.array.size == 0)
                throw QSProtocolError("the room ID call gave no room");
            const msgpack::object& id = arguments.via.array.ptr[0];
            if (id.type == msgpack::type::STR)
                set_channel(std::string(id.via.str.ptr, id.via.str.size));
            else if (id.type == msgpack::type::BIN)
                set_channel(std::string(id.via.bin.ptr, id.via.bin.size));
            else
                throw QSProtocolError("the room ID call gave no room");
        } catch (const std::exception& error) {
            // Not left hanging: the owner hears that the session cannot start.
            Fail(kSubscribeFailed, error.what());
            return;
        }
    }

    // Keeps mTimers.run() from returning while neither timer is armed. It has to exist before the
    // thread starts.
    mTimerWork = std::make_unique<
        asio::executor_work_guard<asio::io_context::executor_type>>(mTimers.get_executor());
    mTimerThread = std::thread([this] {
        try {
            mTimers.run();
        } catch (const std::exception&) {
        }
        mPingTimer.cancel();
        mIdleTimer.cancel();
    });
    {
        // The handler runs with the lock held, so it must not call set_ping_handlers: the mutex is
        // not recursive.
        std::lock_guard<std::mutex> lock(mPingMutex);
        if (mReset)
            mReset();
    }
    ArmLiveness();

    // Runs on the network thread. Without an owner's callback each event counts as activity; with
    // one, only those it answers with true restart the idle interval.
    const auto onEvent = [this](const QSWAMPEvent& event) {
        if (!mEvent || mEvent(event))
            ArmIdle();
    };
    mSession->Subscribe(kBroadcastTopic, onEvent);
    std::future<std::uint64_t> subscribed = mSession->Subscribe(RoomTopic(channel()), onEvent);
    if (!Ready(subscribed, mTimings.connect)) {
        Fail(kSubscribeFailed, "the room's subscription was not confirmed in time");
        return;
    }
    try {
        subscribed.get();
        if (!mJoined)
            throw std::runtime_error("nobody to tell that the session joined");
    } catch (const std::exception& error) {
        Fail(kSubscribeFailed, error.what());
        return;
    }
    // Still on the setup thread, before the first item is sent. What the owner publishes from
    // here, or published earlier, waits in the queue until the callback returns.
    mJoined();
    SendingLoop();
}

void QSPubSub::publish(std::int32_t kind, std::vector<std::vector<char>> arguments,
                       std::vector<std::uint64_t> recipients) {
    if (!mSending)
        return;
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        mQueue.push_back(Item{kind, std::move(recipients), std::move(arguments)});
    }
    mQueueCondition.notify_one();
}

void QSPubSub::SendingLoop() {
    const std::string topic = RoomTopic(channel());
    while (mState != kLeft) {
        Item item;
        {
            std::unique_lock<std::mutex> lock(mQueueMutex);
            mQueueCondition.wait(lock, [this] { return !mSending || !mQueue.empty(); });
            // Stopping wins over a full queue: items still waiting are dropped.
            if (!mSending)
                break;
            item = std::move(mQueue.front());
            mQueue.pop_front();
        }
        try {
            switch (item.kind) {
            case kPublishAll:
            case kPublishOthers:
            case kPublishRecipients:
            case kKeepAliveAll:
            case kKeepAliveOthers:
            case kKeepAliveRecipients: {
                const bool excludeMe = item.kind != kPublishAll && item.kind != kKeepAliveAll;
                const bool toRecipients =
                    item.kind == kPublishRecipients || item.kind == kKeepAliveRecipients;
                // Sent without recipients it would reach everyone.
                if (toRecipients && item.recipients.empty())
                    break;
                mSession->Publish(topic, item.arguments, excludeMe,
                                  toRecipients ? item.recipients : std::vector<std::uint64_t>());
                // Kinds 0 to 2 restart the idle interval; the keep-alives 4 to 6 do not, or they
                // would hide an idle writer.
                if (item.kind <= kPublishRecipients)
                    ArmIdle();
                break;
            }
            case kLeaveRequest: {
                std::future<std::string> left = mSession->Leave("wamp.error.close_realm");
                // Clean means that the router's GOODBYE came within answerWait. A connection that
                // closes first makes get() throw, which counts as false.
                const bool clean = Ready(left, mTimings.answerWait) && [&] {
                    try {
                        left.get();
                        return true;
                    } catch (const std::exception&) {
                        return false;
                    }
                }();
                // Set before the promise is answered, so that whoever wakes on it already reads
                // kLeft.
                mState = kLeft;
                if (!mLeaveAnswered.exchange(true))
                    mLeavePromise.set_value(clean);
                StopNetwork();
                break;
            }
            default:
                break;
            }
        } catch (const std::exception& error) {
            mState = kSendFailed;
            ReportFailure(error.what());
            // A session that can no longer send is over: the owner hears it.
            StopNetwork();
            break;
        }
    }
}

std::shared_future<bool> QSPubSub::leave() {
    StopTimers();
    // A live session leaves through the queue, behind everything published earlier: with status 1
    // the request waits its turn as kind 3. With status 8, or once sending has stopped, no GOODBYE
    // is sent and the promise is answered with true here, unless it was answered before.
    if (mState.load() < kConnectFailed && mSending) {
        publish(kLeaveRequest, {});
    } else {
        mState = kLeft;
        if (!mLeaveAnswered.exchange(true))
            mLeavePromise.set_value(true);
        StopNetwork();
    }
    return mLeaveFuture;
}

void QSPubSub::stop() { StopNetwork(); }

// Called from leave, run and the destructor, so it has to bear repetition. The context is never
// restarted, hence the watches end for good.
void QSPubSub::StopTimers() {
    mTimersStopped = true;
    mTimerWork.reset();
    mTimers.stop();
}

void QSPubSub::ArmLiveness() {
    if (mTimersStopped)
        return;
    // A timer may not be used from several threads at once, so arming is posted to the timer
    // thread. Setting a new expiry cancels the wait in progress, whose handler then gets an error
    // and does nothing.
    asio::post(mTimers, [this] {
        mPingTimer.expires_after(mTimings.liveness);
        mPingTimer.async_wait([this](const boost::system::error_code& error) {
            if (!error)
                CheckLiveness();
        });
    });
}

// Asks the other side once, on the timer thread, and waits up to answerWait for the answer. The
// owner's tick, if set, replaces the router's procedure; a timeout, an exception or an answer
// other than true counts as a miss.
bool QSPubSub::Probe() {
    if (mNetwork.stopped())
        return false;
    Tick tick;
    {
        std::lock_guard<std::mutex> lock(mPingMutex);
        tick = mTick;
    }
    try {
        if (tick) {
            std::shared_future<bool> answer = tick();
            return answer.wait_for(mTimings.answerWait) == std::future_status::ready &&
                   answer.get();
        }
        std::future<QSWAMPResult> result = mSession->Call(kStillThereProcedure);
        if (!Ready(result, mTimings.answerWait))
            return false;
        const QSWAMPResult answer = result.get();
        const msgpack::object& arguments = answer.arguments.get();
        return arguments.type == msgpack::type::ARRAY && arguments.via.array.size > 0 &&
               arguments.via.array.ptr[0].type == msgpack::type::BOOLEAN &&
               arguments.via.array.ptr[0].via.boolean;
    } catch (const std::exception&) {
        return false;
    }
}

void QSPubSub::CheckLiveness() {
    if (Probe()) {
        mMissedPings = 0;
        ArmLiveness();
        return;
    }
    // Counts 0 and 1 pass, so the third miss in a row goes on. With the defaults that is about 3 x
    // (10 s + 2 s) = 36 s after the last good answer if each probe times out.
    if (mMissedPings++ < 2) {
        ArmLiveness();
        return;
    }
    mState = kServerLost;
    if (mLiveness && mLiveness()) {
        StopNetwork();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mPingMutex);
        if (mReset)
            mReset();
    }
    // The count is not cleared: should the next probe miss as well, the question is asked again at
    // once, without two more rounds of grace.
    ArmLiveness();
}

void QSPubSub::ArmIdle() {
    if (mTimersStopped)
        return;
    asio::post(mTimers, [this] {
        mIdleTimer.expires_after(mTimings.idle);
        mIdleTimer.async_wait([this](const boost::system::error_code& error) {
            if (!error)
                AskIdle();
        });
    });
}

// The question runs on a thread of its own, so that the liveness check goes on meanwhile.
void QSPubSub::AskIdle() {
    // The previous question has to be over first: assigning to a thread that is still joinable
    // would end the program. If its answer is still awaited, the timer thread waits here.
    if (mIdleThread.joinable())
        mIdleThread.join();
    mIdleThread = std::thread([this] {
        bool keepWatching = false;
        try {
            keepWatching = mIdle && mIdle();
        } catch (const std::exception& error) {
            ReportFailure(error.what());
        }
        if (keepWatching)
            ArmIdle();
    });
}

} // namespace qs::io_service
