// Whole-record operations on the areas, declared with the blocks: the document bounds that the
// layout grows, a change of resolution over the styles and objects, the visible area's moves
// and the drawing of the page area through the area hook.
#include "engine/blocks/PgEngineAreas.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineChangeNote.h"
#include "engine/record/PgEngineEmbedRecord.h"
#include "engine/styles/PgEngineStyleScaling.h"

#include <algorithm>
#include <set>

namespace {

constexpr uint64_t kPgAttrExclusionInBounds = 0x100;

void CallAreaHook(rozav_rec* rec, int64_t number, int64_t phase, int64_t value_a, int64_t value_b,
                  int64_t* state) {
    if (!rec->hooks.shape_draw_hook)
        return;
    co_ordinate offset;
    const int64_t within = PgEnginePageOfAreaRect(rec, number, &offset);
    rectangle rect;
    PgEngineGetRecord(rec->page_area, within + 1, &rect);
    PgEngineOffsetRect(&rect, offset.h, offset.v);
    rec->hooks.shape_draw_hook(rec, number + 1, &rect, value_a, value_b, phase, state);
}

} // namespace

void PgEngineUpdateDocBounds(rozav_rec* rec) {
    const int64_t count = PgEngineGetMemorySize(rec->text_blocks);
    const bool single_flow = (PgEngineClassifyShape(rec->page_area) & 0x1E) == 0;
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        rec->document_extent.top = blocks[0].bounds.top;
        int64_t bottom = blocks[count - 1].bounds.bottom;
        if (!single_flow)
            for (int64_t i = 0; i < count; ++i)
                bottom = std::max(bottom, blocks[i].bounds.bottom);
        rec->document_extent.bottom = bottom;
    }
    // A page area that neither repeats nor breaks into new areas grows with the text.
    const uint64_t flags = rec->page_settings.page_flags;
    if (!(flags & (kPgPageRepeatVertical | kPgPageRepeatHorizontal | kPgPageFlagsExact))) {
        bool changed = false;
        {
            PgEngineLocked<rectangle> area(rec->page_area);
            rectangle& last = area[area.Count() - 1];
            const int64_t bottom = std::max(rec->document_extent.bottom, last.top + 1);
            changed = last.bottom != bottom;
            last.bottom = bottom;
        }
        if (changed)
            PgEngineRecomputeShapeBounds(rec->page_area);
    }
    if ((rec->attributes & kPgAttrExclusionInBounds) &&
        !PgEngineIsShapeEmpty(rec->exclusion_area)) {
        rectangle exclusion;
        PgEngineGetShapeBounds(rec->exclusion_area, &exclusion);
        PgEngineUnionRect(&rec->document_extent, &exclusion, &rec->document_extent);
    }
}

void PgEngineChangeResolution(rozav_rec* rec, int64_t old_resolution, int64_t new_resolution,
                              bool page_area) {
    if (old_resolution == 0 || new_resolution == 0 || old_resolution == new_resolution)
        return;
    const scale_factor scale{{}, ((new_resolution & 0xFFFF) << 16) | (old_resolution & 0xFFFF)};
    if (page_area)
        PgEngineScaleShape(rec->page_area, &scale);
    PgEngineScaleShape(rec->exclusion_area, &scale);
    // An object shared by several styles is scaled once.
    std::set<mem_reference> objects;
    {
        PgEngineLocked<style_info> styles(rec->style_table);
        for (int64_t i = 0; i < styles.Count(); ++i) {
            PgEngineScaleStyle(rec, &styles[i], new_resolution, old_resolution);
            if (const mem_reference object = PgEngineEmbedOf(&styles[i]))
                objects.insert(object);
        }
    }
    for (const mem_reference object : objects)
        PgEngineScaleEmbed(object, new_resolution, old_resolution);
    {
        PgEngineLocked<par_info> pars(rec->par_table);
        for (int64_t i = 0; i < pars.Count(); ++i)
            PgEngineScaleParInfo(rec, &pars[i], new_resolution, old_resolution);
    }
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        for (int64_t i = 0; i < blocks.Count(); ++i)
            blocks[i].flags |= kPgBlockRebuild;
    }
    PgEngineNoteChangeFrom(rec, 0);
    PgEngineGetShapeBounds(rec->page_area, &rec->document_extent);
}

void PgEngineMoveVisArea(rozav_rec* rec, const co_ordinate* moved_origin,
                         const co_ordinate* target) {
    rectangle bounds;
    PgEngineGetShapeBounds(rec->visible_area, &bounds);
    const co_ordinate to = target ? *target : rec->scroll;
    const co_ordinate from = moved_origin ? *moved_origin : co_ordinate{};
    const int64_t dv = rec->visible_origin.v + to.v - (from.v + bounds.top);
    const int64_t dh = rec->visible_origin.h + to.h - (from.h + bounds.left);
    PgEngineOffsetShape(rec->visible_area, dh, dv);
}

void PgEngineDrawAreaRange(rozav_rec* rec, int64_t first, int64_t last, int64_t value_a,
                           int64_t value_b) {
    int64_t state = 0;
    for (int64_t number = first; number <= last; ++number) {
        if (number == first)
            CallAreaHook(rec, number, 0, value_a, value_b, &state);
        CallAreaHook(rec, number, 2, value_a, value_b, &state);
    }
    CallAreaHook(rec, last, 1, value_a, value_b, &state);
}

void PgEngineDrawAreaRect(rozav_rec* rec, int64_t number, int64_t verb, int64_t value_a,
                          int64_t value_b) {
    int64_t state = 0;
    CallAreaHook(rec, number, verb, value_a, value_b, &state);
}
