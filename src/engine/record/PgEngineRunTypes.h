// The records of formatting runs and of the walker that moves along them.
#pragma once

#include "engine/record/PgEngineStyles.h"

#include <cstdint>

// One entry of a style or paragraph run list: from this offset on, the record at index of
// the style or paragraph table applies.
struct run_record {
    int64_t offset;
    uint16_t index;
    uint8_t run_extra[6];
};
static_assert(sizeof(run_record) == 16);

constexpr uint16_t kPgNoIndex = 0xFFFF;

// A cursor along the text that keeps the style, paragraph format, font and hyperlinks of
// its offset at hand. Between preparation and release it keeps the record's tables and run
// lists locked, so its pointers stay valid.
struct style_walk {
    int64_t offset;
    style_info* cur_style;
    par_info* cur_par;
    font_record* cur_font;
    run_record* next_style_run;
    run_record* next_par_run;
    run_record* style_run;
    run_record* par_run;
    style_info* style_base;
    par_info* par_base;
    font_record* font_base;
    link_record* first_source_link;
    link_record* source_link;
    link_record* first_target_link;
    link_record* target_link;
    style_info composite_style;
    int64_t font_index;
    int64_t text_size;
    uint64_t record_flags;
    uint16_t overlay_style_id;
    // Where the locked lists begin and end, so that no step leaves them.
    run_record* first_style_run;
    run_record* first_par_run;
    run_record* last_style_run;
    run_record* last_par_run;
    link_record* last_source_link;
    link_record* last_target_link;
};
