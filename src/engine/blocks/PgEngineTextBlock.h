// A text block: a bounded run of a record's characters with the line records that lay it
// out. Consecutive blocks cover the text without gaps; one exists even for empty text.
#pragma once

#include "engine/blocks/PgEnginePointStart.h"
#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"

#include <cstdint>

// `flags` of a block.
constexpr uint16_t kPgBlockRebuild = 0x0001;
constexpr uint16_t kPgBlockMoved = 0x0002;
constexpr uint16_t kPgBlockLinesKept = 0x0004;
constexpr uint16_t kPgBlockMergeNext = 0x0010;
constexpr uint16_t kPgBlockSkipped = 0x0020;
constexpr uint16_t kPgBlockLinesInvalid = 0x0080;
constexpr uint16_t kPgBlockStopsDrawing = 0x0100;
constexpr uint16_t kPgBlockBoundsStale = 0x0800;
constexpr uint16_t kPgBlockNotLaidOut = 0x4000;
constexpr uint16_t kPgBlockNeedsLayout = 0x4001;

// `load_state` of a block.
constexpr uint8_t kPgBlockLocated = 0x01;
constexpr uint8_t kPgBlockSourceMarked = 0x04;

struct text_block {
    int64_t begin;
    int64_t end;
    rectangle bounds;
    mem_reference text;  // 16-bit units; null while not loaded from the text source
    mem_reference lines; // point_start records ending with a terminator
    uint16_t flags;
    uint16_t line_count;
    uint16_t par_count;
    uint8_t load_state;
    uint8_t reserved_a;
    int64_t source_pos;
    int64_t text_kind;
    int64_t first_line;
    int64_t first_par;
    // The block's last line record, with the last line's rectangle, for placing the next
    // block.
    point_start end_record;
    mem_reference extra_ref;
};

// A document offset tied to an exclusion rectangle (numbered from 1).
struct exclusion_anchor {
    int64_t offset;
    uint16_t rect_number;
    uint16_t reserved[3];
};
