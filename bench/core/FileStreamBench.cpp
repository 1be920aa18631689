// Writes one million mixed values to a file through the buffered file stream and reads
// them back: the path of every document save and open.
#include "core/bytestreams/QSFileStream.h"
#include "core/files/QSFile.h"

#include "MixedValues.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
void FileStreamRoundTrip(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "qs-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const QSFile file(QSFileSpec(std::filesystem::path(folder) / "bench.qsr"));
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
    state.SetBytesProcessed(bytes);
    std::filesystem::remove_all(folder);
}
BENCHMARK(FileStreamRoundTrip)->Unit(benchmark::kMillisecond);
} // namespace
