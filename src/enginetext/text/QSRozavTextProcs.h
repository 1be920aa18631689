// The engine procedures that every engine text puts into its record's procedure table: line
// heights that follow the document leading, invisibles in the text's own colour, page
// backgrounds, change notices to the text and its text processors, and typing under change
// tracking. Each finds its text through the record's owner and leaves a record of no owner,
// or of another, to the engine.
// Defined with the procedures (enginetext/procs/QSRozavTextProcs.cpp).
#pragma once

#include "engine/record/PgEngineHooks.h"

// Finishes a line as the engine does, then makes it taller or shorter by the paragraph's
// negative extra leading, the document leading and, for a paged text, the space its pages ask.
void QSLineHeightProc(rozav_rec* rec, line_build_state* state, point_start* first, int64_t count,
                      rectangle* line, par_info* format);
// The same, adding the space of a dual dialogue open for editing.
void QSLineHeightWithDualDialogueProc(rozav_rec* rec, line_build_state* state, point_start* first,
                                      int64_t count, rectangle* line, par_info* format);
// The engine's marks for invisible characters, drawn in the text's invisibles colour.
void QSDrawInvisiblesProc(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t offset,
                          int64_t count, const point_start* run, const co_ordinate* position,
                          int64_t drawMode);
// Paints the visible area outside the page in the record's background colour.
void QSDrawPageBackgroundProc(rozav_rec* rec, const rectangle* rects, int64_t count, int64_t page,
                              const co_ordinate* offset, int64_t drawMode);
// After each insertion or deletion: the text's InsertDelete, then its text processors.
void QSTextChangedProc(rozav_rec* rec, int64_t offset, int64_t delta, int64_t kind);

// Puts the engine text's procedures into the table.
void QSInstallRozavTextProcs(pg_record_hooks& hooks);
