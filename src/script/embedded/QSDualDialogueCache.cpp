#include "script/embedded/QSDualDialogueCache.h"

#include "core/base/QSException.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"

namespace {

// Records that went away leave their entries behind; past this many the cache starts again.
constexpr size_t kMostEntries = 256;

std::vector<uint8_t> DataBytes(mem_reference embed) {
    mem_reference data = nullptr;
    {
        PgEngineLocked<pg_embed_rec> object(embed);
        if ((object->embed_type & kPgEmbedTypeMask) == kPgEmbedUserData && object->data_size > 0)
            data = static_cast<mem_reference>(object->data);
    }
    if (!data)
        return {};
    PgEngineLocked<uint8_t> bytes(data);
    return std::vector<uint8_t>(bytes.Get(), bytes.Get() + bytes.Count());
}

} // namespace

std::shared_ptr<QSEmbeddedDualDialogue> QSDualDialogueCache::Get(QSSPText& text,
                                                                 mem_reference embed) {
    if (!embed)
        throw QSException("Corrupted file", 0);
    std::vector<uint8_t> bytes = DataBytes(embed);
    const auto found = mEntries.find(embed);
    if (found != mEntries.end() && found->second.mBytes == bytes)
        return found->second.mObject;
    auto object = std::make_shared<QSEmbeddedDualDialogue>(&text, embed);
    if (mEntries.size() >= kMostEntries)
        mEntries.clear();
    mEntries[embed] = Entry{std::move(bytes), object};
    return object;
}
