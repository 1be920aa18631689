// The line records of a text block: one per run of text within a laid-out line.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"

#include <cstdint>

// `flags` of a line record.
constexpr uint16_t kPgRunEndsLine = 0x8000;
constexpr uint16_t kPgRunLastParLine = 0x4000;
constexpr uint16_t kPgRunLineBreak = 0x2000;
constexpr uint16_t kPgRunRightToLeft = 0x1000;
constexpr uint16_t kPgRunKept = 0x0800;
constexpr uint16_t kPgRunStartsLine = 0x0400;
constexpr uint16_t kPgRunFirstParLine = 0x0200;
constexpr uint16_t kPgRunOptionalBreak = 0x0100;
constexpr uint16_t kPgRunEndsAtTab = 0x0080;
constexpr uint16_t kPgRunEndsAtMark = 0x0010;
constexpr uint16_t kPgRunEndsInBreak = 0x600C;
constexpr uint16_t kPgRunTerminator = 0xFFFF;

struct point_start {
    uint16_t offset;  // from the block's begin offset
    uint16_t extra;   // extra width: 13 bits, bit 14 negative; 0 when bit 13 or 15 is set
    int16_t baseline; // from the run's bottom up to its baseline
    uint16_t flags;
    int64_t page_rect_index;
    rectangle bounds;
};
static_assert(sizeof(point_start) == 48);
