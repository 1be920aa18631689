// Writes one million mixed values to a file through the buffered file stream and reads
// them back: the path of every document save and open.
#include "core/files/QSFile.h"
#include "core/streams/QSFileStream.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// Times a round trip through one temporary file, with the writing and the reading both inside each
// timed iteration. The read loop repeats the write loop's i % 3 choice, so a value is read by the
// call matching the one that wrote it; change one switch and the other must follow. Of the million
// values, 333,334 are integers, 333,333 doubles and 333,333 strings.
constexpr int kValues = 1000000;

void FileStreamRoundTrip(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "qs-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the string's own buffer, so folder holds the real name
    // afterwards.
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const QSFile file(QSFileSpec(std::filesystem::path(folder) / "bench.qsr"));
    int64_t bytes = 0;
    for (auto _ : state) {
        {
            // The inner braces end the writer's life before the reader opens the same path.
            QSFileStream stream(file, QSFileStream::kWriteMode);
            QSOStream out(&stream);
            for (int i = 0; i < kValues; ++i) {
                switch (i % 3) {
                case 0:
                    out.WriteInt32(i);
                    break;
                case 1:
                    out.WriteDouble(i * 0.5);
                    break;
                default:
                    out.WriteString("INT. KITCHEN - NIGHT");
                    break;
                }
            }
            stream.Flush();
        }
        QSFileStream stream(file, QSFileStream::kReadMode);
        QSIStream in(&stream);
        int32_t n = 0;
        double d = 0;
        std::string s;
        for (int i = 0; i < kValues; ++i) {
            switch (i % 3) {
            case 0:
                in.ReadInt32(n);
                break;
            case 1:
                in.ReadDouble(d);
                break;
            default:
                in.ReadString(s);
                break;
            }
        }
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(s);
        // Counted twice because the file's bytes are written once and read once per iteration.
        bytes += 2 * int64_t{stream.Size()};
    }
    state.SetBytesProcessed(bytes);
    std::filesystem::remove_all(folder);
}
BENCHMARK(FileStreamRoundTrip)->Unit(benchmark::kMillisecond);
} // namespace
