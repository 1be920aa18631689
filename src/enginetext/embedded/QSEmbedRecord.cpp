#include "enginetext/embedded/QSEmbedRecord.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"

#include <algorithm>

namespace {

// Objects of the program are laid out over their whole line run, take the text's character
// classes, and share their style.
constexpr int64_t kObjectFlags = kPgEmbedWholeRun | kPgEmbedShared | kPgEmbedTextClasses;
constexpr int64_t kCopyingObjectFlags = kObjectFlags | kPgEmbedCopyData;
// Embedded data's style is told apart by its scale alone.
constexpr int16_t kEmbeddedDataScale = 100;

} // namespace

mem_reference QSNewEmbedRecord(const QSEmbeddedRef& object, bool copiesData) {
    QSMemObject bytes(0, 256);
    {
        QSOStream stream(&bytes);
        stream.WriteObject(object);
    }
    const mem_reference embed = PgEngineNewEmbedRef(
        QKRozavDependancyMgr::Globals().mem_globals, kPgEmbedUserData, bytes.GetData(),
        bytes.GetLength(), copiesData ? kCopyingObjectFlags : kObjectFlags, 0, object.GetUserData(),
        false);
    PgEngineLocked<pg_embed_rec> record(embed);
    const QSGenericDimension<int> size = object.GetSize();
    record->width = std::max(size.width, 0);
    record->height = std::max(size.height, 0);
    // The part below the baseline; a baseline outside the object leaves none, or all.
    record->descent = record->height - std::clamp<int64_t>(object.GetBaseline(), 0, record->height);
    return embed;
}

int64_t QSEmbeddedDataStyle(mem_reference record) {
    style_info style{};
    style.scale = kEmbeddedDataScale;
    style_info mask{};
    mask.scale = -1;
    if (const int64_t id = PgEngineFindNamedStyleMatching(record, &style, &mask))
        return id;
    style.font_index = -1;
    return PgEngineAddNamedStyle(record, &style, nullptr);
}
