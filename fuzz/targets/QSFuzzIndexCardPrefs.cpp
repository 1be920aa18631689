// The index-card settings of a script text's data stream: what they read writes the same bytes
// once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzRoundTrip.h"

#include "script/text/QSIndexCardPrefs.h"

#include <memory>

namespace {

constexpr const char* kTarget = "IndexCardPrefs";

} // namespace

int QSFuzzIndexCardPrefs(const uint8_t* data, size_t size) {
    return QSFuzzFramedObject(kTarget, data, size,
                              [] { return std::make_unique<QSIndexCardPrefs>(); });
}

std::vector<QSFuzzSeed> QSFuzzIndexCardPrefsSeeds() {
    const QSIndexCardPrefs defaults;
    return {{"defaults", QSFuzzWriteFramed(defaults)}};
}
