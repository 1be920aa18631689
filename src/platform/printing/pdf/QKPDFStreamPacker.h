// Packs PDF streams in the zlib format on a thread of its own, in the order they are given, so
// that a page is packed while the next one is drawn. A stream packs to the same bytes as on the
// caller's thread: one compressor of one level packs the same data the same way.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct libdeflate_compressor;

// A compressor of one level with the buffer it packs into.
class QKDeflater {
public:
    explicit QKDeflater(int level);
    ~QKDeflater();
    QKDeflater(const QKDeflater&) = delete;
    QKDeflater& operator=(const QKDeflater&) = delete;

    // The data packed, in a buffer that the next call overwrites. Raises a QSException when
    // the compressor fails.
    std::string_view Deflate(std::string_view data);

private:
    libdeflate_compressor* mCompressor;
    std::vector<char> mPacked;
};

class QKPDFStreamPacker {
public:
    // The thread starts with the first stream; a thread that cannot start leaves the packing to
    // the caller's.
    explicit QKPDFStreamPacker(int level);
    // Streams not yet packed are dropped.
    ~QKPDFStreamPacker();
    QKPDFStreamPacker(const QKPDFStreamPacker&) = delete;
    QKPDFStreamPacker& operator=(const QKPDFStreamPacker&) = delete;

    // The packed data, or the failure to pack it, when it is ready.
    [[nodiscard]] std::future<std::string> Pack(std::string data);

private:
    struct Job {
        std::string mData;
        std::promise<std::string> mPacked;
    };

    void Work();
    static void Run(QKDeflater& deflater, Job& job);

    int mLevel;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Job> mJobs;
    bool mStopping = false;
    std::thread mThread;
    bool mThreadFailed = false;
    // The caller's own, once no thread could start.
    std::unique_ptr<QKDeflater> mCallerDeflater;
};
