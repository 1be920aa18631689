// One end of a selection, or the caret: its text offset with the on-screen facts that the
// caret and highlight code need. A record's selection is a list of these in pairs; an offset is
// clamped to the text or taken from the caret, and every end marked for locating again.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"

#include <cstdint>

struct rozav_rec;

// `flags` of a selection record.
constexpr uint16_t kPgSelectRecompute = 0x0001;
constexpr uint16_t kPgSelectAtLineEnd = 0x0002;
constexpr uint16_t kPgSelectShape = 0x0004;
constexpr uint16_t kPgSelectControlUnits = 0x0008;
constexpr uint16_t kPgSelectWordMode = 0x0010;
constexpr uint16_t kPgSelectTracksMouse = 0x0020;
constexpr uint16_t kPgSelectPastEnd = 0x0040;
constexpr uint16_t kPgSelectBackward = 0x0100;
constexpr uint16_t kPgSelectForward = 0x0200;
constexpr uint16_t kPgSelectDirections = 0x0F00;

struct t_select {
    int64_t offset;
    int64_t word_begin;
    int64_t word_end;
    co_ordinate end_point;
    uint16_t line_run;
    uint16_t flags;
    uint32_t reserved;
    int64_t hit_offset;
    int64_t caret_h;
    int64_t saved_caret_h;
};

// -1 is the caret's offset; other values are clamped to the text.
int64_t PgEngineClampOffset(const rozav_rec* rec, int64_t offset);
// Marks every selection record for locating again.
void PgEngineMarkSelection(rozav_rec* rec);
