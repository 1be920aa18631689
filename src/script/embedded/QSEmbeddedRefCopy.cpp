#include "script/embedded/QSEmbeddedRefCopy.h"

#include "core/streams/QSOStream.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"

namespace {

// The record's data is a framed object: its length, then its own bytes.
constexpr size_t kFrameBytes = 4;

// The object's own bytes as its record keeps them; empty for a record without data.
std::string ObjectBytes(mem_reference embed) {
    PgEngineLocked<pg_embed_rec> record(embed);
    const auto data = static_cast<mem_reference>(record->data);
    if (!data || record->data_size <= 0)
        return {};
    PgEngineLocked<char> bytes(data);
    const auto count = static_cast<size_t>(bytes.Count());
    if (count <= kFrameBytes)
        return {};
    return std::string(bytes.Get() + kFrameBytes, count - kFrameBytes);
}

} // namespace

std::shared_ptr<QSEmbeddedRefCopy> QSEmbeddedRefCopy::Make(const QSRozavEmbeddedRef& object) {
    if (object.IsEmpty() || !object.GetEmbedRecord())
        return nullptr;
    std::string bytes = ObjectBytes(object.GetEmbedRecord());
    if (bytes.empty())
        return nullptr;
    return std::make_shared<QSEmbeddedRefCopy>(object, std::move(bytes));
}

void QSEmbeddedRefCopy::Write(QSOStream& stream) const {
    stream.WriteBytes(mBytes.data(), static_cast<int>(mBytes.size()));
}
