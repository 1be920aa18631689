// The state of laying out one text block: the block's characters with their positions and
// classes, the line records built so far, the page-area rectangle the line flow stands in,
// and the special characters and record heights of the line being measured. It lives for one
// block.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstdint>
#include <vector>

// A character of the measured line that needs more than its width: a tab, a line break or
// an optional break. Kept in offset order.
struct special_char_record {
    int64_t offset; // from the block's first character: of the character after it
    float extra_width;
    float natural_width;
    uint16_t tab_info;
    uint16_t class_bits;
};

// Larger than any offset: ends the special list.
constexpr int64_t kPgNoSpecialOffset = 0x7FFFFFF0;

// The height a record of the measured line asks for by its style: the largest of them make the
// line's, and each record's own shifts place its baseline.
struct line_run_height {
    int64_t ascent = 0;
    int64_t descent = 0;
    int64_t leading = 0;
    int64_t superscript = 0;
    int64_t subscript = 0;
    bool counts = false;
};

struct line_build_state {
    rozav_rec* rec = nullptr;
    int64_t block_index = 0;
    int64_t block_begin = 0;
    bool last_block = false;

    // The block's characters, measured.
    const uint16_t* text = nullptr;
    int64_t length = 0;
    const float* positions = nullptr;
    const uint16_t* classes = nullptr;
    style_walk walk{};

    // The records of the lines built so far; those from line_first on belong to the line
    // being measured, which starts at block index line_start.
    std::vector<point_start> lines;
    int64_t line_first = 0;
    int64_t line_start = 0;
    // What the measured line took: characters, and room left at its end.
    int64_t chars_taken = 0;
    int64_t space_left = 0;
    // Flags of the last record of the line before the measured one.
    uint16_t prev_flags = 0;

    // The page area: its bounds, then the rectangles the text flows through.
    std::vector<rectangle> area;
    bool repeats = false;
    int64_t per_repeat = 0; // rectangles per repeat; 0 when the area does not repeat
    int64_t rect_number = 0;
    int64_t start_number = 0; // where the measured line started
    co_ordinate repeat_offset;
    rectangle insets;
    int64_t inset_page = -1;
    // The current rectangle, moved to its repeat and with the page insets applied.
    rectangle line_rect;
    int64_t line_top = 0;
    int64_t left_limit = 0;
    int64_t right_limit = 0;
    // The rectangle of the measured line.
    rectangle work;
    // Set by a line-start hook; 0 is the default fitting, -3 refuses every line.
    int16_t fit_mode = 0;

    std::vector<special_char_record> specials;
    // The heights of the measured line's records, one for each; the room stays for the next.
    std::vector<line_run_height> heights;
};
