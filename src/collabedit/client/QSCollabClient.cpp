/*
 * Runs a publish-and-subscribe session on its own thread and connects it to the collaboration
 * controller. Connect starts the thread; from then on, joins, events, losses and idle questions
 * arrive through handlers, which pass packets to the controller and statuses to the caller's
 * callback. Outgoing packets are serialized and published according to their destination code. The
 * room name and the keep-alive times are shared between threads, each group under its own mutex.
 * The client has to be owned by a shared_ptr, because the thread and the handlers reach it through
 * weak references.
 */
#include "collabedit/client/QSCollabClient.h"

#include "collabedit/client/QSCollabPacketBytes.h"
#include "core/base/QSException.h"
#include "core/collab/QSCollabController.h"
#include "core/collab/QSCollabFactory.h"
#include "core/events/QSClock.h"

#include <iostream>
#include <stdexcept>
#include <utility>

using qs::io_service::QSPubSub;
using qs::io_service::QSPubSubStatus;

namespace {

constexpr std::size_t kPublicationEnvelopeBytes = 1024;

// The ID is put in network order before its memory is copied, so the eight bytes are the same on
// every host: ID 5 gives seven zero bytes and then 5.
std::vector<char> SessionIDBytes(std::uint64_t id) {
    const std::uint64_t wire = QSCollabFactory::HostToNetwork64(id);
    const char* bytes = reinterpret_cast<const char*>(&wire);
    return std::vector<char>(bytes, bytes + 8);
}

} // namespace

QSCollabClient::QSCollabClient(QSCollabController* controller,
                               qs::io_service::QSPubSubTimings timings)
    : QSCollabClientBase(controller), mTimings(timings) {}

QSCollabClient::~QSCollabClient() {
    if (mPubSub)
        mPubSub->stop();
    // A std::thread destroyed while joinable ends the process. Joining is no option, since the
    // last reference may be dropped on the session thread itself, which would then wait for
    // itself.
    if (mSessionThread && mSessionThread->joinable())
        mSessionThread->detach();
}

void QSCollabClient::SetExtraAuthorities(std::vector<std::string> authorities) {
    mExtraAuthorities = std::move(authorities);
}

// The result true means only that the thread was started. Whether the session was joined or failed
// is told later through the callback, which is therefore stored before the thread exists.
bool QSCollabClient::Connect(const QSNetworkIPAddress& address, StatusCallback callback) {
    mStatusCallback = std::move(callback);
    qs::wamp::QSWAMPServer server;
    server.host = address.GetHost();
    server.port = static_cast<unsigned short>(address.GetPort());
    server.realm = mRealm;
    if (const QSNetworkCertificate* certificate = address.GetCertificate();
        certificate != nullptr && !certificate->pem.empty())
        server.authorities.push_back(certificate->pem);
    for (const std::string& authority : mExtraAuthorities)
        server.authorities.push_back(authority);
    mPubSub = std::make_unique<QSPubSub>(std::move(server), mTimings);
    mPubSub->set_channel(GetChannel());
    // For a client not held by a shared_ptr this is empty, and RunSession returns without
    // connecting.
    std::weak_ptr<QSCollabClientBase> weak = weak_from_this();
    // Counted before the thread starts, so CountRunningSessions includes a session whose thread
    // has not yet begun to run.
    ++sRunningSessions;
    mSessionThread = std::make_unique<std::thread>([this, weak] {
        RunSession(weak);
        // The client may have gone with the run's last reference; only the count is touched.
        --sRunningSessions;
    });
    return true;
}

void QSCollabClient::RunSession(std::weak_ptr<QSCollabClientBase> weak) {
    // This reference keeps the client, and with it mPubSub, alive until the run returns. The
    // handlers hold weak references instead, because strong ones stored in a session that the
    // client owns could keep the client alive forever.
    const std::shared_ptr<QSCollabClientBase> strong = weak.lock();
    if (!strong || !mPubSub)
        return;
    mPubSub->run(
        [weak] {
            if (auto alive = std::static_pointer_cast<QSCollabClient>(weak.lock())) {
                QSPubSubStatus joined = qs::io_service::kJoinedSession;
                alive->Report(joined);
                // Announced even when unchanged: Connect already gave the session this room, so
                // the comparison in TakeChannel would otherwise keep the controller from hearing
                // of it.
                alive->TakeChannel(alive->mPubSub->channel(), true);
            }
        },
        [weak](const qs::wamp::QSWAMPEvent& event) {
            auto alive = std::static_pointer_cast<QSCollabClient>(weak.lock());
            if (!alive || !alive->IsConnected() || event.arguments.empty())
                return false;
            const std::vector<char>& bytes = event.arguments.front();
            QSCollabPacket packet;
            try {
                // Bytes that do not parse cost only this event; the exception is caught here and
                // does not reach the session's run.
                packet = ReadPacket(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
            } catch (const std::exception& error) {
                std::cerr << "Dropped a collaboration event: " << error.what() << std::endl;
                return false;
            }
            // The sender is the publisher named by the event, whatever the packet's own bytes say.
            packet.SetSender(event.publisher);
            // The room is taken over before the packet is queued, so the controller hears of a
            // changed room first.
            alive->TakeChannel(alive->mPubSub->channel(), false);
            QSCollabController* controller = alive->GetController();
            return controller != nullptr && controller->EnqueuePacket(packet);
        },
        [weak] {
            auto alive = std::static_pointer_cast<QSCollabClient>(weak.lock());
            if (!alive)
                return true;
            // Report passes the status by reference, and the callback answers by overwriting it.
            // An answer of 6 returns true here, while 5 returns false.
            QSPubSubStatus status = qs::io_service::kServerLost;
            alive->Report(status);
            return status > 5;
        },
        [weak] {
            // A client that is gone keeps nobody's session open.
            auto alive = std::static_pointer_cast<QSCollabClient>(weak.lock());
            if (!alive)
                return false;
            // The same exchange as for a lost server, but here only an answer of exactly 4 returns
            // true.
            QSPubSubStatus status = qs::io_service::kIdleQuestion;
            alive->Report(status);
            return status == 4;
        });
    // The failed connection stands unless a session ID was obtained; then the session's own status
    // replaces it.
    QSPubSubStatus final = qs::io_service::kConnectFailed;
    if (mPubSub->get_session_id() != 0)
        final = mPubSub->get_status();
    // A run that ended while still counted as connected ended for the status it holds; one that
    // never connected, or lost its session, is the failed connection.
    if (final != qs::io_service::kServerLost && final != qs::io_service::kIdleQuestion)
        Report(final);
}

void QSCollabClient::Report(QSPubSubStatus& status) {
    if (mStatusCallback)
        mStatusCallback(status);
}

bool QSCollabClient::IsConnected() const { return mPubSub && mPubSub->is_connected(); }

std::string QSCollabClient::GetFailure() const {
    return mPubSub ? mPubSub->get_failure() : std::string();
}

std::uint64_t QSCollabClient::GetSessionID() const {
    return mPubSub ? mPubSub->get_session_id() : 0;
}

void QSCollabClient::SetChannel(const std::string& channel) { TakeChannel(channel, false); }

// May be called from the session's handlers as well as by the client's user. A repeated room name
// is dropped unless announced, but an empty name always passes on to the controller while
// connected.
void QSCollabClient::TakeChannel(const std::string& channel, bool announce) {
    {
        std::lock_guard<std::mutex> lock(mChannelMutex);
        if (mChannel == channel && !channel.empty() && !announce)
            return;
        mChannel = channel;
    }
    if (GetController() != nullptr && IsConnected())
        GetController()->HandlePacket(QSCollabPacket(QSCollabPacketType::kRoomName, channel, 0));
}

std::string QSCollabClient::GetChannel() const {
    std::lock_guard<std::mutex> lock(mChannelMutex);
    return mChannel;
}

void QSCollabClient::Send(const QSCollabPacket& packet) {
    // Without a connection the packet is dropped silently; nothing is queued for later.
    if (!IsConnected())
        return;
    const std::vector<std::uint8_t> bytes = WritePacket(packet);
    // The publication around the packet (topic, options) must fit in one frame too.
    if (bytes.size() + kPublicationEnvelopeBytes >= qs::wamp::kMaxMessageLength)
        throw QSException("message too large", 0);
    std::vector<std::vector<char>> arguments{std::vector<char>(bytes.begin(), bytes.end())};
    // Only the low byte selects the route, so 0x103 is treated as 3. Codes 1 to 3 publish to all,
    // to the others or to named recipients, and 4 to 6 address the same audiences as keep-alives.
    switch (packet.GetDestination() & 0xFF) {
    case 1:
        mPubSub->publish(qs::io_service::kPublishAll, std::move(arguments));
        break;
    case 2:
        mPubSub->publish(qs::io_service::kPublishOthers, std::move(arguments));
        break;
    case 3:
        mPubSub->publish(qs::io_service::kPublishRecipients, std::move(arguments),
                         packet.GetRecipients());
        break;
    case 4:
        mPubSub->publish(qs::io_service::kKeepAliveAll, std::move(arguments));
        break;
    case 5:
        mPubSub->publish(qs::io_service::kKeepAliveOthers, std::move(arguments));
        break;
    case 6:
        mPubSub->publish(qs::io_service::kKeepAliveRecipients, std::move(arguments),
                         packet.GetRecipients());
        break;
    default:
        throw std::runtime_error("Unhandled destination.");
    }
}

// Leaves the session first and waits up to five seconds for that, stopping it by force if the time
// runs out. A second call finds no thread and does nothing.
void QSCollabClient::Disconnect() {
    if (!mSessionThread)
        return;
    bool stop = false;
    if (IsConnected()) {
        try {
            std::shared_future<bool> left = mPubSub->leave();
            if (left.wait_for(std::chrono::seconds(5)) != std::future_status::ready)
                stop = true;
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
        }
    }
    // The caller does not wait for the run to end. The detached thread holds its own reference to
    // the client until RunSession returns.
    mSessionThread->detach();
    if (stop)
        mPubSub->stop();
    mSessionThread.reset();
}

std::atomic<int> QSCollabClient::sRunningSessions{0};

// Starts all silence measurements afresh: both broadcasts count as heard now, and a writer is
// watched again only once NoteWriterAlive records it.
void QSCollabClient::ResetBroadcastTimes() {
    std::lock_guard<std::mutex> lock(mKeepAliveMutex);
    mHostBroadcastTime = QSWallClock();
    mControlBroadcastTime = mHostBroadcastTime;
    mLastHeard.clear();
}

void QSCollabClient::ListenForHostBroadcast() {
    ListenForBroadcast([](QSCollabClient& client) {
        if (QSCollabController* controller = client.GetController()) {
            // Both packets go straight to the local controller, not through Send; what follows
            // from them is up to its packet handling.
            controller->HandlePacket(QSCollabPacket(QSCollabPacketType::kImHere,
                                                    QSCollabPacket::kKeepAliveToRecipients));
            controller->HandlePacket(QSCollabPacket(QSCollabPacketType::kBroadcast,
                                                    QSCollabPacket::kKeepAliveToEveryone));
        }
        return !client.IsHostSilent();
    });
}

void QSCollabClient::ListenForControlBroadcast() {
    ListenForBroadcast([](QSCollabClient& client) {
        if (QSCollabController* controller = client.GetController())
            controller->HandlePacket(QSCollabPacket(QSCollabPacketType::kBroadcast,
                                                    QSCollabPacket::kKeepAliveToEveryone));
        client.ReportSilentWriters();
        // The answer depends on the control broadcast alone. Silent writers are reported along the
        // way and do not change it.
        return !client.IsControlSilent();
    });
}

void QSCollabClient::ListenForBroadcast(std::function<bool(QSCollabClient&)> check) {
    // The handlers are installed on the session object that Connect creates, so a call before
    // Connect has no effect.
    if (!mPubSub)
        return;
    std::weak_ptr<QSCollabClientBase> weak = weak_from_this();
    mPubSub->set_ping_handlers(
        [weak] {
            if (auto alive = std::static_pointer_cast<QSCollabClient>(weak.lock()))
                alive->ResetBroadcastTimes();
        },
        [weak, check = std::move(check)] {
            // The check runs right here, so the returned future is already fulfilled. The promise
            // only gives the answer the type the session expects.
            std::promise<bool> answer;
            auto alive = std::static_pointer_cast<QSCollabClient>(weak.lock());
            answer.set_value(alive && check(*alive));
            return answer.get_future().share();
        });
}

void QSCollabClient::NoteHostBroadcast() {
    std::lock_guard<std::mutex> lock(mKeepAliveMutex);
    mHostBroadcastTime = QSWallClock();
}

void QSCollabClient::NoteControlBroadcast() {
    std::lock_guard<std::mutex> lock(mKeepAliveMutex);
    mControlBroadcastTime = QSWallClock();
}

bool QSCollabClient::IsHostSilent() const {
    std::lock_guard<std::mutex> lock(mKeepAliveMutex);
    // Exactly 20 seconds still counts as heard; 20.5 seconds is silent.
    return QSWallClock() - mHostBroadcastTime > kKeepAliveLimitSeconds;
}

bool QSCollabClient::IsControlSilent() const {
    std::lock_guard<std::mutex> lock(mKeepAliveMutex);
    return QSWallClock() - mControlBroadcastTime > kKeepAliveLimitSeconds;
}

void QSCollabClient::NoteWriterAlive(const QSCollabPacket& packet) {
    std::lock_guard<std::mutex> lock(mKeepAliveMutex);
    mLastHeard[packet.GetSender()] = QSWallClock();
}

void QSCollabClient::ReportSilentWriters() {
    std::vector<std::uint64_t> silent;
    {
        std::lock_guard<std::mutex> lock(mKeepAliveMutex);
        const double now = QSWallClock();
        for (auto entry = mLastHeard.begin(); entry != mLastHeard.end();) {
            // Writers enter the table only when heard, so one that never sent a sign of life is
            // not reported. Erasing the entry makes the report happen once, until the writer is
            // heard and falls silent again.
            if (now - entry->second > kKeepAliveLimitSeconds) {
                silent.push_back(entry->first);
                entry = mLastHeard.erase(entry);
            } else {
                ++entry;
            }
        }
    }
    // Sent after the lock is released, so publishing does not hold up threads that record
    // broadcasts or living writers.
    for (std::uint64_t id : silent) {
        const std::vector<char> bytes = SessionIDBytes(id);
        // The string is built from a range, not from a C string, because the ID's bytes may be
        // zero and all eight have to be kept.
        Send(QSCollabPacket(QSCollabPacketType::kUserLost, std::string(bytes.begin(), bytes.end()),
                            QSCollabPacket::kToEveryone));
    }
}
