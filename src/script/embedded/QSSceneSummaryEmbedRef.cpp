#include "script/embedded/QSSceneSummaryEmbedRef.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/bridge/QSRozavEmbedData.h"

#include <array>
#include <utility>

namespace {

// Values were four bytes wide before this version, eight from it on.
constexpr int32_t kWideValuesVersion = 10;
constexpr int kLastOneValueKind = 6;

} // namespace

QSSceneSummaryEmbedRef::QSSceneSummaryEmbedRef(std::string summary)
    : QSEmbeddedRef(kSceneSummary), mSummary(std::move(summary)) {}

QSSceneSummaryEmbedRef::QSSceneSummaryEmbedRef(mem_reference embed) : QSEmbeddedRef(kSceneSummary) {
    const mem_reference data = GetProgramData(embed);
    if (!data)
        throw QSException("Corrupted file", 0);
    ReadEmbedData(*this, data);
}

void QSSceneSummaryEmbedRef::Read(QSIStream& stream) {
    int32_t kind = kNone;
    stream.ReadInt32(kind);
    // The values mean nothing to a summary: they are read past.
    const int words = stream.GetVersion() >= kWideValuesVersion ? 2 : 1;
    const int values = kind > kLastOneValueKind ? 2 : 1;
    for (int n = 0; n < words * values; ++n) {
        int32_t ignored = 0;
        stream.ReadInt32(ignored);
    }
    std::string summary;
    stream.ReadString(summary);
    SetKind(kind);
    mSummary = std::move(summary);
}

void QSSceneSummaryEmbedRef::Write(QSOStream& stream) const {
    // The kind, then the zero values a reader passes over for it: a summary's own kind has two
    // 64-bit values, the older kinds one, so that what was read reads back the same.
    const int32_t kind = GetKind();
    stream.WriteInt32(kind);
    const int words = kind > kLastOneValueKind ? 4 : 2;
    for (int n = 0; n < words; ++n)
        stream.WriteInt32(0);
    stream.WriteString(mSummary);
    static constexpr std::array<char, kReservedBytes> kReserved{};
    stream.WriteBytes(kReserved.data(), kReservedBytes);
}
