// The settings of a record whose change lays its text out again or redraws it: attributes,
// page settings, hooks, areas and their offset, and scaling. They are declared with the record's
// other accessors.
#include "engine/record/PgEngineRecordAccess.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineChangeNote.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEnginePort.h"
#include "engine/selection/PgEngineSelection.h"

namespace {

// A change of either bit alters which text is shown, so both are tested together wherever hiding
// matters.
constexpr uint64_t kHideBits = kPgAttrHideHidden | kPgAttrHideHiddenSecond;

// Covers the whole text, for changes that can affect any line.
void InvalidateAll(rozav_rec* rec) {
    PgEngineInvalidateRange(rec, 0, rec->text_size);
}

// Turns mode 1 into 5 for a redraw after a settings change; other modes pass through as they are,
// and 0 is filtered out by the callers.
int64_t RedrawMode(int64_t draw_mode) {
    return draw_mode == 1 ? 5 : draw_mode;
}

} // namespace

// Answers whether the stored word changed, counting the bits that lazy layout adds. It draws
// nothing itself.
bool PgEngineSetAttributes(mem_reference record, uint64_t attributes) {
    PgEngineRecordLock rec(record);
    // These bits are added before the comparison below, so turning on lazy layout also counts as a
    // wrap change and lays the text out again.
    if (attributes & kPgAttrLazyLayout)
        attributes |= kPgAttrNoWrap | kPgAttrSoftBreakNoStop;
    const uint64_t before = rec->attributes;
    rec->attributes = attributes;
    // The scroll is cleared on each call with this bit set, even when the bit was set before.
    if (attributes & kPgAttrIgnoreScroll)
        rec->draw_scroll = {};
    // Holds the bits that were turned on or off: 0110 before and 0011 after give 0101.
    const uint64_t differ = before ^ attributes;
    if (differ & (kHideBits | kPgAttrNoWrap)) {
        InvalidateAll(rec.Get());
        ++rec->change_count;
    }
    // The slots are discarded whether hiding goes on or off, but the selection moves only when a
    // hide bit is newly set, since only then can it stand in text that has just vanished.
    if (differ & kHideBits) {
        PgEngineDiscardRecordSlots(rec.Get());
        if ((attributes & ~before) & kHideBits)
            PgEngineMoveSelectionOutOfHiddenText(rec.Get());
    }
    return before != attributes;
}

void PgEngineSetPageSettings(mem_reference record, const page_settings* settings, bool invalidate,
                             int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    const page_settings& current = rec->page_settings;
    // `current` refers to the record's own settings, so this must run before they are overwritten
    // below. Only these five fields mark the page area as changed; the others are still stored.
    const bool differs = current.page_flags != settings->page_flags ||
                         current.page_gap_v != settings->page_gap_v ||
                         current.page_gap_h != settings->page_gap_h ||
                         current.min_lines_before_break != settings->min_lines_before_break ||
                         current.min_lines_after_break != settings->min_lines_after_break;
    if (differs)
        rec->port.port_changes |= kPgPortPageArea;
    if (invalidate)
        InvalidateAll(rec.Get());
    rec->page_settings = *settings;
    // Settings that are not marked exact get the default flags on top of their own.
    if (!(rec->page_settings.page_flags & kPgPageFlagsExact))
        rec->page_settings.page_flags |= kPgPageFlagsDefault;
    if (draw_mode != 0)
        PgEngineDisplayAll(record, nullptr, nullptr, nullptr, nullptr, RedrawMode(draw_mode));
}

void PgEngineSetHooks(mem_reference record, const pg_record_hooks* hooks, bool invalidate) {
    PgEngineRecordLock rec(record);
    rec->hooks = *hooks;
    if (invalidate)
        InvalidateAll(rec.Get());
}

// A null shape leaves that area as it is. The contents are copied into the record's own shapes, so
// the record's references stay the same and the caller keeps its shapes.
void PgEngineSetAreas(mem_reference record, mem_reference visible, mem_reference page,
                      mem_reference exclusion) {
    PgEngineRecordLock rec(record);
    if (visible) {
        PgEngineCopyMemory(visible, rec->visible_area);
        rectangle bounds;
        PgEngineGetShapeBounds(rec->visible_area, &bounds);
        // The origin is the top left corner of the bounds, vertical first: a top of 20 and a left
        // of 10 give {20, 10}.
        rec->visible_origin = {bounds.top, bounds.left};
        rec->port.port_changes |= kPgPortVisibleArea;
    }
    if (page) {
        PgEngineCopyMemory(page, rec->page_area);
        rec->port.port_changes |= kPgPortPageArea;
    }
    if (exclusion) {
        PgEngineCopyMemory(exclusion, rec->exclusion_area);
        rec->port.port_changes |= kPgPortExclusionArea;
    }
    // Lines are fitted to the page and exclusion areas, so a change of either lays all text out
    // again. A new visible area alone only marks the port.
    if (page || exclusion) {
        PgEngineResetBounds(rec.Get());
        InvalidateAll(rec.Get());
        ++rec->change_count;
    }
}

void PgEngineOffsetAreas(mem_reference record, int64_t dv, int64_t dh, bool page, bool visible,
                         bool exclusion) {
    // A zero offset leaves even the port's change flags alone.
    if (dv == 0 && dh == 0)
        return;
    PgEngineRecordLock rec(record);
    if (visible) {
        PgEngineOffsetShape(rec->visible_area, dh, dv);
        rec->port.port_changes |= kPgPortVisibleArea;
    }
    if (exclusion) {
        PgEngineOffsetShape(rec->exclusion_area, dh, dv);
        rec->port.port_changes |= kPgPortExclusionArea;
    }
    // Laid-out lines follow the page area only, so nothing below applies when it stays.
    if (!page)
        return;
    PgEngineOffsetShape(rec->page_area, dh, dv);
    rec->port.port_changes |= kPgPortPageArea;
    // Every line moves with the page area.
    PgEngineNoteChangeFrom(rec.Get(), 0);
    rec->document_extent.bottom += dv;
    // When a non-empty exclusion area stays behind, lines meet it at other places and their old
    // breaks no longer hold, so they are laid out again instead of being moved.
    if (!exclusion && !PgEngineIsShapeEmpty(rec->exclusion_area)) {
        InvalidateAll(rec.Get());
        return;
    }
    // The laid-out lines move with the page area.
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    for (int64_t i = 0; i < blocks.Count(); ++i) {
        text_block& block = blocks[i];
        PgEngineOffsetRect(&block.bounds, dh, dv);
        PgEngineOffsetRect(&block.end_record.bounds, dh, dv);
        // The block's own bounds have moved, but its lines are due to be rebuilt and are left
        // alone.
        if (block.flags & kPgBlockRebuild)
            continue;
        PgEngineLocked<point_start> lines(block.lines);
        for (int64_t j = 0; j < lines.Count(); ++j)
            PgEngineOffsetRect(&lines[j].bounds, dh, dv);
    }
}

void PgEngineSetScaling(mem_reference record, const scale_factor* scale, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    // Done first, while the record still has its old scale.
    PgEngineMarkSelection(rec.Get());
    rec->cached_caret_point = {};
    rec->port.port_changes |= kPgPortScale;
    rec->scale_origin = scale->origin;
    rec->scale_as_set = scale->scale;
    // The scale is a fraction with its numerator in the upper 16 bits and its denominator in the
    // lower: 0x00020001 is 2/1.
    const int64_t numerator = (scale->scale >> 16) & 0xFFFF;
    const int64_t denominator = scale->scale & 0xFFFF;
    // Equal halves mean no scaling and are kept as 0, so 0x00010001 gives a `scale` of 0, while
    // `scale_as_set` keeps the caller's value.
    rec->scale = numerator == denominator ? 0 : scale->scale;
    PgEngineNoteChangeFrom(rec.Get(), 0);
    PgEngineRefreshPort(rec.Get());
    if (draw_mode != 0)
        PgEngineDisplayAll(record, nullptr, nullptr, nullptr, nullptr, RedrawMode(draw_mode));
}
