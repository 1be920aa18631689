// Writes and reads back one million mixed values (ints, doubles, strings) through the
// data streams in memory, beside a plain memcpy loop that moves the same bytes.
#include "core/bytestreams/QSMemObject.h"

#include "support/core/MixedValues.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Times the writing and reading back of mixed values, once through the data streams over a memory
// object and once by hand with a vector. Both start each pass with a new, empty buffer, so its
// growth is part of the time. Both count the buffer's length twice, because every byte goes in and
// comes out again.
void StreamRoundTrip(benchmark::State& state) {
    int64_t bytes = 0;
    for (auto _ : state) {
        QSMemObject memory(0, 256);
        {
            // The inner block destroys the output stream before the input stream starts on the
            // same memory.
            QSOStream out(&memory);
            WriteMixedValues(out);
        }
        QSIStream in(&memory);
        ReadMixedValues(in);
        bytes += 2 * int64_t{memory.GetLength()};
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(StreamRoundTrip)->Unit(benchmark::kMillisecond);

// The same bytes, each value moved with memcpy into a growing buffer and back out.
void MemcpyRoundTrip(benchmark::State& state) {
    int64_t bytes = 0;
    for (auto _ : state) {
        std::vector<char> buffer;
        auto append = [&buffer](const void* source, size_t count) {
            const size_t at = buffer.size();
            // Growing by resize zero-fills the new bytes before memcpy overwrites them, and that
            // is timed too.
            buffer.resize(at + count);
            std::memcpy(buffer.data() + at, source, count);
        };
        for (int i = 0; i < kMixedValueCount; ++i) {
            // Nothing in the buffer marks a value's type, so the read loop must follow the same i
            // % 3 order. Value 0 takes bytes 0 to 3, value 1 bytes 4 to 11, and value 2 puts its
            // length at 12 and its characters from 16.
            switch (i % 3) {
            case 0: {
                const int32_t value = i;
                append(&value, 4);
                break;
            }
            case 1: {
                const double value = i * 0.5;
                append(&value, 8);
                break;
            }
            default: {
                const std::string& name =
                    MixedValueNames()[static_cast<size_t>(i) % MixedValueNames().size()];
                const auto length = static_cast<int32_t>(name.size());
                append(&length, 4);
                append(name.data(), name.size());
                break;
            }
            }
        }
        size_t at = 0;
        int32_t n = 0;
        double d = 0;
        std::string s;
        for (int i = 0; i < kMixedValueCount; ++i) {
            switch (i % 3) {
            case 0:
                std::memcpy(&n, buffer.data() + at, 4);
                at += 4;
                break;
            case 1:
                std::memcpy(&d, buffer.data() + at, 8);
                at += 8;
                break;
            default: {
                int32_t length = 0;
                std::memcpy(&length, buffer.data() + at, 4);
                at += 4;
                s.assign(buffer.data() + at, static_cast<size_t>(length));
                at += static_cast<size_t>(length);
                break;
            }
            }
        }
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(s);
        bytes += 2 * static_cast<int64_t>(buffer.size());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(MemcpyRoundTrip)->Unit(benchmark::kMillisecond);
} // namespace
