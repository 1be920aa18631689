/*
 * Turns a stream object into engine memory and back by way of a temporary memory stream, and picks
 * out the reference in an embed record that such bytes can be read from.
 */
#include "enginetext/bridge/QSRozavEmbedData.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"

namespace {

constexpr int kGrowth = 256;

} // namespace

mem_reference NewRozavMemoryFromObject(const QSStreamObject& object) {
    QSMemObject memory(0, kGrowth);
    QSOStream output(&memory);
    output.WriteObject(object);
    return PgEngineMemoryFromBytes(QKRozavDependancyMgr::Globals().mem_globals, memory.GetData(), 1,
                                   memory.GetLength());
}

void ReadEmbedData(QSStreamObject& object, mem_reference data) {
    QSMemObject memory(0, kGrowth);
    {
        PgEngineLocked<char> bytes(data);
        memory.Write(bytes.Get(), static_cast<int>(bytes.Count()));
    }
    // Writing leaves the position at the end of the bytes, so it goes back to 0 before the object
    // is read.
    memory.SetPosition(0);
    QSIStream input(&memory);
    input.SetVersion(object.GetStreamVersion());
    input.ReadObject(object);
}

mem_reference GetProgramData(mem_reference embed) {
    if (!embed)
        return nullptr;
    PgEngineLocked<pg_embed_rec> object(embed);
    // The type is compared under the mask, so other bits in embed_type do not matter.
    if ((object->embed_type & kPgEmbedTypeMask) != kPgEmbedUserData || object->data_size <= 0)
        return nullptr;
    return static_cast<mem_reference>(object->data);
}
