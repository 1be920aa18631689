// The three tables of replaceable procedures through which the engine measures, draws,
// classifies, converts and lays out text: seventeen hooks in every text style, eight in
// every paragraph format and thirty-six in every document record, each in slot order.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"

#include <cstdint>

struct engine_globals;
struct line_build_state;
struct mem_block;
struct pg_port;
struct font_record;
struct par_info;
struct point_start;
struct rozav_rec;
struct style_info;
struct style_walk;
struct t_select;
struct text_block;

// Style hooks.
using pg_style_init_proc = void (*)(rozav_rec* rec, style_info* style, font_record* font);
using pg_style_install_proc = void (*)(rozav_rec* rec, style_info* style, font_record* font,
                                       style_info* composite, int64_t overlay_id, int64_t flags);
using pg_measure_proc = void (*)(rozav_rec* rec, style_walk* walk, const uint16_t* text,
                                 int64_t count, int64_t extra_width, float* positions,
                                 uint16_t* types);
using pg_merge_proc = int64_t (*)(rozav_rec* rec, style_info* style, style_info* neighbour);
// The character's class bits ANDed with the mask.
using pg_char_info_proc = uint64_t (*)(rozav_rec* rec, style_walk* walk, const uint16_t* block_text,
                                       int64_t block_begin, int64_t offset_base,
                                       int64_t block_length, int64_t index, uint64_t mask);
using pg_draw_proc = void (*)(rozav_rec* rec, style_walk* walk, const uint16_t* text,
                              int64_t offset, int64_t count, const point_start* run,
                              const co_ordinate* position, int64_t draw_mode);
using pg_duplicate_proc = void (*)(rozav_rec* source, rozav_rec* rec, int64_t reason,
                                   style_info* table, style_info* style);
using pg_delete_style_proc = void (*)(rozav_rec* rec, engine_globals* globals, int64_t reason,
                                      style_info* table, style_info* style);
using pg_alter_style_proc = void (*)(rozav_rec* rec, style_info* old_style, style_info* new_style,
                                     style_info* mask);
using pg_save_style_proc = void (*)(rozav_rec* rec, style_info* style);
// Text in the style is being copied (kinds 0 and 3) or deleted (kinds 1 and 13).
using pg_text_proc = void (*)(rozav_rec* rec, style_info* style, int64_t kind, int64_t start,
                              int64_t length);
// Non-zero when it changed the copy of the style it was given.
using pg_insert_proc = int64_t (*)(rozav_rec* rec, style_info* style, int64_t offset);
// The verbs of a mouse event, for the track hook and for tracking a click or drag.
constexpr int64_t kPgMouseDown = 0;
constexpr int64_t kPgMouseMoved = 1;
constexpr int64_t kPgMouseUp = 2;
// A mouse event at the selection point under the window point; non-zero when the style took it.
using pg_track_proc = int64_t (*)(rozav_rec* rec, style_info* style, int64_t verb, t_select* point,
                                  const co_ordinate* window_point, int64_t modifiers);
using pg_activate_proc = void (*)(rozav_rec* rec, style_info* style, int64_t start, int64_t length,
                                  int64_t highlight_state, int64_t caret_state);
using pg_bytes_to_unicode_proc = int64_t (*)(const uint8_t* bytes, uint16_t* units,
                                             font_record* font, int64_t byte_count, rozav_rec* rec,
                                             style_info* style);
using pg_unicode_to_bytes_proc = int64_t (*)(const uint16_t* units, uint8_t* bytes,
                                             font_record* font, int64_t unit_count, rozav_rec* rec,
                                             style_info* style);

struct pg_style_hooks {
    pg_style_init_proc init;
    pg_style_install_proc install;
    pg_measure_proc measure;
    pg_merge_proc merge;
    pg_char_info_proc char_info;
    pg_draw_proc draw;
    pg_duplicate_proc duplicate;
    pg_delete_style_proc delete_style;
    pg_alter_style_proc alter_style;
    pg_save_style_proc save_style;
    pg_text_proc copy_text;
    pg_text_proc delete_text;
    pg_insert_proc insert_proc;
    pg_track_proc track_ctl;
    pg_activate_proc activate_proc;
    pg_bytes_to_unicode_proc bytes_to_unicode;
    pg_unicode_to_bytes_proc unicode_to_bytes;
};
static_assert(sizeof(pg_style_hooks) == 17 * sizeof(void*));

// Paragraph hooks. Slots 0, 1 and 3 draw a line: its extras, its text in place of the
// engine's own drawing, and what the display adds while the line is drawn.
using pg_par_line_proc = void (*)(rozav_rec* rec, style_walk* walk, int64_t offset, int64_t length,
                                  text_block* block, point_start* first_run, point_start* last_run,
                                  point_start* previous_line, point_start* line_start,
                                  const co_ordinate* point, const rectangle* rect, int64_t flag);
// The position at which the text after a tab starts.
using pg_tab_proc = int64_t (*)(rozav_rec* rec, style_walk* walk, int64_t tab_position,
                                int64_t offset_after, int64_t line_left, int64_t chars_left,
                                const float* positions, int64_t* tab_index);
using pg_par_added_proc = void (*)(rozav_rec* source, rozav_rec* rec, int64_t reason,
                                   par_info* table, par_info* format);
using pg_par_removed_proc = void (*)(rozav_rec* rec, int64_t reason, par_info* table,
                                     par_info* format);
using pg_par_set_proc = void (*)(rozav_rec* rec, par_info* old_format, par_info* new_format,
                                 int64_t count, int64_t changed);
using pg_par_named_change_proc = void (*)(rozav_rec* rec, par_info* definition, par_info* derived,
                                          par_info* mask);

struct pg_par_hooks {
    pg_par_line_proc line_glitter;
    pg_par_line_proc line_draw;
    pg_tab_proc tab_proc;
    pg_par_line_proc display_line;
    pg_par_added_proc format_added;
    pg_par_removed_proc format_removed;
    pg_par_set_proc format_set;
    pg_par_named_change_proc named_format_changed;
};
static_assert(sizeof(pg_par_hooks) == 8 * sizeof(void*));

// What the line builder hands the line hooks about the line it has just built.
struct line_info {
    int64_t begin;      // document offset of the line's first character
    int64_t end;        // document offset after its last character
    int64_t right_edge; // the right edge available to the line
};

// The measured line, grown by the line-adjustment hook.
struct line_totals {
    int64_t height;
};

// What laying out a block changed: the first and last document offsets of the changed
// lines, 0x0002 in flags when the change stayed inside one line, and the line's extent.
// The line counts tell how many lines and line records changed; -1 in `to_end` when the
// change runs to the end of the text.
struct line_change {
    int64_t first_offset;
    int64_t last_offset;
    int64_t flags;
    rectangle extent;
    uint16_t changed_lines;
    uint16_t changed_records;
    int32_t to_end;
};

// `flags` of a line change.
constexpr int64_t kPgChangeInOneLine = 0x0002;

// A document offset pair, as paragraph and word bounds answer it.
struct select_pair {
    int64_t begin;
    int64_t end;
};

// Record hooks. The generic form stands in the slots whose callers live outside the
// engine core; "returns its sixth argument" defaults answer `a5`.
using pg_generic_hook = int64_t (*)(rozav_rec* rec, int64_t a1, int64_t a2, int64_t a3, int64_t a4,
                                    int64_t a5);
using pg_build_line_proc = void (*)(rozav_rec* rec, text_block* block, line_change* change,
                                    int64_t flag);
// Told of the line builder's phases: 0 when a block's state is ready, 1 before each line, 2
// after the last line.
using pg_begin_line_proc = void (*)(rozav_rec* rec, line_build_state* state, int64_t phase);
// Finishes a measured line: its records, its rectangle (grown when the line grows) and the
// paragraph format of its text.
using pg_finish_line_proc = void (*)(rozav_rec* rec, line_build_state* state, point_start* first,
                                     int64_t count, rectangle* line, par_info* format);
using pg_measure_line_proc = void (*)(rozav_rec* rec, line_build_state* state);
// The length of a segment that the line may take, at most the length given.
using pg_run_length_proc = int64_t (*)(rozav_rec* rec, line_build_state* state,
                                       const uint16_t* text, point_start* record, int64_t start,
                                       int64_t length);
// Non-zero when the measured line may stay where it is.
using pg_accept_line_proc = int64_t (*)(rozav_rec* rec, line_build_state* state);
// The class bits of a character after the program had its say.
using pg_class_override_proc = uint64_t (*)(rozav_rec* rec, uint16_t character, int64_t units,
                                            style_info* style, font_record* font,
                                            uint64_t class_bits);
using pg_line_adjust_proc = void (*)(rozav_rec* rec, const line_info* line, point_start* first_run,
                                     int64_t run_count, line_totals* totals, par_info* format);
// Answers 1 when the line ends on a break-after character.
using pg_line_break_proc = int64_t (*)(rozav_rec* rec, const select_pair* block_range,
                                       style_walk* walk, const uint16_t* text, int64_t line_start,
                                       int64_t* break_index, const float* positions, int64_t* width,
                                       int64_t force);
using pg_hilite_region_proc = void (*)(rozav_rec* rec, t_select* selections, int64_t pair_count,
                                       mem_block* shape);
using pg_draw_hilite_proc = void (*)(rozav_rec* rec, mem_block* shape);
using pg_block_proc = void (*)(rozav_rec* rec, text_block* block);
// The split offset of a block, relative to its begin; 0 for no split.
using pg_split_point_proc = int64_t (*)(rozav_rec* rec, text_block* block);
using pg_cursor_proc = void (*)(rozav_rec* rec, t_select* selection, int64_t verb);
using pg_blink_proc = void (*)(rozav_rec* rec, int64_t verb, int64_t pending_keys);
using pg_point_to_select_proc = void (*)(rozav_rec* rec, const co_ordinate* point, int64_t mode,
                                         t_select* selection);
using pg_font_proc = void (*)(rozav_rec* rec, font_record* font);
// Scrolls by a verb on each axis while the mouse drags outside the visible area; the point
// moves with the text when the drawing does not follow the scroll position.
using pg_auto_scroll_proc = void (*)(rozav_rec* rec, int64_t h_verb, int64_t v_verb,
                                     co_ordinate* point, int64_t draw_mode);
// Told of the pixels scrolled on one axis: the amount before the pixels move, 0 after.
using pg_scroll_proc = void (*)(rozav_rec* rec, int64_t verb, int64_t h, int64_t v);
// Told of the shape that scrolling redraws, before (phase 0) and after (phase 1).
using pg_post_scroll_proc = void (*)(rozav_rec* rec, mem_block* shape, const co_ordinate* scroll,
                                     int64_t phase);
// With a range, fills it with the paragraph that holds its begin offset; without one,
// answers whether the caret stands at a paragraph start.
using pg_par_boundary_proc = bool (*)(rozav_rec* rec, select_pair* range);
using pg_shape_draw_proc = void (*)(rozav_rec* rec, int64_t rect_number, const rectangle* rect,
                                    int64_t value_a, int64_t value_b, int64_t phase,
                                    int64_t* state);
// The one character that typing a straight quote at the offset inserts; answers the count.
using pg_smart_quote_proc = int64_t (*)(rozav_rec* rec, int64_t offset, uint64_t class_bits,
                                        uint16_t* character, int64_t* count);
// After a block is laid out, with how: 0 lines moved only, 1 empty or hidden block, 3 beyond
// the page area, 4 lines reused in part, 5 all lines measured.
using pg_keep_together_proc = void (*)(rozav_rec* rec, text_block* block, const line_change* line,
                                       int64_t from, int64_t to, int64_t kind);
using pg_text_change_proc = void (*)(rozav_rec* rec, int64_t offset, int64_t delta, int64_t value);
using pg_drag_select_proc = void (*)(rozav_rec* rec, const co_ordinate* point, int64_t verb,
                                     int64_t modifiers);
using pg_port_proc = void (*)(rozav_rec* rec, int64_t verb, void* port, int64_t extra);
// The insets of a page: only the top and bottom are used.
using pg_page_inset_proc = void (*)(rozav_rec* rec, int64_t page, rectangle* insets,
                                    co_ordinate* offset);
// Draws the frame of one page (page -1 is the last one drawn), or of all when they do not
// repeat; the offset moves the rectangles to the page.
using pg_page_frame_proc = void (*)(rozav_rec* rec, const rectangle* rects, int64_t count,
                                    int64_t page, const co_ordinate* offset, int64_t draw_mode);
// Draws over a page after its text.
using pg_page_overlay_proc = void (*)(rozav_rec* rec, const rectangle* rects, int64_t page,
                                      const co_ordinate* offset);
// Called before (phase 0) and after (phase 1) an offscreen display.
using pg_background_proc = void (*)(rozav_rec* rec, int64_t phase, pg_port* port,
                                    const rectangle* update, int64_t offset);
using pg_key_insert_proc = int64_t (*)(rozav_rec* rec, const uint16_t* keys, int64_t count,
                                       int64_t draw_mode);
using pg_select_change_proc = void (*)(rozav_rec* rec, int64_t modifiers, int64_t start,
                                       int64_t end);
// Offered a typed key before the key insertion puts it in (position -1: the selection, mode 0,
// the modifier word, the draw mode and the writer index); answers 0 when the key was taken
// care of and must not go in.
using pg_insert_text_proc = int64_t (*)(rozav_rec* rec, const uint16_t* keys, int64_t count,
                                        int64_t position, int64_t mode, int64_t modifiers,
                                        int64_t draw_mode, int64_t writer);

struct pg_record_hooks {
    pg_begin_line_proc line_init_hook;            // 0
    pg_build_line_proc build_line_hook;           // 1
    pg_finish_line_proc line_adjust_hook;         // 2
    pg_measure_line_proc line_measure_hook;       // 3
    pg_run_length_proc line_value_hook;           // 4
    pg_line_break_proc line_break_hook;           // 5
    pg_hilite_region_proc hilite_region_hook;     // 6
    pg_draw_hilite_proc draw_hilite_hook;         // 7
    pg_block_proc load_block_text;                // 8
    pg_split_point_proc block_split_point;        // 9
    pg_cursor_proc cursor_hook;                   // 10
    pg_blink_proc blink_hook;                     // 11
    pg_point_to_select_proc point_to_select_hook; // 12
    pg_font_proc font_hook;                       // 13
    pg_draw_proc invisibles_hook;                 // 14
    pg_auto_scroll_proc auto_scroll_hook;         // 15
    pg_scroll_proc scroll_notify_hook;            // 16
    pg_post_scroll_proc post_scroll_hook;         // 17
    pg_page_frame_proc page_frame_hook;           // 18
    pg_page_overlay_proc page_overlay_hook;       // 19
    pg_background_proc background_hook;           // 20
    pg_generic_hook wait_hook;                    // 21
    pg_generic_hook hook_22;                      // 22
    pg_par_boundary_proc par_boundary_hook;       // 23
    pg_shape_draw_proc shape_draw_hook;           // 24
    pg_smart_quote_proc smart_quote_hook;         // 25
    pg_keep_together_proc keep_together_hook;     // 26
    pg_text_change_proc text_change_hook;         // 27
    pg_drag_select_proc drag_select_hook;         // 28
    pg_port_proc port_hook;                       // 29
    pg_page_inset_proc page_inset_hook;           // 30
    pg_class_override_proc class_override_hook;   // 31
    pg_accept_line_proc accept_line_hook;         // 32
    pg_key_insert_proc key_insert_hook;           // 33
    pg_select_change_proc select_change_hook;     // 34
    pg_insert_text_proc insert_text_hook;         // 35
};
static_assert(sizeof(pg_record_hooks) == 36 * sizeof(void*));

// Character classes that `char_info` answers and the engine itself tests.
constexpr uint64_t kPgCharBlank = 0x0001;
constexpr uint64_t kPgCharWordBreak = 0x0002;
constexpr uint64_t kPgCharWordDelimiter = 0x0004;
constexpr uint64_t kPgCharBreakAfter = 0x0008;
constexpr uint64_t kPgCharBreakAfterThis = 0x0010;
constexpr uint64_t kPgCharControl = 0x0040;
constexpr uint64_t kPgCharPrintable = 0x0020;
constexpr uint64_t kPgCharDelete = 0x0080;
constexpr uint64_t kPgCharParEnd = 0x0100;
constexpr uint64_t kPgCharSoftLineEnd = 0x0200;
constexpr uint64_t kPgCharTab = 0x0400;
constexpr uint64_t kPgCharFirstUnit = 0x0800;
constexpr uint64_t kPgCharLastUnit = 0x1000;
constexpr uint64_t kPgCharInnerUnit = 0x2000;
constexpr uint64_t kPgCharContinuation = 0x3000;
constexpr uint64_t kPgCharContainerBreak = 0x4000;
constexpr uint64_t kPgCharPageBreak = 0x8000;
// Characters that end a line: paragraph and line breaks, container and page breaks.
constexpr uint64_t kPgCharLineEnding = 0xC300;
constexpr uint64_t kPgCharNoLineEnd = 0x10000;
constexpr uint64_t kPgCharNoLineStart = 0x20000;
constexpr uint64_t kPgCharDecimal = 0x80000;
constexpr uint64_t kPgCharUpperCase = 0x00100000;
constexpr uint64_t kPgCharPlain = 0x00200000;
constexpr uint64_t kPgCharByCategory = 0x01000000;
constexpr uint64_t kPgCharMultiUnit = 0x02000000;
constexpr uint64_t kPgCharStraightQuote = 0x04000000;
constexpr uint64_t kPgCharSingleQuote = 0x08000000;
constexpr uint64_t kPgCharOpeningQuote = 0x10000000;
constexpr uint64_t kPgCharClosingQuote = 0x20000000;
constexpr uint64_t kPgCharQuotes = 0x3C000000;
