#include "engine/packed/PgEngineEmbedPacking.h"

#include "engine/embed/PgEngineEmbed.h"
#include "engine/embed/PgEngineEmbedInternals.h"
#include "engine/embed/PgEnginePicture.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEnginePackWriter.h"
#include "engine/packed/PgEnginePacked.h"
#include "engine/packed/PgEnginePackedFields.h"
#include "engine/packed/PgEnginePackedInternals.h"
#include "engine/packed/PgEnginePicturePacking.h"
#include "engine/packed/PgEngineValueReader.h"
#include "engine/record/PgEngineHandlers.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int64_t kChained = -1;
// No chain of this program comes near it; a cycle in a chain ends here.
constexpr int64_t kMaxChain = 1024;

// Types whose data is bytes of their own, which the stream carries as they are.
bool CarriesBytes(int64_t type) {
    return (type >= 11 && type <= 13) || (type >= 15 && type <= 20) || type == 28 || type == 29 ||
           type == kPgEmbedReference;
}

int64_t ByteCount(mem_reference ref) {
    return ref ? PgEngineGetMemorySize(ref) * PgEngineGetRecordSize(ref) : 0;
}

void PackRefBytes(pg_pack_state* state, mem_reference ref) {
    if (ByteCount(ref) == 0) {
        PgEnginePackEmptyBytes(state);
        return;
    }
    PgEngineLocked<uint8_t> bytes(ref);
    PgEnginePackRawBytes(state, bytes.Get(), ByteCount(ref));
}

// Types whose data travels: bytes, and the pictures. The data of the others is a platform
// object or a pointer, which never does.
bool CarriesData(int64_t type) {
    return CarriesBytes(type) || type == kPgEmbedPixelMap || type == kPgEmbedPolygon ||
           type == kPgEmbedDrawingList;
}

// Types whose data other writers may have stored, of which only the extra fields are read: a
// platform picture handle (8), whose bytes after them are left to the object's callback, and
// two of no known use (21, 22). Their data never travels from here.
bool ReadsExtraFieldsOnly(int64_t type) {
    return type == 8 || type == 21 || type == 22;
}

// The fields of a picture object that its inline data holds, in their stored order. Data of
// object versions before 3 has none of them, and before 5 not the last two words.
struct pg_embed_extra {
    int16_t shorts_a[2];
    int64_t values_a[2];
    rectangle frame;
    int64_t value_b;
    int16_t shorts_b[4];
    int16_t shorts_c[2];
};
static_assert(sizeof(pg_embed_extra) <= kPgEmbedInlineBytes);
constexpr int64_t kFirstExtraVersion = 3;
constexpr int64_t kLastExtraVersion = 5;

void PackExtra(pg_pack_state* state, const pg_embed_rec& object) {
    pg_embed_extra extra;
    std::memcpy(&extra, object.inline_data, sizeof extra);
    for (int16_t value : extra.shorts_a)
        PgEnginePackShort(state, value);
    for (int64_t value : extra.values_a)
        PgEnginePackLong(state, value);
    PgEnginePackRect(state, extra.frame);
    PgEnginePackLong(state, extra.value_b);
    for (int16_t value : extra.shorts_b)
        PgEnginePackShort(state, value);
    for (int16_t value : extra.shorts_c)
        PgEnginePackShort(state, value);
}

void UnpackExtra(pg_value_stream* stream, int64_t version, pg_embed_rec* object) {
    if (version < kFirstExtraVersion)
        return;
    pg_embed_extra extra;
    std::memcpy(&extra, object->inline_data, sizeof extra);
    for (int16_t& value : extra.shorts_a)
        value = int16_t(PgEngineUnpackValue(stream));
    for (int64_t& value : extra.values_a)
        value = PgEngineUnpackValue(stream);
    PgEngineUnpackRect(stream, &extra.frame);
    extra.value_b = PgEngineUnpackValue(stream);
    for (int16_t& value : extra.shorts_b)
        value = int16_t(PgEngineUnpackValue(stream));
    if (version >= kLastExtraVersion)
        for (int16_t& value : extra.shorts_c)
            value = int16_t(PgEngineUnpackValue(stream));
    std::memcpy(object->inline_data, &extra, sizeof extra);
}

// A type-5 object's pixel map with its colour table; 769 for one whose pixels its bytes do not
// hold.
mem_reference UnpackPixelMap(pg_value_stream* stream, int64_t id) {
    const mem_reference data = PgEngineReadAttachedData(stream, id);
    bool whole = false;
    {
        PgEngineLocked<uint8_t> bytes(data);
        whole = PgEngineIsWholePixelMap(bytes.Get(), bytes.Count());
    }
    if (!whole) {
        PgEngineDisposeAttachedData(data);
        PgEngineRefuseStream(stream);
    }
    return data;
}

void PackData(pg_pack_state* state, const pg_embed_rec& object, int64_t type) {
    const auto data = static_cast<mem_reference>(object.data);
    switch (type) {
    case kPgEmbedPixelMap:
        PackExtra(state, object);
        PgEngineWriteAttachedData(state, data);
        break;
    case kPgEmbedPolygon:
        PgEngineWritePolygonRef(state, data);
        break;
    case kPgEmbedDrawingList:
        PackExtra(state, object);
        PgEngineWriteDrawingList(state, data);
        break;
    default:
        PackRefBytes(state, data);
        if (object.data2)
            PackRefBytes(state, object.data2);
        break;
    }
}

// The data of the type, and its byte count where the data is bytes.
void UnpackData(pg_value_stream* stream, int64_t type, int64_t version, bool data2,
                pg_embed_rec* object, int64_t id) {
    switch (type) {
    case kPgEmbedPixelMap:
        UnpackExtra(stream, version, object);
        object->data = UnpackPixelMap(stream, id);
        break;
    case kPgEmbedPolygon:
        object->data = PgEngineReadPolygonRef(stream, id);
        break;
    case kPgEmbedDrawingList:
        UnpackExtra(stream, version, object);
        object->data = PgEngineReadDrawingList(stream, id);
        break;
    default:
        object->data = PgEngineUnpackBytesRef(stream, id);
        if (!object->data)
            object->data =
                PgEngineAllocMemoryWithId(PgEngineGetMemoryGlobals(stream->bytes), 1, 0, 0, id);
        object->data_size = PgEngineGetMemorySize(static_cast<mem_reference>(object->data));
        if (data2)
            object->data2 = PgEngineUnpackBytesRef(stream, id);
        break;
    }
}

void PackObject(pg_pack_state* state, rozav_rec* rec, const style_info& style, mem_reference ref,
                int64_t identifier) {
    PgEngineLocked<pg_embed_rec> object(ref);
    const int64_t type = PgEngineEmbedType(&*object);
    const bool data = CarriesData(type) && object->data;
    PgEnginePackLong(state, identifier);
    PgEnginePackLong(state, kPgEmbedVersion);
    PgEnginePackLong(state, object->embed_type);
    PgEnginePackLong(state, object->width);
    PgEnginePackLong(state, object->height);
    PgEnginePackLong(state, object->descent);
    PgEnginePackLong(state, object->reserved_b);
    PgEnginePackLong(state, object->data_size);
    PgEnginePackLong(state, object->refcon);
    PgEnginePackLong(state, data ? 1 : 0);
    PgEnginePackLong(state, data && CarriesBytes(type) && object->data2 ? 1 : 0);
    for (int16_t inset : object->insets)
        PgEnginePackShort(state, inset);
    PgEnginePackBytes(state, object->inline_data, kPgEmbedInlineBytes);
    PgEnginePackRawBytes(state, &object->border, sizeof object->border);
    if (data)
        PackData(state, *object, type);
    object->cur_style = const_cast<style_info*>(&style);
    PgEngineEmbedCallback (&style)(rec, object.Get(), type, kPgEmbedWritePacked, 0, state, nullptr);
    object->cur_style = nullptr;
}

// The object and each object chained to it, one block each.
int64_t WriteChain(rozav_rec* rec, const style_info& style, mem_reference ref, int64_t identifier,
                   pg_data_proc proc, int64_t* position, mem_reference destination,
                   mem_reference data) {
    for (int64_t length = 0; ref && length < kMaxChain; ++length) {
        pg_pack_state state;
        PackObject(&state, rec, style, ref, identifier);
        PgEngineFinishPack(&state, data);
        if (const int64_t error =
                PgEngineWriteKeyBlock(kPgKeyEmbeds, data, 0, proc, position, destination))
            return error;
        PgEngineLocked<pg_embed_rec> object(ref);
        ref = object->next_linked;
        identifier = kChained;
    }
    return kPgNoError;
}

mem_reference ReadObject(rozav_rec* rec, pg_value_stream* stream) {
    mem_globals* memory = rec->globals->mem_globals;
    const int64_t format = rec->version;
    const int64_t version = format >= 0x1000C ? PgEngineUnpackValue(stream) : 1;
    const int64_t embed_type = PgEngineUnpackValue(stream);
    const int64_t type = embed_type & kPgEmbedTypeMask;
    const mem_reference ref = PgEngineNewEmbedRef(memory, kPgEmbedRect, nullptr, 0, 0, 0, 0, false);
    PgEngineLocked<pg_embed_rec> object(ref);
    object->embed_type = embed_type;
    object->width = PgEngineUnpackValue(stream);
    object->height = PgEngineUnpackValue(stream);
    object->descent = PgEngineUnpackValue(stream);
    object->reserved_b = PgEngineUnpackValue(stream);
    object->data_size = PgEngineUnpackValue(stream);
    object->refcon = PgEngineUnpackValue(stream);
    const bool data = PgEngineUnpackValue(stream) != 0;
    const bool data2 = format > 0x1FFFF && PgEngineUnpackValue(stream) != 0;
    for (int16_t& inset : object->insets)
        inset = int16_t(PgEngineUnpackValue(stream));
    PgEngineUnpackBytes(stream, object->inline_data, kPgEmbedInlineBytes, true);
    if (format > 0x1000B)
        PgEngineUnpackBytes(stream, &object->border, sizeof object->border, false);
    if (data && ReadsExtraFieldsOnly(type)) {
        if (data2)
            PgEngineRefuseStream(stream);
        UnpackExtra(stream, version, object.Get());
    } else if (data) {
        // Only data that travels is ever written; anything else is not data of this program.
        if (!CarriesData(type) || (data2 && !CarriesBytes(type)))
            PgEngineRefuseStream(stream);
        UnpackData(stream, type, version, data2, object.Get(), PgEngineGetMemoryId(ref));
    }
    object->version = kPgEmbedVersion;
    object->share_count = (embed_type & kPgEmbedShared) ? 1 : 0;
    // What the object's callback wrote after the object's own items is the callback's to read.
    if (rec->globals->embed_read_callback && stream->remaining > 1)
        rec->globals->embed_read_callback(rec, object.Get(), type, kPgEmbedReadPacked,
                                          stream->remaining, stream, nullptr);
    return ref;
}

// Gives the object to every style that named it and is not attached yet; answers how many.
int64_t Attach(rozav_rec* rec, mem_reference ref, int64_t identifier) {
    pg_embed_proc callback = rec->globals->embed_read_callback ? rec->globals->embed_read_callback
                                                               : PgEngineDrawEmbedPlaceholder;
    int64_t attached = 0;
    PgEngineLocked<style_info> styles(rec->style_table);
    for (int64_t i = 0; i < styles.Count(); ++i) {
        style_info& style = styles[i];
        if (int64_t(style.embed_object) != identifier || (style.class_bits & kPgClassReattached))
            continue;
        style_info built = style;
        style_info mask;
        // An object is one character of at most two units, whatever the data said.
        const int64_t units = std::clamp<int64_t>(style.char_bytes, 0, 1) + 1;
        PgEngineBuildEmbedStyle(rec, ref, units, style.styles[kPgStyleOverlay], callback,
                                style.embed_style_refcon, &built, &mask);
        style.procs = built.procs;
        style.embed_object = built.embed_object;
        style.embed_entry = built.embed_entry;
        style.class_bits |= kPgClassReattached;
        {
            PgEngineLocked<pg_embed_rec> object(ref);
            ++object->share_count;
        }
        int64_t index = i;
        PgEngineCallEmbed(rec, &style, kPgEmbedReattached, style.embed_style_refcon, &index,
                          &style);
        ++attached;
    }
    return attached;
}

} // namespace

void PgEngineInstallEmbedHandler(engine_globals* globals, pg_embed_read_callback callback,
                                 pg_embed_read_notify notify) {
    PgEngineSetHandler(globals, kPgKeyEmbeds, PgEngineReadEmbed, nullptr, nullptr, nullptr);
    globals->embed_read_callback = callback;
    globals->embed_read_notify = notify;
}

int64_t PgEngineWriteEmbeds(mem_reference record, pg_data_proc write_proc, int64_t* position,
                            mem_reference destination) {
    PgEngineRecordLock rec(record);
    mem_reference data =
        PgEngineAllocMemoryWithId(rec->globals->mem_globals, 1, 0, 0, rec->record_id);
    int64_t result = kPgNoError;
    {
        PgEngineLocked<style_info> styles(rec->style_table);
        for (int64_t i = 0; i < styles.Count() && result == kPgNoError; ++i) {
            // The first style that holds an object writes it.
            if (PgEngineEmbedIdentifier(styles.Get(), i) != i + 1)
                continue;
            const style_info style = styles[i];
            result = WriteChain(rec.Get(), style, PgEngineEmbedOf(&style), i + 1, write_proc,
                                position, destination, data);
        }
    }
    PgEngineDisposeMemory(data);
    return result;
}

int64_t PgEngineReadEmbed(rozav_rec* rec, int64_t, mem_reference data, int64_t*, int64_t,
                          int64_t* extra) {
    PgEngineLocked<uint8_t> bytes(data);
    pg_value_stream stream;
    PgEngineInitValueStream(&stream, data, 0);
    const int64_t identifier = PgEngineUnpackValue(&stream);
    const auto last = reinterpret_cast<mem_reference>(*extra);
    if (identifier == kChained && !last)
        PgEngineRefuseStream(&stream);
    const mem_reference ref = ReadObject(rec, &stream);
    if (identifier == kChained) {
        PgEngineLocked<pg_embed_rec> previous(last);
        PgEngineDisposeEmbedRef(previous->next_linked);
        previous->next_linked = ref;
    } else if (identifier <= 0 || Attach(rec, ref, identifier) == 0) {
        // An object that no style names has no owner: it goes at once.
        PgEngineDisposeEmbedRef(ref);
        *extra = 0;
        return 1;
    }
    *extra = reinterpret_cast<int64_t>(ref);
    if (rec->globals->embed_read_notify)
        rec->globals->embed_read_notify(rec, ref, 1);
    return 1;
}
