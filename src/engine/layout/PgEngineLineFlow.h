// The flow of lines through the page area: the rectangles it is made of, repeated page by
// page with the page insets, where a block's first line starts, whether a measured line may
// stay where it is, and where the line after it starts.
#pragma once

#include "engine/layout/PgEngineLineState.h"

#include <cstdint>

// Readies the state's page area and places the first line to build: after the state's kept
// lines when it has some, else after the last line of the nearest earlier block that is not
// hidden, else at the top of the first rectangle. Tells `BeginLineHook` of phase 0.
void PgEngineBeginLines(rozav_rec* rec, line_build_state* state);
// Tells `BeginLineHook` of phase 2.
void PgEngineEndLines(rozav_rec* rec, line_build_state* state);

// The rectangle of a number counted across the repeats, moved to its repeat and with the page
// insets applied (the top inset only with the flag, or for the first rectangle); answers its
// index within the repeat.
int64_t PgEngineGetAreaRect(rozav_rec* rec, int64_t number, line_build_state* state, rectangle* out,
                            co_ordinate* offset, bool top_inset);
// The lowest a line in the numbered rectangle may reach.
int64_t PgEngineAreaBottom(rozav_rec* rec, line_build_state* state, int64_t number);
// The state's rectangle becomes the current one, with the limits of its text.
void PgEngineLoadAreaRect(rozav_rec* rec, line_build_state* state, bool top_inset);
// Moves past rectangles narrower than the minimum line width; true when none was skipped.
bool PgEngineSkipNarrowRects(rozav_rec* rec, line_build_state* state);
// Whether the line with these flags, followed by the offset, makes the next line start in a
// new rectangle: a page or container break, or a paragraph that asks for a new area.
bool PgEngineStartsNewArea(rozav_rec* rec, line_build_state* state, uint16_t flags,
                           int64_t next_offset);
// After an accepted line: where the next one starts.
void PgEngineNextAreaRect(rozav_rec* rec, line_build_state* state);
// Moves the flow to the top of the next rectangle, or of the next page after a page break.
void PgEngineAdvanceArea(rozav_rec* rec, line_build_state* state, uint16_t line_flags);
// The default `AcceptLineHook`: the measured line stays when it fits its rectangle, or moves
// whole to the next rectangle of its width; else it is refused and measured again there.
int64_t PgEngineFitLine(rozav_rec* rec, line_build_state* state);
// Takes the space before of a paragraph's first line away, unless the paragraph asks to
// start a new area and keep it.
void PgEngineDropSpaceBefore(rozav_rec* rec, line_build_state* state);
