// What the data core asks of the drawing side: redrawing text after a change, showing
// and hiding the selection, and the platform's region drawing. A record draws only
// through a port with a platform drawing context, and no such port exists until the
// drawing layer makes one; until then each of these draws nothing.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/styles/PgEngineRunTypes.h"

#include <cstdint>

// Redraws the whole text, or a range of it, with the draw mode; the temporaries stand in
// for the record's own port, visible area and page area for the call.
void PgEngineDisplayAll(mem_reference record, pg_port* port, mem_reference visible,
                        mem_reference page, const co_ordinate* scroll, int64_t draw_mode);
void PgEngineDisplayRange(mem_reference record, int64_t from, int64_t to, pg_port* port,
                          mem_reference visible, mem_reference page, const co_ordinate* scroll,
                          int64_t draw_mode);

// Takes the shown selection off the screen when the flag is set and it is shown.
void PgEngineHideSelection(rozav_rec* rec, bool flag);
// Draws the selection with a cursor verb.
void PgEngineShowSelection(rozav_rec* rec, int64_t verb);
// Calls the cursor hook through the port when there is a caret and neither the caret nor
// the highlight is inactive.
void PgEngineDrawCaret(mem_reference record, int64_t verb);

// The platform's steps of redrawing one rectangle of a region: the first step, and the
// next ones until it answers that it is done.
void PgEngineDrawRegionBegin(rozav_rec* rec, const rectangle* rect, int64_t draw_mode);
bool PgEngineDrawRegionNext(rozav_rec* rec, const rectangle* rect, int64_t draw_mode);
// Draws the decoration line under a span of a word.
void PgEngineDrawDecoration(rozav_rec* rec, const co_ordinate* position, int64_t width,
                            style_walk* walk, int64_t flags);
// Fills a rectangle with the port's background colour at once.
void PgEngineEraseRect(rozav_rec* rec, const rectangle* rect, int64_t draw_mode);
