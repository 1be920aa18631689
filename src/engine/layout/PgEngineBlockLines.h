// What the line builder keeps with a block: its line records ending with the end record, its
// bounds, its line and paragraph counts, and the moving of lines that kept their text when
// the block's place changed.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/layout/PgEngineLineState.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>
#include <vector>

// The block's records become the lines, followed by the end record; its bounds and its
// copy of the last line follow them.
void PgEngineStoreBlockLines(rozav_rec* rec, text_block* block,
                             const std::vector<point_start>& lines);
// Moves the lines of a block that kept its text to the block's new place, with the block's
// bottom before the block laid-out hook ran. False when its lines cannot simply move (they
// would cross a page differently): the block is then marked for measuring.
bool PgEngineRepositionLines(rozav_rec* rec, text_block* block, int64_t first_offset,
                             line_change* change, int64_t* bottom);
// Moves one line, its count records from `line` on, that kept its text to where the builder
// places it next, from the state's line top in its rectangle: on to the next rectangle when it
// does not fit, its records marked with their new rectangle, the line top set below it. False,
// with the state as it was, when the line cannot simply move: its space before would come or
// go at a rectangle's top, or its new rectangle has another width.
bool PgEngineMoveLine(rozav_rec* rec, line_build_state* s, point_start* line, size_t count);
// The running totals of lines and paragraphs before the block, and the block's own counts.
void PgEngineCountBlockLines(rozav_rec* rec, text_block* block);
// The union of the rectangles of the block's lines that are not hidden.
void PgEngineComputeBlockBounds(rozav_rec* rec, text_block* block);
// In lazy layout: a block that was never laid out gets the height of its line count.
void PgEngineEstimateBlockLines(rozav_rec* rec, int64_t index);
