/*
 * Hands out the dual dialogue object of an embed record, creating a new one only when the record
 * is not kept or its bytes differ from the kept ones. Get copies the current bytes first and
 * compares them whole, so changed data is noticed at the next call without Clear.
 */
#include "script/text/QSDualDialogueCache.h"

#include "core/base/QSException.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/bridge/QSRozavEmbedData.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <limits>

namespace {

constexpr size_t kLeastBound = 256;

std::vector<uint8_t> DataBytes(mem_reference embed) {
    const mem_reference data = GetProgramData(embed);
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
    if (const Entry* kept = mEntries.Find(embed); kept && kept->mBytes == bytes)
        return kept->mObject;
    auto object = std::make_shared<QSEmbeddedDualDialogue>(&text, embed);
    mEntries.Put(embed, Entry{std::move(bytes), object}, [&] { return MostEntries(text); });
    return object;
}

size_t QSDualDialogueCache::MostEntries(QSSPText& text) {
    const select_pair whole{0, std::numeric_limits<int64_t>::max()};
    const int64_t objects = PgEngineCountEmbeds(text.GetRozavRef(), &whole);
    // 300 embeds give 600, while 100 give 200 and so the least bound, 256. A negative count
    // becomes 0 before the cast, which would make it huge.
    return std::max(kLeastBound, 2 * static_cast<size_t>(std::max<int64_t>(0, objects)));
}
