/*
 * Turns a record's page, exclusion and visible areas into platform rectangles, and detects when
 * those areas have moved or changed. The list builders shift record coordinates by the port origin
 * less the scroll, then hand each shape to PgEngineShapeToRects, which scales, clips and appends.
 * They only add to the caller's list and never clear it. Change detection compares a fresh
 * snapshot with the one stored in the record, and stores the new one only on request.
 */
#include "engine/utility/PgEngineAreaLists.h"

#include "engine/blocks/PgEnginePages.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/utility/PgEnginePlatformServices.h"

namespace {

constexpr uint64_t kPgPageOnlyVisibleChanges = 0x40;

// Added to a record coordinate, this gives the place in the port: an origin of 20 with a scroll of
// 100 moves everything by -80.
co_ordinate DrawingOffset(const rozav_rec* rec) {
    return {rec->port.origin.v - rec->draw_scroll.v, rec->port.origin.h - rec->draw_scroll.h};
}

void AppendShape(mem_reference shape, const co_ordinate& offset, const rectangle* clip,
                 const scale_factor* scale, QSRectArray& out) {
    PgEngineShapeToRects(shape, offset.v, offset.h, clip, 0, scale, out);
}

} // namespace

void PgEngineShapeToRects(mem_reference shape, int64_t v, int64_t h, const rectangle* clip,
                          int64_t inset, const scale_factor* scale, QSRectArray& out) {
    PgEngineLocked<rectangle> rects(shape);
    // Entry 0 of a shape holds its bounds and the real rectangles start at entry 1, so fewer than
    // two entries mean an empty shape.
    if (rects.Count() < 2)
        return;
    // The bounds go through the same offset and scaling as the pieces, so that both are compared
    // in the same coordinates.
    rectangle bounds = rects[0];
    PgEngineOffsetRect(&bounds, h, v);
    if (scale)
        PgEngineScaleRect(scale, nullptr, &bounds);
    // Pieces are gathered apart from the output, so that merging overlaps cannot touch rectangles
    // the caller already had there.
    QSRectArray pieces;
    for (int64_t i = 1; i < rects.Count(); ++i) {
        rectangle r = rects[i];
        PgEngineOffsetRect(&r, h, v);
        if (scale)
            PgEngineScaleRect(scale, nullptr, &r);
        if (!PgEngineSectRect(&r, &bounds, &r) || !PgEngineSectRect(&r, clip, &r))
            continue;
        // The inset follows the clipping, so edges cut by the clip are inset as well. A rectangle
        // that this leaves without area is dropped.
        PgEngineInsetRect(&r, inset, inset);
        if (r.top >= r.bottom || r.left >= r.right)
            continue;
        // Several rectangles may overlap; a region keeps the list free of overlaps.
        if (rects.Count() > 2)
            PgEngineRegionAddRect(pieces, &r);
        else
            PgEngineRectListAppend(pieces, &r);
    }
    out.insert(out.end(), pieces.begin(), pieces.end());
}

void PgEnginePageRect(rozav_rec* rec, int64_t page, const co_ordinate* page_offset,
                      rectangle* out) {
    PgEngineGetShapeBounds(rec->page_area, out);
    PgEngineOffsetRect(out, page_offset->h, page_offset->v);
    if (!rec->hooks.page_inset_hook)
        return;
    rectangle widen{};
    co_ordinate unused{};
    rec->hooks.page_inset_hook(rec, page, &widen, &unused);
    // Positive insets push each side outwards: a page from 0 to 100 with a top and bottom of 5
    // becomes -5 to 105.
    out->top -= widen.top;
    out->left -= widen.left;
    out->bottom += widen.bottom;
    out->right += widen.right;
}

void PgEnginePageAreaRects(rozav_rec* rec, const scale_factor* scale, QSRectArray& out) {
    const co_ordinate offset = DrawingOffset(rec);
    // Without repeating pages the page area is drawn once, and no page rectangles are added.
    if (!(rec->page_settings.page_flags & (kPgPageRepeatVertical | kPgPageRepeatHorizontal))) {
        AppendShape(rec->page_area, offset, nullptr, scale, out);
        return;
    }
    rectangle visible;
    PgEngineGetShapeBounds(rec->visible_area, &visible);
    // Taking the offset off again brings the visible corner back to record coordinates, which the
    // page search works in.
    const co_ordinate top{visible.top - offset.v, visible.left - offset.h};
    co_ordinate page_offset;
    int64_t page = PgEnginePageOfPoint(rec, &top, &page_offset, nullptr, nullptr, nullptr, false);
    const bool vertical = (rec->page_settings.page_flags & kPgPageRepeatVertical) != 0;
    const int64_t per_page = PgEngineCountShapeRects(rec->page_area);
    // Pages are visited while the visible area still reaches them.
    for (int guard = 0; guard < 10000; ++guard, ++page) {
        rectangle page_rect;
        // Rectangles are numbered through all pages, so with 3 per page, page 2 starts at
        // rectangle 6.
        PgEnginePageOfAreaRect(rec, page * per_page, &page_offset);
        PgEnginePageRect(rec, page, &page_offset, &page_rect);
        PgEngineOffsetRect(&page_rect, offset.h, offset.v);
        // Pages advance down or across according to the repeat flag, so only that direction
        // decides when to stop. The test comes before scaling because the visible bounds are
        // unscaled.
        if (vertical ? page_rect.top >= visible.bottom : page_rect.left >= visible.right)
            break;
        AppendShape(rec->page_area, {offset.v + page_offset.v, offset.h + page_offset.h}, nullptr,
                    scale, out);
        if (scale)
            PgEngineScaleRect(scale, nullptr, &page_rect);
        PgEngineRectListAppend(out, &page_rect);
    }
}

bool PgEngineExclusionRects(rozav_rec* rec, const scale_factor* scale, QSRectArray& out) {
    const size_t before = out.size();
    rectangle exclusion;
    rectangle visible;
    PgEngineGetShapeBounds(rec->exclusion_area, &exclusion);
    PgEngineGetShapeBounds(rec->visible_area, &visible);
    const co_ordinate offset = DrawingOffset(rec);
    PgEngineOffsetRect(&exclusion, offset.h, offset.v);
    // Only the bounds were moved for this test; AppendShape applies the offset to the shape's own
    // rectangles itself.
    if (!PgEngineIsShapeEmpty(rec->exclusion_area) &&
        PgEngineSectRect(&exclusion, &visible, nullptr))
        AppendShape(rec->exclusion_area, offset, nullptr, scale, out);
    // Comparing sizes keeps rectangles that were in the list beforehand out of the answer.
    return out.size() == before;
}

bool PgEngineAreasChanged(rozav_rec* rec, bool update) {
    pg_area_snapshot now{};
    PgEngineGetShapeBounds(rec->visible_area, &now.visible_bounds);
    PgEngineGetShapeBounds(rec->page_area, &now.page_bounds);
    now.port_origin = rec->port.origin;
    now.draw_scroll = rec->draw_scroll;
    now.scale = rec->scale;
    // This refers to the stored snapshot itself, so the comparison must be finished before the
    // update overwrites it.
    const pg_area_snapshot& last = rec->area_snapshot;
    bool changed;
    if (rec->page_settings.page_flags & kPgPageOnlyVisibleChanges)
        changed = !(now.visible_bounds == last.visible_bounds);
    else
        changed = !(now.visible_bounds == last.visible_bounds) ||
                  !(now.page_bounds == last.page_bounds) ||
                  !(now.port_origin == last.port_origin) ||
                  !(now.draw_scroll == last.draw_scroll) || now.scale != last.scale;
    // Pending port changes count even when every area is equal. Without update they stay pending,
    // so the next call reports them again.
    changed = changed || rec->port.port_changes != 0;
    if (update) {
        rec->area_snapshot = now;
        rec->port.port_changes = 0;
    }
    return changed;
}
