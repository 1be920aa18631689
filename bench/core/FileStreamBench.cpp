// The buffered file stream, the path of every document save and open: one million mixed values
// written and read back, and 32 MB written then read in 4 KB and in 16-byte pieces beside plain
// write and read calls moving the same bytes.
#include "core/bytestreams/QSFileStream.h"
#include "core/files/QSFile.h"

#include "support/core/BenchFolder.h"
#include "support/core/MixedValues.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kTotalBytes = 32 * 1024 * 1024;

void ReportRate(benchmark::State& state, int64_t bytes) {
    state.SetBytesProcessed(bytes);
    // Shown as megabytes (10^6 bytes) per second of wall-clock time.
    state.counters["MB"] =
        benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsRate);
}

void FileStreamRoundTrip(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("bench.qsr")));
    int64_t bytes = 0;
    for (auto _ : state) {
        {
            QSFileStream stream(file, QSFileStream::kWriteMode);
            QSOStream out(&stream);
            WriteMixedValues(out);
            stream.Commit();
        }
        QSFileStream stream(file, QSFileStream::kReadMode);
        QSIStream in(&stream);
        ReadMixedValues(in);
        bytes += 2 * int64_t{stream.Size()};
    }
    ReportRate(state, bytes);
}
BENCHMARK(FileStreamRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

// 32 MB through the file stream in pieces of the argument's size, written then read back.
void FileStreamPieces(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const int piece = static_cast<int>(state.range(0));
    std::vector<char> bytes(static_cast<size_t>(piece), 'q');
    const QSFile file(QSFileSpec(folder.File("pieces.bin")));
    int64_t moved = 0;
    for (auto _ : state) {
        {
            QSFileStream stream(file, QSFileStream::kWriteMode);
            for (int done = 0; done < kTotalBytes; done += piece)
                stream.Write(bytes.data(), piece);
            stream.Commit();
        }
        QSFileStream stream(file, QSFileStream::kReadMode);
        while (stream.Read(bytes.data(), piece) == piece)
            benchmark::DoNotOptimize(bytes.data());
        moved += 2 * int64_t{kTotalBytes};
    }
    ReportRate(state, moved);
}
BENCHMARK(FileStreamPieces)->Arg(4096)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes through one write or read call per piece, with a sync at the end of the
// write as the stream's commit makes, for comparison.
void PlainCallPieces(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const size_t piece = static_cast<size_t>(state.range(0));
    std::vector<char> bytes(piece, 'q');
    const std::string path = folder.File("plain.bin").string();
    int64_t moved = 0;
    for (auto _ : state) {
        const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        for (size_t done = 0; done < kTotalBytes; done += piece)
            if (::write(out, bytes.data(), piece) != static_cast<ssize_t>(piece))
                state.SkipWithError("write failed");
        ::fsync(out);
        ::close(out);
        const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        while (::read(in, bytes.data(), piece) == static_cast<ssize_t>(piece))
            benchmark::DoNotOptimize(bytes.data());
        ::close(in);
        moved += 2 * int64_t{kTotalBytes};
    }
    ReportRate(state, moved);
}
BENCHMARK(PlainCallPieces)->Arg(4096)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
