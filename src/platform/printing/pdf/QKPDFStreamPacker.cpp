/*
 * Compresses streams with libdeflate on a worker thread that the first stream starts, and returns
 * each result or failure through a future. The queue and the stop flag are shared under the mutex,
 * and the condition variable wakes the worker. If the thread cannot start, each stream is packed
 * during the call itself and its future is ready on return. The thread and its failure flag are
 * used without the lock, so streams must be given from one thread at a time.
 */
#include "platform/printing/pdf/QKPDFStreamPacker.h"

#include "core/base/QSException.h"

#include <libdeflate.h>

#include <system_error>
#include <utility>

QKDeflater::QKDeflater(int level) : mCompressor(libdeflate_alloc_compressor(level)) {
    if (mCompressor == nullptr)
        throw QSException("There is no memory to compress the PDF's streams", 0);
}

QKDeflater::~QKDeflater() {
    libdeflate_free_compressor(mCompressor);
}

std::string_view QKDeflater::Deflate(std::string_view data) {
    const size_t bound = libdeflate_zlib_compress_bound(mCompressor, data.size());
    // The buffer grows to the largest bound seen and is kept, so the view returned must be copied
    // before the next call.
    if (mPacked.size() < bound)
        mPacked.resize(bound);
    const size_t length = libdeflate_zlib_compress(mCompressor, data.data(), data.size(),
                                                   mPacked.data(), mPacked.size());
    // Within the bound the data always fits: none is a fault of the compressor.
    if (length == 0)
        throw QSException("A PDF stream could not be compressed", 0);
    return std::string_view(mPacked.data(), length);
}

QKPDFStreamPacker::QKPDFStreamPacker(int level) : mLevel(level) {}

QKPDFStreamPacker::~QKPDFStreamPacker() {
    {
        // Setting the flag under the lock keeps the worker from missing it between testing its
        // condition and going to sleep.
        const std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mWake.notify_one();
    if (mThread.joinable())
        mThread.join();
}

std::future<std::string> QKPDFStreamPacker::Pack(std::string data) {
    Job job{std::move(data), {}};
    // The future is taken first, because the job with its promise is moved into the queue below.
    std::future<std::string> packed = job.mPacked.get_future();
    if (!mThread.joinable() && !mThreadFailed) {
        try {
            mThread = std::thread([this] { Work(); });
        } catch (const std::system_error&) {
            mThreadFailed = true;
        }
    }
    if (mThreadFailed) {
        if (!mCallerDeflater)
            mCallerDeflater = std::make_unique<QKDeflater>(mLevel);
        Run(*mCallerDeflater, job);
        return packed;
    }
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        mJobs.push_back(std::move(job));
    }
    mWake.notify_one();
    return packed;
}

void QKPDFStreamPacker::Run(QKDeflater& deflater, Job& job) {
    try {
        job.mPacked.set_value(std::string(deflater.Deflate(job.mData)));
    } catch (...) {
        job.mPacked.set_exception(std::current_exception());
    }
}

void QKPDFStreamPacker::Work() {
    // An exception that leaves a thread's function ends the program, so a failure here is kept and
    // given to each job instead.
    std::unique_ptr<QKDeflater> deflater;
    std::exception_ptr noCompressor;
    try {
        deflater = std::make_unique<QKDeflater>(mLevel);
    } catch (...) {
        noCompressor = std::current_exception();
    }
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
            // Stopping comes before the queue: a job already taken is finished, but those waiting
            // are destroyed with their promises, and their futures report a broken promise.
            if (mStopping)
                return;
            job = std::move(mJobs.front());
            mJobs.pop_front();
        }
        // The lock is released by now, so more streams can be queued while this one is packed.
        if (deflater)
            Run(*deflater, job);
        else
            job.mPacked.set_exception(noCompressor);
    }
}
