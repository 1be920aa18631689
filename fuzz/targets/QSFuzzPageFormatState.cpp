// The page format carried in a document's binary stream: what it reads writes the same bytes
// once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzRoundTrip.h"

#include "core/documents/QSPageFormatState.h"

#include <memory>

namespace {

constexpr const char* kTarget = "PageFormatState";

} // namespace

int QSFuzzPageFormatState(const uint8_t* data, size_t size) {
    return QSFuzzFramedObject(kTarget, data, size,
                              [] { return std::make_unique<QSPageFormatState>(); });
}

std::vector<QSFuzzSeed> QSFuzzPageFormatStateSeeds() {
    const QSPageFormatState empty;
    auto block = std::make_unique<uint8_t[]>(4);
    for (uint8_t i = 0; i < 4; ++i)
        block[i] = static_cast<uint8_t>(0xA0 + i);
    const QSPageFormatState carried(QSPageFormatState::kFormatTag, 4, std::move(block));
    return {{"empty", QSFuzzWriteFramed(empty)}, {"carried", QSFuzzWriteFramed(carried)}};
}
