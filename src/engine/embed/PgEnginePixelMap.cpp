// Pixel maps, the header and pixels that a type-5 object holds, and the records of attached data
// that carry them.
#include "engine/embed/PgEnginePicture.h"

#include "engine/memory/PgEngineFailure.h"
#include "engine/memory/PgEngineLocked.h"

#include <cstring>

namespace {

constexpr int64_t kMaxDepth = 32;

// The byte every pixel byte takes: the fill's low depth bits repeated across the byte, 0 for
// depths above 8.
uint8_t FillByte(int64_t fill, int64_t depth) {
    if (depth > 8)
        return 0;
    // At depth 4 a fill of 0xA gives 0xAA; at depth 1 a fill of 1 gives 0xFF. Higher bits of the
    // fill are dropped first, so they cannot spill into the neighbouring copy.
    const uint32_t bits = uint32_t(fill) & ((1u << depth) - 1);
    uint32_t byte = 0;
    for (int64_t i = 0; i < 8 / depth; ++i)
        byte = byte << depth | bits;
    return uint8_t(byte);
}

} // namespace

// Ten pixels at depth 1 make (10 + 31) >> 5 = 1 word, 4 bytes; five pixels at depth 8 make 71 >> 5
// = 2 words, 8 bytes.
int64_t PgEnginePixelRowBytes(int64_t width, int64_t depth) {
    return ((depth * width + 31) >> 5) * 4;
}

void PgEngineNewPixelMap(const pg_port* port, const rectangle* rect, int64_t depth,
                         mem_reference color_table, int64_t refcon, int64_t fill,
                         mem_reference out) {
    const int64_t width = rect->right - rect->left;
    const int64_t height = rect->bottom - rect->top;
    // Width, height and row bytes all go into 16-bit header fields, so larger values are refused
    // before the reference is resized. At depth 32 a width of 8191 still fits (32764 row bytes),
    // while 8192 does not.
    if (depth < 1 || depth > kMaxDepth || width <= 0 || height <= 0 || width > INT16_MAX ||
        height > INT16_MAX)
        PgEngineRaise(PgEngineGetMemoryGlobals(out), kPgBadSignature, out);
    const int64_t row_bytes = PgEnginePixelRowBytes(width, depth);
    if (row_bytes > INT16_MAX || row_bytes * height > kPgMaxPixelBytes)
        PgEngineRaise(PgEngineGetMemoryGlobals(out), kPgBadSignature, out);
    PgEngineSetMemorySize(out, kPgPixelMapHeaderBytes + row_bytes * height);
    pg_pixel_map_header header{};
    header.version = 256;
    const int64_t resolution = port ? port->resolution : 0;
    header.resolution_h = int64_t(uint64_t(resolution) << 16);
    header.resolution_v = resolution & ~int64_t(0xFFFF);
    header.bounds = *rect;
    header.width = int16_t(width);
    header.height = int16_t(height);
    header.depth = int16_t(depth);
    header.row_bytes = int16_t(row_bytes);
    // The table becomes the attachment that goes with the map when it is disposed as attached
    // data. Above depth 8 the map holds none, and the caller's table is not tied to it.
    header.color_table = depth <= 8 ? color_table : nullptr;
    header.refcon = refcon;
    PgEngineLocked<uint8_t> bytes(out);
    // The struct is shorter than the 86 header bytes, so the bytes between them are cleared here.
    std::memset(bytes.Get(), 0, kPgPixelMapHeaderBytes);
    std::memcpy(bytes.Get(), &header, sizeof header);
    std::memset(bytes.Get() + kPgPixelMapHeaderBytes, FillByte(fill, depth),
                size_t(row_bytes * height));
}

bool PgEngineIsWholePixelMap(const uint8_t* bytes, int64_t length) {
    if (length < kPgPixelMapHeaderBytes)
        return false;
    pg_pixel_map_header header{};
    std::memcpy(&header, bytes, sizeof header);
    // Two negative factors would give a plausible positive product, and a single one would pass
    // both size tests below.
    if (header.row_bytes < 0 || header.height < 0)
        return false;
    const int64_t pixels = int64_t(header.row_bytes) * header.height;
    return pixels <= kPgMaxPixelBytes && pixels <= length - kPgPixelMapHeaderBytes;
}

mem_reference PgEngineAttachmentOf(mem_reference record) {
    if (!record || PgEngineGetByteSize(record) < kPgAttachmentOffset + int64_t(sizeof(void*)))
        return nullptr;
    PgEngineLocked<uint8_t> bytes(record);
    mem_reference attachment = nullptr;
    std::memcpy(&attachment, bytes.Get() + kPgAttachmentOffset, sizeof attachment);
    return attachment;
}

void PgEngineDisposeAttachedData(mem_reference record) {
    if (!record)
        return;
    // The attachment has to be read while the record still exists.
    PgEngineDisposeIfAny(PgEngineAttachmentOf(record));
    PgEngineDisposeIfAny(record);
}

// The plain duplicate still names the original's attachment. Its ninth word is overwritten with
// the new copy, since two records owning one attachment would dispose it twice.
mem_reference PgEngineDuplicateAttachedData(mem_reference record) {
    const mem_reference attachment = PgEngineAttachmentOf(record);
    const mem_reference copy = PgEngineDuplicateMemory(record);
    if (attachment) {
        const mem_reference attachment_copy = PgEngineDuplicateMemory(attachment);
        PgEngineLocked<uint8_t> bytes(copy);
        std::memcpy(bytes.Get() + kPgAttachmentOffset, &attachment_copy, sizeof attachment_copy);
    }
    return copy;
}
