// The record of an embedded object, one in a memory reference of its own: its type and flags,
// its measures, insets and border, and its data; and the object a style holds.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

// Object types (the low 16 bits of `embed_type`) that the engine treats apart.
constexpr int64_t kPgEmbedRect = 0;
constexpr int64_t kPgEmbedOval = 1;
constexpr int64_t kPgEmbedRoundRect = 2;
constexpr int64_t kPgEmbedPixelMap = 5;
constexpr int64_t kPgEmbedPolygon = 6;
constexpr int64_t kPgEmbedDrawingList = 10;
constexpr int64_t kPgEmbedText = 11;
// The caller's own bytes: the program's every object is of this type.
constexpr int64_t kPgEmbedUserData = 12;
constexpr int64_t kPgEmbedCountedText = 13;
constexpr int64_t kPgEmbedFrame = 14;
constexpr int64_t kPgEmbedPictureRef = 20;
constexpr int64_t kPgEmbedFirstPointer = 23;
constexpr int64_t kPgEmbedLastPointer = 26;
constexpr int64_t kPgEmbedReference = 36;
constexpr int64_t kPgEmbedKeptPointer = 1024;
constexpr int64_t kPgEmbedTypeMask = 0xFFFF;

// Object flags (the bits of `embed_type` above the type).
// Drawn over the whole line run rather than standing on the baseline.
constexpr int64_t kPgEmbedWholeRun = 0x10000;
constexpr int64_t kPgEmbedTrailingBlanks = 0x20000;
constexpr int64_t kPgEmbedShared = 0x40000;
// A copy or paste of the object's style copies the object and its data.
constexpr int64_t kPgEmbedCopyData = 0x80000;
constexpr int64_t kPgEmbedTextClasses = 0x100000;
constexpr int64_t kPgEmbedActivates = 0x2000000;
constexpr int64_t kPgEmbedTextBreakClasses = 0x4000000;
constexpr int64_t kPgEmbedObjectLabel = 0x8000000;
// Inserting an object equal to one already in the text uses that one.
constexpr int64_t kPgEmbedReuseEqual = 0x10000000;

constexpr uint16_t kPgEmbedVersion = 12;
constexpr int kPgEmbedInlineBytes = 88;

struct pg_embed_border {
    int16_t kind; // 0 none, 1 a frame, 2-5 one edge: top, bottom, left, right
    int16_t pen_kind;
    int16_t width;
    int16_t reserved;
    int64_t value;
};

struct pg_embed_rec {
    uint16_t version;
    uint16_t reserved_a[3];
    int64_t embed_type;
    int64_t width;
    int64_t min_width;
    int64_t height;
    // The part of the height below the baseline.
    int64_t descent;
    int64_t reserved_b;
    // The byte count of type-12 data; the pen of frames.
    int64_t data_size;
    int64_t empty_width;
    int64_t reserved_c;
    // Between the object's frame and what it draws: top, bottom, left, right.
    int16_t insets[4];
    void* data;
    mem_reference next_linked;
    mem_reference data2;
    uint8_t inline_data[kPgEmbedInlineBytes];
    pg_embed_border border;
    // Valid only while a hook or the callback runs.
    style_info* cur_style;
    int64_t refcon;
    int64_t style_refcon;
    int64_t style_index;
    int64_t share_count;
};

constexpr int kPgInsetTop = 0;
constexpr int kPgInsetBottom = 1;
constexpr int kPgInsetLeft = 2;
constexpr int kPgInsetRight = 3;

// The object a style holds, or null.
inline mem_reference PgEngineEmbedOf(const style_info* style) {
    return reinterpret_cast<mem_reference>(style->embed_object);
}
