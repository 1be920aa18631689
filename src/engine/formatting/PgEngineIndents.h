// Paragraph indents over the selection with the page-area edges around them, the page-area
// rectangle of an offset, and paragraph hooks installed into the formats that match a pattern.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

struct pg_indents {
    int64_t left = 0;
    int64_t right = 0;
    int64_t first = 0;
};

// The host's two words of a paragraph format.
constexpr int kPgParHostWordA = 14;
constexpr int kPgParHostWordB = 15;

// The indents of the ranges (the selection's when null) with a mask of those that are the same
// throughout, and the left and right edges of the page-area rectangle at the first range's
// start when asked. Answers that start.
int64_t PgEngineGetIndents(mem_reference record, const select_pair* range, pg_indents* indents,
                           pg_indents* mask, int64_t* left_edge, int64_t* right_edge);
void PgEngineSetIndents(mem_reference record, const select_pair* range, const pg_indents* indents,
                        const pg_indents* mask, int64_t draw_mode);
// The page-area rectangle that holds the offset's line (rectangle 0 when the shift is -1),
// moved to its page, and down by the shift when it is 0 or more.
void PgEnginePageRectAt(rozav_rec* rec, int64_t offset, int64_t shift, rectangle* out);
// Copies the eight hooks and the two host words into every format that matches the pattern.
void PgEngineSetMatchingParHooks(mem_reference record, const pg_par_hooks* hooks,
                                 const par_info* pattern, const par_info* mask,
                                 const par_info* and_mask, int64_t word_a, int64_t word_b,
                                 bool invalidate, int64_t draw_mode);
