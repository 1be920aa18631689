// The collaboration path's hot spots: a script-sized "file" packet through its byte form, and a
// 200-byte "command" from a joiner to the host through the router over loopback TLS.
#include "collabedit/client/QSCollabPacketBytes.h"
#include "support/wamp/QSTestRouter.h"
#include "wamp/session/QSPubSub.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

void BM_FilePacketRoundTrip(benchmark::State& state) {
    const std::string script(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = WritePacket(QSCollabPacket("file", script, 3));
        // Reading the payload's size and handing it to DoNotOptimize keeps the decoding from being
        // dropped as unused work.
        benchmark::DoNotOptimize(ReadPacket(bytes).GetPayload().size());
    }
    // The script's bytes are counted once per iteration, though they are both written and read.
    // The packet's own fields are left out.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// The argument is 2 MiB, 2,097,152 characters.
BENCHMARK(BM_FilePacketRoundTrip)->Arg(2 << 20)->Unit(benchmark::kMillisecond);

// One writer hosts, the other sends; each iteration waits until the host has the packet.
void BM_CommandLatency(benchmark::State& state) {
    // Declared before the two sessions, so the router is destroyed after them.
    QSTestRouter router;
    // One mutex guards the packet count and both joined flags, which the session threads write and
    // this thread reads. The one condition variable announces all of these changes, so every wait
    // checks its own condition again.
    std::mutex mutex;
    std::condition_variable arrived;
    long received = 0;
    qs::io_service::QSPubSub host(router.Server());
    qs::io_service::QSPubSub joiner(router.Server());
    host.set_channel("BENCH");
    joiner.set_channel("BENCH");
    bool hostJoined = false;
    bool joinerJoined = false;
    // Makes the callback for one session, tied to that session's flag. The flag changes under the
    // lock, so a wait that is just starting cannot miss the wake-up.
    const auto joined = [&](bool& flag) {
        return [&] {
            std::lock_guard<std::mutex> lock(mutex);
            flag = true;
            arrived.notify_all();
        };
    };
    // A session's run holds its thread until the session leaves, so each gets a thread of its own
    // and this one is free to publish.
    std::thread hostThread([&] {
        host.run(joined(hostJoined),
                 [&](const qs::wamp::QSWAMPEvent&) {
                     std::lock_guard<std::mutex> lock(mutex);
                     ++received;
                     arrived.notify_all();
                     return true;
                 },
                 [] { return false; }, [] { return false; });
    });
    std::thread joinerThread([&] {
        // The joiner only sends, so it has no event handler.
        joiner.run(joined(joinerJoined), nullptr, [] { return false; }, [] { return false; });
    });
    {
        // Both must be in the channel before anything is published. A command sent before the host
        // joined could be lost, and the loop would then wait for it forever.
        std::unique_lock<std::mutex> lock(mutex);
        arrived.wait(lock, [&] { return hostJoined && joinerJoined; });
    }
    const std::vector<std::uint8_t> bytes =
        WritePacket(QSCollabPacket("command", std::string(200, 'c'), 2));
    // Encoded and converted once, outside the loop, so that the latency covers the trip and not
    // the making of the packet.
    const std::vector<char> argument(bytes.begin(), bytes.end());
    for (auto _ : state) {
        long expected = 0;
        {
            // The goal is fixed before publishing: with 7 received it is 8. Read after publishing,
            // the count might already include this packet, and the wait would be for one that is
            // never sent. The lock is let go before the publish because the host's handler needs
            // it.
            std::lock_guard<std::mutex> lock(mutex);
            expected = received + 1;
        }
        joiner.publish(qs::io_service::kPublishOthers, {argument});
        std::unique_lock<std::mutex> lock(mutex);
        arrived.wait(lock, [&] { return received >= expected; });
    }
    // Leaving comes before joining the threads: the joins would block while the sessions were
    // still running.
    joiner.leave();
    host.leave();
    joinerThread.join();
    hostThread.join();
}
// Wall-clock time is needed because this thread mostly sleeps while the session threads and the
// router work, which its own CPU time would not show.
BENCHMARK(BM_CommandLatency)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A burst of packets from the joiner drained by the host.
void BM_CommandBurst(benchmark::State& state) {
    QSTestRouter router;
    std::mutex mutex;
    std::condition_variable arrived;
    long received = 0;
    bool hostJoined = false;
    bool joinerJoined = false;
    qs::io_service::QSPubSub host(router.Server());
    qs::io_service::QSPubSub joiner(router.Server());
    host.set_channel("BURST");
    joiner.set_channel("BURST");
    // The callbacks refer to locals of this function, so both threads have to be joined before it
    // returns.
    const auto joined = [&](bool& flag) {
        return [&] {
            std::lock_guard<std::mutex> lock(mutex);
            flag = true;
            arrived.notify_all();
        };
    };
    std::thread hostThread([&] {
        host.run(
            joined(hostJoined),
            [&](const qs::wamp::QSWAMPEvent&) {
                std::lock_guard<std::mutex> lock(mutex);
                ++received;
                arrived.notify_all();
                return true;
            },
            [] { return false; }, [] { return false; });
    });
    std::thread joinerThread([&] {
        joiner.run(
            joined(joinerJoined), nullptr, [] { return false; }, [] { return false; });
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        arrived.wait(lock, [&] { return hostJoined && joinerJoined; });
    }
    const std::vector<std::uint8_t> bytes =
        WritePacket(QSCollabPacket("command", std::string(200, 'c'), 2));
    const std::vector<char> argument(bytes.begin(), bytes.end());
    const long burst = state.range(0);
    for (auto _ : state) {
        long expected = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The goal covers the whole burst: with 10,000 already received, a burst of 10,000
            // waits for 20,000.
            expected = received + burst;
        }
        // Nothing is awaited between packets, so they may pile up on the way. The host wakes this
        // thread for each one, and the wait below goes back to sleep until the last has come.
        for (long i = 0; i < burst; ++i)
            joiner.publish(qs::io_service::kPublishOthers, {argument});
        std::unique_lock<std::mutex> lock(mutex);
        arrived.wait(lock, [&] { return received >= expected; });
    }
    // Gives the result as packets per second, not bursts.
    state.SetItemsProcessed(state.iterations() * burst);
    joiner.leave();
    host.leave();
    joinerThread.join();
    hostThread.join();
}
BENCHMARK(BM_CommandBurst)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
