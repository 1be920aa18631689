// The engine's own default hooks: line breaks, keeping lines together, the
// insertion procedure and the conversions between bytes and 16-bit text through the style
// hooks. The default paragraph boundary hook stands with the paragraphs it finds.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/record/PgEngineHooks.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>

struct engine_globals;

// Writes the defaults into the globals' default style, paragraph format and record hooks.
void PgEngineInstallDefaultHooks(engine_globals* globals);

int64_t PgEngineDefaultLineBreak(rozav_rec* rec, const select_pair* block_range, style_walk* walk,
                                 const uint16_t* text, int64_t line_start, int64_t* break_index,
                                 const float* positions, int64_t* width, int64_t force);
void PgEngineDefaultKeepTogether(rozav_rec* rec, text_block* block, const line_change* line,
                                 int64_t from, int64_t to, int64_t kind);
int64_t PgEngineDefaultInsertProc(rozav_rec* rec, style_info* style, int64_t offset);
// The region-refresh procedure in the shape drawing slot.
void PgEngineRegionRefresh(rozav_rec* rec, int64_t rect_number, const rectangle* rect,
                           int64_t draw_mode, int64_t value_b, int64_t phase, int64_t* state);

// A block's loaded bytes become its 16-bit text: kept when they carry a byte-order mark,
// else converted run by run through each style's `bytes_to_unicode`.
void PgEngineBytesToBlockText(rozav_rec* rec, text_block* block, mem_reference bytes);
// The reverse, in place, through each style's `unicode_to_bytes`; answers the bytes.
int64_t PgEngineBlockTextToBytes(rozav_rec* rec, text_block* block);
