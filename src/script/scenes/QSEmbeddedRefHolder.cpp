#include "script/scenes/QSEmbeddedRefHolder.h"

#include "core/streams/QSOStream.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <string>
#include <utility>

namespace {

// An object takes two units of the text.
constexpr int kObjectUnits = 2;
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

// Writes the bytes it was copied from, so that an object of any kind is inserted as it was.
class QSEmbeddedRefHolder::KeptObject : public QSEmbeddedRef {
public:
    KeptObject(const QSEmbeddedRef& object, std::string bytes)
        : QSEmbeddedRef(object), mBytes(std::move(bytes)) {}

    void Write(QSOStream& stream) const override {
        stream.WriteBytes(mBytes.data(), static_cast<int>(mBytes.size()));
    }

private:
    std::string mBytes;
};

QSEmbeddedRefHolder::QSEmbeddedRefHolder(QSRozavText& text, const QSGenericRange<int>& range) {
    text.VisitEmbeddedRefs(QSDirection::kForward, range,
                           [this](const QSRozavEmbeddedRef& object, int) {
                               if (object.IsEmpty())
                                   return;
                               std::string bytes = ObjectBytes(object.GetEmbedRecord());
                               if (!bytes.empty())
                                   mObjects.emplace_back(object, std::move(bytes));
                           });
}

QSEmbeddedRefHolder::~QSEmbeddedRefHolder() = default;

void QSEmbeddedRefHolder::InsertAt(QSRozavText& text, int offset) const {
    int at = offset;
    for (const KeptObject& object : mObjects) {
        text.InsertEmbeddedRef(object, QSPositionSpec(at));
        at += kObjectUnits;
    }
}
