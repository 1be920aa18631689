// Buffered insertion: a host that feeds text piece by piece with changing formats (an
// importer, a paste of many runs) collects the pieces in a buffer of blocks and runs of its
// own and merges them into the text at once, with one layout and one redraw. Buffers nest:
// each open one is pushed on the record's stack. Without an open buffer the same calls insert
// directly.
#pragma once

#include "engine/embed/PgEngineEmbed.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

// One open buffer, in the record's memory group.
struct insert_buffer {
    // Where the buffer goes in, and what it holds so far.
    int64_t insert_at;
    int64_t buffered_size;
    int64_t reserved;
    // The style and format in force at the buffer's end, and the font of its first style.
    uint16_t cur_style;
    uint16_t cur_par;
    uint16_t cur_font;
    // text_block records of the collected text, from one empty block on.
    mem_reference blocks;
    // Runs from the buffer's start; none until the first change of format. Each run holds a
    // use of its record until the merge.
    mem_reference style_runs;
    mem_reference par_runs;
    mem_reference previous;
};

// Pushes a new buffer for the offset (-1: the caret).
void PgEngineBeginBufferedInsert(mem_reference record, int64_t offset);
// Collects the text with the font, style and format given (each may be null: what is in force
// goes on). Without a buffer, the selection gives way and the text goes in at once in those
// formats; answers that insertion's result, and 0 when buffered.
int64_t PgEngineBufferedInsert(mem_reference record, const uint16_t* text, int64_t count,
                               font_record* font, const style_info* style, const par_info* par,
                               int64_t draw_mode);
// Collects an object as its character "[" "]" in a style built over the given one (the
// engine's default when null); without a buffer it is inserted at the selection.
int64_t PgEngineBufferedInsertObject(mem_reference record, mem_reference object,
                                     int64_t style_sheet_id, pg_embed_proc callback,
                                     int64_t caller_value, const style_info* style,
                                     int64_t draw_mode);
// The style that text typed at the end of the innermost buffer would take: the last collected
// character's, as its insertion procedure leaves it for typing (an object's gives plain text).
// False without a buffer.
bool PgEngineBufferedInsertStyle(mem_reference record, style_info* style);
// Pops the innermost buffer and merges it: the old format resumes after the inserted text, the
// caret goes before or after it, and with a draw mode the text is drawn once.
void PgEngineEndBufferedInsert(mem_reference record, bool caret_at_start, int64_t draw_mode);

// Hosts that insert text piecewise keep this work record: a buffer of 4096 units, copies of
// the engine's default style, format and font, and a list of 16-byte records, empty.
constexpr int64_t kPgInsertStateUnits = 4096;
struct pg_insert_state {
    mem_reference text;
    style_info style;
    par_info par;
    font_record font;
    mem_reference list;
};
void PgEngineNewInsertState(engine_globals* globals, pg_insert_state* state);
void PgEngineDisposeInsertState(pg_insert_state* state);
