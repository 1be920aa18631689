// Queries on the laid-out text: the records of a line, the caret's place and the rectangle of
// a character, the bounds of the text, points turned into offsets, the characters and classes
// at an offset, laying out from an offset, the page count and the page and visible areas.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineSelect.h"

#include <cstdint>

// The number of records of the line that holds record *run_index, which moves back to the
// line's first; start and end are its first offset and the next line's, within the block.
int64_t PgEngineLineRuns(rozav_rec* rec, const text_block* block, int64_t* run_index,
                         int64_t* line_start, int64_t* line_end);
// The caret's horizontal document position: its record's left plus its distance; with the
// line's rectangle and the record's baseline word when asked.
int64_t PgEngineCaretPosition(rozav_rec* rec, const text_block* block, const t_select* point,
                              rectangle* line, int16_t* run_word);
// The rectangle of the character at the offset (zero wide at the end of the text), moved by
// minus the scroll position and scaled when asked; answers its record's baseline word.
int16_t PgEngineCharRect(mem_reference record, int64_t offset, bool scrolled, bool scaled,
                         rectangle* out);
// The union of the laid-out lines, laying out flagged blocks first when asked.
void PgEngineDocumentBounds(mem_reference record, rectangle* out, bool build);
// The offset under a window point (moved by the amount when given).
int64_t PgEnginePointToOffset(mem_reference record, const co_ordinate* point,
                              const co_ordinate* add);
// The offset under a window point: 0 above the text, the text length below or beside it;
// with the style there and its run's range when asked.
int64_t PgEngineStyleAtPoint(mem_reference record, const co_ordinate* point, int64_t mode,
                             style_info* style, select_pair* run);
uint64_t PgEngineCharInfoAt(mem_reference record, int64_t offset, uint64_t mask);
// The units of the whole character at the offset, copied out when asked (at most 16).
int64_t PgEngineCharAt(mem_reference record, int64_t offset, uint16_t* units);
// The classes of the first character at or after *offset that meets the mask, *offset moved
// there; 0 at the end of the text.
uint64_t PgEngineFindCharClass(mem_reference record, uint64_t mask, int64_t* offset,
                               uint16_t* unit);
// The character at the offset in its block's text, which stays locked (released through
// text_ref), with the characters to the block's end; null at or past the end of the text.
const uint16_t* PgEngineTextPointer(mem_reference record, int64_t offset, mem_reference* text_ref,
                                    int64_t* count);
// Lays out from the nearest block at or before the offset's that needs it.
void PgEngineLayoutFrom(mem_reference record, int64_t offset, bool flag);
void PgEngineLayoutFrom(rozav_rec* rec, int64_t offset);
// The number of pages, with the last page's rectangle when asked.
int64_t PgEnginePageCount(mem_reference record, rectangle* page);
void PgEngineGetAreaBounds(mem_reference record, rectangle* page, rectangle* visible);
// Sets the page and visible areas to one rectangle each; a page area of another size lays
// the whole text out again.
void PgEngineSetAreaRects(mem_reference record, const rectangle* page, const rectangle* visible);
// With either flag, marks the whole text for layout and redrawing; with the first, the
// document bounds become the page area's.
void PgEngineInvalidateAll(mem_reference record, bool reset_bounds, bool invalidate);
