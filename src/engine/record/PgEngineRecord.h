// The engine's document record: one styled text with its areas, selection, style tables,
// runs, text blocks, drawing port, hooks and page settings. It lives in a memory reference
// of one record and is passed everywhere as that reference.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineHooks.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

struct engine_globals;

// `attributes` of a record.
constexpr uint64_t kPgAttrNoWrap = 0x1;
constexpr uint64_t kPgAttrSoftBreakNoStop = 0x2;
constexpr uint64_t kPgAttrNoLeading = 0x4;
constexpr uint64_t kPgAttrHideCaret = 0x8;
constexpr uint64_t kPgAttrIgnoreScroll = 0x10;
constexpr uint64_t kPgAttrLineCounting = 0x20;
constexpr uint64_t kPgAttrHideHidden = 0x40;
constexpr uint64_t kPgAttrShowInvisibles = 0x80;
constexpr uint64_t kPgAttrNeedsRedraw = 0x400;
constexpr uint64_t kPgAttrSmartQuotes = 0x800;
constexpr uint64_t kPgAttrKeepTrailingBlanks = 0x1000;
constexpr uint64_t kPgAttrNoBreakAfter = 0x2000;
constexpr uint64_t kPgAttrHighlightInactive = 0x10000;
constexpr uint64_t kPgAttrCaretInactive = 0x20000;
constexpr uint64_t kPgAttrCaretShown = 0x40000;
constexpr uint64_t kPgAttrScaledDrawing = 0x80000;
constexpr uint64_t kPgAttrEraseEmpty = 0x100000;
// Drawing for print: no highlight, no invisibles, no backgrounds.
constexpr uint64_t kPgAttrDrawFrozen = 0x200000;
constexpr uint64_t kPgAttrBorrowedPort = 0x800000;
constexpr uint64_t kPgAttrKeepTrailingPar = 0x1000000;
constexpr uint64_t kPgAttrHideHiddenSecond = 0x4000000;
constexpr uint64_t kPgAttrFixedTabs = 0x10000000;
constexpr uint64_t kPgAttrLazyLayout = 0x40000000;
constexpr uint64_t kPgAttrChanged = 0x80000000;

// `state_flags` of a record.
constexpr uint64_t kPgStateApplyingNamedStyle = 0x100;
constexpr uint64_t kPgStateKeepUnusedStyles = 0x1000;
constexpr uint64_t kPgStateKeepBlocks = 0x1000;
constexpr uint64_t kPgStateOverflow = 0x2000;
constexpr uint64_t kPgStateCreated = 0x8000;
// Keys may not edit the text: set while the mouse is down, and by the text itself.
constexpr uint64_t kPgStateNoKeys = 0x40000;
constexpr uint64_t kPgStateNoHorizontalScroll = 0x80000;
constexpr uint64_t kPgStateNoVerticalScroll = 0x100000;
constexpr uint64_t kPgStatePageFramesDue = 0x400000;
constexpr uint64_t kPgStateExtending = 0x2000000;
constexpr uint64_t kPgStateNoTargetLinkStyles = 0x1000000;
constexpr uint64_t kPgStateActive = 0x80000000;

// `share_flags` of a linked record.
constexpr uint64_t kPgShareStyles = 0x01;
constexpr uint64_t kPgSharePort = 0x02;
constexpr uint64_t kPgShareVisibleArea = 0x04;
constexpr uint64_t kPgSharePageArea = 0x08;
constexpr uint64_t kPgShareExclusionArea = 0x10;

// `port_changes` of a port: what changed since the platform layer last looked.
constexpr uint8_t kPgPortPageArea = 1;
constexpr uint8_t kPgPortVisibleArea = 2;
constexpr uint8_t kPgPortExclusionArea = 4;
constexpr uint8_t kPgPortScale = 8;

// The platform drawing port a text draws through. Headless records have no context.
struct pg_port {
    void* context;
    co_ordinate origin;
    int64_t resolution;
    scale_factor scale;
    uint8_t port_changes;
    uint8_t reserved[7];
    // Open outline recordings (polygons of bytes): what is drawn adds its segments to the
    // first one that is open.
    mem_reference outlines[2];
};

// `page_flags` of the page settings.
constexpr uint64_t kPgPageRepeatVertical = 0x01;
constexpr uint64_t kPgPageRepeatHorizontal = 0x02;
constexpr uint64_t kPgPageFlagsExact = 0x04;
constexpr uint64_t kPgPageBoundsAreDocument = 0x20;
constexpr uint64_t kPgPageFlagsDefault = 0x40;

// Page and document settings, copied in and out whole. `page_value_b` is added to the document's
// height when the page of a point is found; `page_value_a`, `_c`, `_d` and `_e`, the kept words
// and the `values_` arrays are only kept from a read and written back in the stored order.
struct page_settings {
    uint64_t page_flags;
    int64_t page_value_a;
    int16_t page_short_a;
    int16_t page_short_b;
    int16_t page_short_c;
    int16_t page_short_d;
    int64_t page_value_b;
    int16_t min_lines_before_break;
    int16_t min_lines_after_break;
    int16_t reserved_a[2];
    int64_t page_gap_v;
    int64_t page_gap_h;
    rectangle page_rect_a;
    rectangle page_rect_b;
    rectangle page_rect_c;
    int64_t page_value_c;
    int16_t kept_shorts_after_value_c[5];
    int16_t reserved_b[3];
    int64_t values_a[3];
    int16_t kept_shorts_after_values_a[4];
    int64_t values_b[2];
    int16_t kept_shorts_after_values_b[3];
    int16_t reserved_c;
    int64_t values_c[2];
    int64_t pairs[10][2];
    mem_reference colors[7];
    int64_t page_value_d;
    int64_t values_d[7];
    int64_t values_e[8];
    int64_t page_value_e;
};

// What the areas looked like when the drawing layer last took them.
struct pg_area_snapshot {
    rectangle visible_bounds;
    rectangle page_bounds;
    co_ordinate port_origin;
    co_ordinate draw_scroll;
    int64_t scale;
};

// The record's undo hook: (record, undo record or null, the caller's extra argument, verb).
using pg_undo_hook = void (*)(mem_reference record, mem_reference undo, void* extra,
                              int64_t verb);
void PgEngineDefaultUndoHook(mem_reference record, mem_reference undo, void* extra,
                             int64_t verb);

struct pg_deferred_run_shifts;

struct rozav_rec {
    engine_globals* globals;
    int64_t version;
    int64_t text_code;
    int64_t user_refcon;
    uint64_t attributes;
    uint64_t state_flags;
    uint64_t share_flags;
    int64_t saved_value_2;
    uint64_t load_exclusions;
    mem_reference linked_from;
    mem_reference text_owner;
    int64_t text_size;
    int64_t anchor_words[4];
    int64_t saved_value_3;
    co_ordinate draw_scroll;
    co_ordinate prev_scroll;
    co_ordinate scroll;
    co_ordinate cached_caret_point;
    co_ordinate caret_window_offset;
    rectangle document_extent;
    int64_t saved_value_4;
    int64_t saved_value_5;
    int64_t saved_value_6;
    int64_t anchor_offset;
    int64_t pending_caret;
    rectangle anchor_margin_rect;
    co_ordinate scale_origin;
    int64_t scale;
    color_value bk_color;
    int64_t port_resolution;
    int64_t scale_as_set;
    int16_t scroll_units[4];
    // The scroll-bar values last reported: 16 bits cannot hold the positions of a long text.
    int64_t scroll_values[4];
    uint16_t insert_style;
    uint16_t select_count;
    uint16_t key_buffer_mode;
    int16_t scroll_hook_arg;
    uint16_t alt_style;
    int16_t reserved_a[3];
    int64_t named_style;
    int64_t scroll_masks[2];
    pg_port port;
    mem_reference self;
    mem_reference select_list;
    mem_reference visible_area;
    mem_reference exclusion_area;
    mem_reference page_area;
    mem_reference highlight;
    mem_reference prev_highlight;
    co_ordinate visible_origin;
    mem_reference text_blocks;
    mem_reference block_cursor;
    mem_reference style_table;
    mem_reference par_table;
    mem_reference font_table;
    mem_reference link_sources;
    mem_reference link_targets;
    mem_reference style_runs;
    mem_reference par_runs;
    mem_reference named_styles;
    mem_reference exclusion_anchors;
    pg_record_hooks hooks;
    // Told when an undo record was prepared (the undo record null, the caller's extra argument,
    // verb 0) and when one was performed (the undo record, verb 1); the default does nothing.
    pg_undo_hook undo_hook;
    mem_reference child;
    int64_t change_count;
    int64_t record_id;
    mem_reference key_buffer;
    mem_reference copied_ranges;
    mem_reference value_list_b;
    struct page_settings page_settings;
    mem_reference page_values;
    int64_t text_direction;
    void* owner_claim;
    int64_t saved_value_7;
    int64_t saved_value_8;
    int64_t saved_value_9;
    mem_reference linked[8];
    mem_reference extra_ref;
    int64_t no_style_init;
    mem_reference word_list_b;

    // Kept by the text blocks: characters inserted since the blocks were last normalised.
    int64_t insert_count;
    // The first block that can need normalising under the limit it was found for: the blocks
    // before it were left normal, and every edit since lowered it to the block it changed.
    int64_t normalise_from;
    int64_t normalise_limit;
    // The tab base: 0 or more is the base itself, -1 the page area's left edge, any other
    // negative value the left edge of the line being built.
    int64_t tab_origin;
    // Kept by the keep-together hook.
    int64_t break_before;
    int64_t overflow_size;
    mem_reference insert_buffers;
    int64_t unique_counter;
    // Where block texts are loaded from on demand, and the 8-bit table they are
    // converted through; none for a text made in memory.
    void* text_source;
    int64_t (*text_loader)(void* source, int64_t position, void* buffer, int64_t bytes);
    const uint16_t* conversion_table;
    int64_t port_word;
    uint16_t pages_drawn;
    int16_t reserved_b[3];
    co_ordinate erased_top;
    co_ordinate erased_bottom;
    pg_area_snapshot area_snapshot;
    scale_factor saved_scale;
    // When the caret last blinked, in sixtieths of a second.
    int64_t last_blink;
    // Lines the line builder has built since the record was made.
    int64_t lines_built;
    // What display calls outside a drawing pass would have drawn, in port coordinates, until
    // the view takes it; empty when nothing.
    rectangle changed_area;
    // While the text's drawing is held back, the first offset an edit reached since it was
    // held; the view is told from there down when drawing resumes.
    bool holds_changes;
    int64_t held_from;
    // Set by the view for one drawing pass over part of it, in port coordinates: only the
    // lines and pages that meet it are drawn. Empty: the whole visible area.
    rectangle draw_limit;
    // While deletions made from the last to the first wait to move the run offsets beyond
    // them in one pass; null otherwise.
    pg_deferred_run_shifts* deferred_run_shifts;
};

// Record access for a scope: the record reference locked, and its record at hand.
class PgEngineRecordLock {
public:
    explicit PgEngineRecordLock(mem_reference ref)
        : mRef(ref), mRec(static_cast<rozav_rec*>(PgEngineLockMemory(ref))) {}
    ~PgEngineRecordLock() {
        if (PgEngineHeader(mRef)->lock_count > 0)
            --PgEngineHeader(mRef)->lock_count;
    }
    PgEngineRecordLock(const PgEngineRecordLock&) = delete;
    PgEngineRecordLock& operator=(const PgEngineRecordLock&) = delete;

    rozav_rec* operator->() const { return mRec; }
    rozav_rec* Get() const { return mRec; }

private:
    mem_reference mRef;
    rozav_rec* mRec;
};
