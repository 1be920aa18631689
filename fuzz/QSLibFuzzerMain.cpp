// The libFuzzer entry of one fuzz target; the build compiles it once per target, naming the
// target in QS_FUZZ_TARGET.

#include "QSFuzzTargets.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QSFuzzTarget* const target = [] {
        const QSFuzzTarget* found = QSFindFuzzTarget(QS_FUZZ_TARGET);
        if (found == nullptr) {
            std::fprintf(stderr, "no fuzz target is named %s\n", QS_FUZZ_TARGET);
            std::abort();
        }
        return found;
    }();
    // A finding escapes as an exception, which ends the run with its message as a crash.
    return target->mEntry(data, size);
}

// The PDF library's look-up of the standard fonts has fontconfig keep a configuration it never
// frees; the leak checker is told of that one library only, as the formats tests tell it, so
// that every other allocation stays checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
