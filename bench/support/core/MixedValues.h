// The mixed record both stream benchmarks move: a million ints, doubles and short script
// strings in turn, written through a data stream and read back.
#pragma once

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

// The writer and the reader choose the type from the index modulo 3, and the stream is given no
// tags by either, so both switches and this count must change together. The indexes 0 to 999,999
// give 333,334 ints, 333,333 doubles and 333,333 strings.
constexpr int kMixedValueCount = 1000000;

inline const std::vector<std::string>& MixedValueNames() {
    static const std::vector<std::string> names = {"INT. KITCHEN - NIGHT", "MARGOT", "(beat)",
                                                   "She turns.", "CUT TO:"};
    return names;
}

inline void WriteMixedValues(QSOStream& out) {
    const std::vector<std::string>& names = MixedValueNames();
    for (int i = 0; i < kMixedValueCount; ++i) {
        switch (i % 3) {
        case 0:
            out.WriteInt32(i);
            break;
        case 1:
            out.WriteDouble(i * 0.5);
            break;
        default:
            // Strings fall on 2, 5, 8, 11, 14, which pick names 2, 0, 3, 1, 4: all five take
            // turns, since 3 and 5 share no factor.
            out.WriteString(names[static_cast<size_t>(i) % names.size()]);
            break;
        }
    }
}

inline void ReadMixedValues(QSIStream& in) {
    int32_t n = 0;
    double d = 0;
    std::string s;
    for (int i = 0; i < kMixedValueCount; ++i) {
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
    // Uses the last value of each type, so that the compiler can't drop the reads as unused.
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(s);
}
