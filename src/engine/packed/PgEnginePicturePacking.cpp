/*
 * Turns polygons, drawing lists and records with an attachment into stream items, and builds them
 * again as new memory references. The writer and the reader of a shape must name the same items in
 * the same order, since a reader asks for its items by their place in the stream. The polygon and
 * list writers first cut the count down to what the bytes really hold. The readers check the
 * leading size, allocate cleared memory and fill it. Drawing-list entries pass through
 * PackEntryData and UnpackEntryData, which choose the items by entry type and share the polygon
 * functions with lone polygons.
 */
#include "engine/packed/PgEnginePicturePacking.h"

#include "engine/embed/PgEnginePicture.h"
#include "engine/memory/PgEngineFailure.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEngineValueReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// Entry types whose data is a fixed record of values.
constexpr int16_t kNoData = 6;
constexpr int16_t kNoDataToo = 13;
constexpr int16_t kLongValue = 7;
constexpr int16_t kColorA = 9;
constexpr int16_t kColorB = 11;
constexpr int16_t kColorC = 12;
constexpr int16_t kShortAndBytes = 14;

constexpr int64_t kLongBytes = 8;
constexpr int64_t kColorBytes = 8;
constexpr int64_t kShortBytes = 2;

// A reference the reader made, disposed unless it is handed on: a refused read leaves
// nothing behind.
class ReadRef {
public:
    explicit ReadRef(mem_reference ref) : mRef(ref) {}
    ~ReadRef() { PgEngineDisposeIfAny(mRef); }
    ReadRef(const ReadRef&) = delete;
    ReadRef& operator=(const ReadRef&) = delete;
    mem_reference Get() const { return mRef; }
    // Ownership passes to the caller: mRef is cleared first, so the destructor that runs on return
    // no longer holds the reference handed out.
    mem_reference Take() {
        const mem_reference ref = mRef;
        mRef = nullptr;
        return ref;
    }

private:
    mem_reference mRef;
};

// The memory globals are found through the stream's own bytes. Cleared memory matters to the
// callers: bytes for which no item arrives stay 0 instead of holding leftovers.
mem_reference NewBytes(const pg_value_stream* stream, int64_t length, int64_t id) {
    return PgEngineAllocClearMemoryWithId(PgEngineGetMemoryGlobals(stream->bytes), 1, length, 0,
                                          id);
}

// A fixed record from the data, as much of it as the data holds (the rest 0).
template <typename T> T Take(const uint8_t* data, int64_t available) {
    T value{};
    // The clamp also turns a negative count into 0. With 3 bytes available for an int64_t, 3 are
    // copied and the other 5 keep the 0 of the initializer.
    std::memcpy(&value, data, size_t(std::clamp<int64_t>(available, 0, sizeof value)));
    return value;
}

// No bytes still make one item, because the reader asks for a byte string in either case.
void PackByteString(pg_pack_state* state, const uint8_t* data, int64_t length) {
    if (length > 0)
        PgEnginePackRawBytes(state, data, length);
    else
        PgEnginePackEmptyBytes(state);
}

// A byte string into the room of an entry: 769 when it does not fit.
void UnpackByteStringInto(pg_value_stream* stream, uint8_t* room, int64_t capacity) {
    int64_t length = 0;
    const uint8_t* bytes = PgEngineUnpackByteString(stream, &length);
    // The length is compared before the copy. A string shorter than the room is accepted, and the
    // bytes behind it stay as they were.
    if (length > capacity)
        PgEngineRefuseStream(stream);
    std::memcpy(room, bytes, size_t(length));
}

// A size item that leads a picture: 0, or one between the smallest and the largest there are.
int64_t UnpackPictureSize(pg_value_stream* stream, int64_t smallest) {
    const int64_t size = PgEngineUnpackValue(stream);
    // Runs before anything is allocated, so a damaged size cannot ask for a huge block. A negative
    // size falls under the smallest and is refused too, while 0 passes through for the caller to
    // turn into null.
    if (size != 0 && (size < smallest || size > kPgMaxPictureBytes))
        PgEngineRefuseStream(stream);
    return size;
}

pg_picture_header UnpackHeader(pg_value_stream* stream) {
    pg_picture_header header{};
    header.width = int16_t(PgEngineUnpackValue(stream));
    header.height = int16_t(PgEngineUnpackValue(stream));
    header.reserved = int16_t(PgEngineUnpackValue(stream));
    header.count = int16_t(PgEngineUnpackValue(stream));
    // An item of 40000 becomes -25536 as an int16_t and is refused here, so callers may multiply
    // the count without meeting a negative product.
    if (header.count < 0)
        PgEngineRefuseStream(stream);
    return header;
}

void PackHeader(pg_pack_state* state, const pg_picture_header& header) {
    PgEnginePackShort(state, header.width);
    PgEnginePackShort(state, header.height);
    PgEnginePackShort(state, header.reserved);
    PgEnginePackShort(state, header.count);
}

void PackEntryData(pg_pack_state* state, int16_t type, const uint8_t* data, int64_t length) {
    switch (type) {
    case kPgDrawPolygon:
        PgEngineWritePolygon(state, data, length);
        break;
    case kNoData:
    case kNoDataToo:
        // Bytes an entry of these types still carries are not written. Its size does travel, so
        // the reader keeps the same room for them and leaves it 0.
        break;
    case kLongValue:
    case kPgDrawPen:
        PgEnginePackLong(state, Take<int64_t>(data, length));
        break;
    case kColorA:
    case kColorB:
    case kColorC: {
        const auto color = Take<std::array<uint16_t, 4>>(data, length);
        PgEnginePackFourShorts(state, color.data());
        break;
    }
    case kShortAndBytes:
        PgEnginePackShort(state, Take<int16_t>(data, length));
        // Data of 7 bytes gives the short and a string of 5. Data of 2 bytes or fewer gives an
        // empty string, since the remaining length is held at 0.
        PackByteString(state, data + kShortBytes, std::max<int64_t>(length - kShortBytes, 0));
        break;
    default:
        // Types without a case of their own travel as plain bytes, in the layout they have in
        // memory.
        PackByteString(state, data, length);
        break;
    }
}

// Mirrors PackEntryData case by case; a type added to one needs the same items in the other. The
// room is what the entry's size leaves behind its fixed part, and no case may write past it.
void UnpackEntryData(pg_value_stream* stream, int16_t type, uint8_t* room, int64_t capacity) {
    // Asked before the copy into the room, because the entry size comes from the stream and may
    // leave less than the fixed value needs.
    const auto need = [&](int64_t bytes) {
        if (capacity < bytes)
            PgEngineRefuseStream(stream);
    };
    switch (type) {
    case kPgDrawPolygon:
        PgEngineReadPolygon(stream, room, capacity);
        break;
    case kNoData:
    case kNoDataToo:
        break;
    case kLongValue:
    case kPgDrawPen: {
        need(kLongBytes);
        const int64_t value = PgEngineUnpackValue(stream);
        std::memcpy(room, &value, sizeof value);
        break;
    }
    case kColorA:
    case kColorB:
    case kColorC: {
        need(kColorBytes);
        uint16_t color[4];
        PgEngineUnpackColor(stream, color);
        std::memcpy(room, color, sizeof color);
        break;
    }
    case kShortAndBytes: {
        need(kShortBytes);
        const auto value = int16_t(PgEngineUnpackValue(stream));
        std::memcpy(room, &value, sizeof value);
        // The check above keeps this capacity from going below 0. It may be exactly 0, and then an
        // empty string alone fits.
        UnpackByteStringInto(stream, room + kShortBytes, capacity - kShortBytes);
        break;
    }
    default:
        UnpackByteStringInto(stream, room, capacity);
        break;
    }
}

} // namespace

void PgEngineWritePolygonRef(pg_pack_state* state, mem_reference polygon) {
    const int64_t size = polygon ? PgEngineGetByteSize(polygon) : 0;
    // The full byte size leads, even where fewer points are written, so the reader allocates a
    // block as large as the writer's.
    PgEnginePackLong(state, size);
    if (size == 0)
        return;
    PgEngineLocked<uint8_t> bytes(polygon);
    PgEngineWritePolygon(state, bytes.Get(), size);
}

void PgEngineWritePolygon(pg_pack_state* state, const uint8_t* polygon, int64_t bytes) {
    pg_picture_header header = Take<pg_picture_header>(polygon, bytes);
    // Counts whole points behind the header. Bytes for three and a half points give 3, so a header
    // that claims 5 is written with 3, and a negative count becomes 0. The loop below therefore
    // stays inside the bytes.
    const int64_t held =
        std::max<int64_t>(bytes - int64_t(sizeof header), 0) / kPgPolygonPointBytes;
    header.count = int16_t(std::clamp<int64_t>(header.count, 0, held));
    PackHeader(state, header);
    for (int64_t i = 0; i < header.count; ++i) {
        co_ordinate point;
        std::memcpy(&point, polygon + sizeof header + i * kPgPolygonPointBytes, sizeof point);
        PgEnginePackPoint(state, point);
    }
}

mem_reference PgEngineReadPolygonRef(pg_value_stream* stream, int64_t id) {
    const int64_t size = UnpackPictureSize(stream, int64_t(sizeof(pg_picture_header)));
    if (size == 0)
        return nullptr;
    ReadRef polygon(NewBytes(stream, size, id));
    {
        // The inner block ends the lock before the reference is handed to the caller.
        PgEngineLocked<uint8_t> bytes(polygon.Get());
        PgEngineReadPolygon(stream, bytes.Get(), size);
    }
    return polygon.Take();
}

void PgEngineReadPolygon(pg_value_stream* stream, uint8_t* polygon, int64_t bytes) {
    const pg_picture_header header = UnpackHeader(stream);
    // Tests the points against the room before the polygon is touched. The header is part of the
    // sum, so passing also proves that the header copy below fits.
    if (int64_t(sizeof header) + header.count * kPgPolygonPointBytes > bytes)
        PgEngineRefuseStream(stream);
    PgEngineCheckCount(stream, header.count, 2, kPgMaxPolygonPoints + 1);
    std::memcpy(polygon, &header, sizeof header);
    for (int64_t i = 0; i < header.count; ++i) {
        co_ordinate point;
        PgEngineUnpackPoint(stream, &point);
        std::memcpy(polygon + sizeof header + i * kPgPolygonPointBytes, &point, sizeof point);
    }
}

void PgEngineWriteDrawingList(pg_pack_state* state, mem_reference list) {
    const int64_t size = list ? PgEngineGetByteSize(list) : 0;
    PgEnginePackLong(state, size);
    if (size == 0)
        return;
    PgEngineLocked<uint8_t> locked(list);
    const uint8_t* bytes = locked.Get();
    pg_picture_header header = Take<pg_picture_header>(bytes, size);
    // Only whole entries travel.
    int16_t whole = 0;
    // A first pass that finds how many entries are complete; a negative result from
    // PgEngineNextDrawEntry ends it. If the header claims 5 and the third entry is cut off, whole
    // stops at 2. A negative count never enters the loop and leaves 0.
    for (int64_t at = kPgFirstDrawEntry; whole < header.count; ++whole) {
        at = PgEngineNextDrawEntry(bytes, size, at);
        if (at < 0)
            break;
    }
    // Must be corrected before the header is packed, as the reader expects exactly this many
    // entries.
    header.count = whole;
    PackHeader(state, header);
    int64_t at = kPgFirstDrawEntry;
    // The second pass steps by entry.size without further checks and relies on the first pass
    // having accepted these same entries.
    for (int16_t n = 0; n < header.count; ++n) {
        pg_draw_entry entry;
        std::memcpy(&entry, bytes + at, sizeof entry);
        PgEnginePackShort(state, entry.type);
        PgEnginePackShort(state, int16_t(entry.flags));
        PgEnginePackLong(state, entry.value);
        PgEnginePackLong(state, entry.size);
        PgEnginePackRect(state, entry.rect);
        // The size has already been packed, so the reader makes the same test and knows whether
        // data items follow.
        if (entry.size != kPgDrawEntryBytes)
            PackEntryData(state, entry.type, bytes + at + kPgDrawEntryBytes,
                          entry.size - kPgDrawEntryBytes);
        at += entry.size;
    }
}

mem_reference PgEngineReadDrawingList(pg_value_stream* stream, int64_t id) {
    const int64_t size = UnpackPictureSize(stream, kPgFirstDrawEntry);
    if (size == 0)
        return nullptr;
    const pg_picture_header header = UnpackHeader(stream);
    // The count is checked before the list is allocated.
    PgEngineCheckCount(stream, header.count, 8, INT16_MAX);
    ReadRef list(NewBytes(stream, size, id));
    PgEngineLocked<uint8_t> locked(list.Get());
    uint8_t* bytes = locked.Get();
    std::memcpy(bytes, &header, sizeof header);
    int64_t at = kPgFirstDrawEntry;
    for (int16_t n = 0; n < header.count; ++n) {
        pg_draw_entry entry{};
        entry.type = int16_t(PgEngineUnpackValue(stream));
        entry.flags = uint16_t(PgEngineUnpackValue(stream));
        entry.value = PgEngineUnpackValue(stream);
        entry.size = PgEngineUnpackValue(stream);
        PgEngineUnpackRect(stream, &entry.rect);
        // Since at never exceeds size, the subtraction cannot go below 0, and unlike a sum it
        // cannot overflow on a huge entry size. An entry that exactly fills what is left is
        // accepted. The lower bound makes the loop move forward and leaves room for the fixed
        // part.
        if (entry.size < kPgDrawEntryBytes || entry.size > size - at)
            PgEngineRefuseStream(stream);
        std::memcpy(bytes + at, &entry, sizeof entry);
        if (entry.size != kPgDrawEntryBytes)
            UnpackEntryData(stream, entry.type, bytes + at + kPgDrawEntryBytes,
                            entry.size - kPgDrawEntryBytes);
        at += entry.size;
    }
    // Without this the lock would last until the function's end, past the point where the
    // reference is handed on.
    locked.Release();
    return list.Take();
}

void PgEngineWriteAttachedData(pg_pack_state* state, mem_reference record) {
    const mem_reference attachment = PgEngineAttachmentOf(record);
    {
        PgEngineLocked<uint8_t> locked(record);
        // Works on a copy so that zeroing the attachment's word leaves the live record with its
        // attachment.
        std::vector<uint8_t> bytes(locked.Get(), locked.Get() + locked.Count());
        if (attachment)
            std::memset(bytes.data() + kPgAttachmentOffset, 0, sizeof attachment);
        PgEnginePackLong(state, PgEngineGetMemorySize(record));
        PackByteString(state, bytes.data(), int64_t(bytes.size()));
    }
    const int64_t attached = attachment ? PgEngineGetByteSize(attachment) : 0;
    PgEnginePackLong(state, attached);
    // With a size of 0 no byte string follows at all, unlike an empty string, which would be an
    // item. The reader tests the same value.
    if (attached != 0) {
        PgEngineLocked<uint8_t> bytes(attachment);
        PgEnginePackRawBytes(state, bytes.Get(), attached);
    }
}

mem_reference PgEngineReadAttachedData(pg_value_stream* stream, int64_t id) {
    // The shortest record that has room for the whole attachment word.
    constexpr int64_t kSmallest = kPgAttachmentOffset + int64_t(sizeof(mem_reference));
    const int64_t count = PgEngineUnpackValue(stream);
    int64_t length = 0;
    const uint8_t* data = PgEngineUnpackByteString(stream, &length);
    // The record's length is stated twice, as a count and by the byte string itself, and both must
    // agree before memory is allocated.
    if (count != length)
        PgEngineRefuseStream(stream);
    ReadRef record(NewBytes(stream, length, id));
    {
        PgEngineLocked<uint8_t> bytes(record.Get());
        std::memcpy(bytes.Get(), data, size_t(length));
        // The word that held the writer's attachment holds this reader's, or none.
        if (length >= kSmallest)
            std::memset(bytes.Get() + kPgAttachmentOffset, 0, sizeof(mem_reference));
    }
    const int64_t attached = PgEngineUnpackValue(stream);
    if (attached != 0) {
        // Here length is still the record's; the next unpack overwrites it with the attachment's.
        // A record too short for the word cannot take an attachment.
        if (length < kSmallest)
            PgEngineRefuseStream(stream);
        const uint8_t* attachment_data = PgEngineUnpackByteString(stream, &length);
        if (attached != length)
            PgEngineRefuseStream(stream);
        // No stream item is read between here and the copy into the record, so the stream cannot
        // be refused while the attachment belongs to no record.
        const mem_reference attachment = NewBytes(stream, length, id);
        {
            PgEngineLocked<uint8_t> bytes(attachment);
            std::memcpy(bytes.Get(), attachment_data, size_t(length));
        }
        PgEngineLocked<uint8_t> bytes(record.Get());
        std::memcpy(bytes.Get() + kPgAttachmentOffset, &attachment, sizeof attachment);
    }
    return record.Take();
}
