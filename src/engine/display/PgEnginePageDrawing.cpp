// Page frames, one page drawn for print, drawing into another target, and the platform steps
// under display.
#include "engine/display/PgEngineDisplay.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEnginePort.h"

#include <algorithm>
#include <vector>

namespace {

// A draw mode that makes PgEngineDrawPages fill the page rectangles with the background instead of
// calling the frame hook.
constexpr int64_t kEraseFrames = -32;
// How far a page frame's outline and shadow reach past the page, in port units.
constexpr int64_t kFrameInk = 16;

// Either direction flag is enough. Without one, the page functions below treat the document as a
// single page 0 with no offset.
bool Repeats(const rozav_rec* rec) {
    return (rec->page_settings.page_flags & (kPgPageRepeatVertical | kPgPageRepeatHorizontal)) != 0;
}

// Entry 0 of the page area is left out and the rest are copied, so the lock is released before any
// drawing starts. The area must hold at least that first entry, or the range would run backwards.
std::vector<rectangle> AreaRects(rozav_rec* rec) {
    PgEngineLocked<rectangle> area(rec->page_area);
    return std::vector<rectangle>(area.Get() + 1, area.Get() + area.Count());
}

// The page of the document point, with its offset.
int64_t PageAt(rozav_rec* rec, const co_ordinate& point, co_ordinate* offset) {
    // The lookup is skipped for a document without repeating pages, and the offset is still
    // written so that callers can use it unconditionally.
    if (!Repeats(rec)) {
        *offset = {};
        return 0;
    }
    return PgEnginePageOfPoint(rec, &point, offset, nullptr, nullptr, nullptr, false);
}

// Erases the page that the text no longer reaches, or, outside a drawing pass, gathers its
// part of the visible area to be drawn again.
void EraseLastPage(rozav_rec* rec, int64_t page) {
    const std::vector<rectangle> rects = AreaRects(rec);
    co_ordinate page_offset;
    // Area rectangles are numbered through all pages, so the page number times the rectangles per
    // page gives the page's first one. With 3 rectangles a page, page 2 starts at index 6. The
    // floor of 1 keeps the index moving when the area has no separate rectangles.
    PgEnginePageOfAreaRect(rec, page * std::max<int64_t>(1, int64_t(rects.size())), &page_offset);
    rectangle visible;
    PgEngineGetShapeBounds(rec->visible_area, &visible);
    const bool drawing = (rec->state_flags & kPgStateActive) != 0;
    if (drawing)
        PgEngineBeginDrawing(rec, nullptr, rec->visible_area);
    for (rectangle rect : rects) {
        PgEngineOffsetRect(&rect, page_offset.h, page_offset.v);
        rect = PgEngineDocumentToPort(rec, rect);
        // In a drawing pass the rectangle is erased at once. Otherwise only its overlap with the
        // visible area is queued, and a rectangle that is out of view adds nothing.
        if (drawing) {
            PgEngineEraseRect(rec, &rect, 5);
        } else if (PgEngineSectRect(&rect, &visible, &rect)) {
            PgEngineAddChangedArea(rec, rect);
        }
    }
    if (drawing)
        PgEngineEndDrawing(rec);
}

} // namespace

// The count is one more than the page holding the last point of the document. That point lies one
// unit inside the bottom right corner, because the edge itself could already belong to the next
// page. With a bottom of 1000 and page_value_b of 0, the point asked about is at v 999.
int64_t PgEngineCountPages(rozav_rec* rec) {
    if (!Repeats(rec))
        return 1;
    const co_ordinate corner{rec->document_extent.bottom + rec->page_settings.page_value_b - 1,
                             rec->document_extent.right - 1};
    co_ordinate offset;
    return 1 + PageAt(rec, corner, &offset);
}

// Draws or erases the frames of the pages that meet the shape, or the visible area when no shape
// is given. A hook passed in takes the place of the record's own. Mode 0 returns before anything
// changes, including the remembered page count.
void PgEngineDrawPages(rozav_rec* rec, pg_port* port, const co_ordinate* scroll,
                       mem_reference shape, int64_t draw_mode, pg_page_frame_proc hook) {
    if (draw_mode == 0)
        return;
    if (!(rec->state_flags & kPgStateActive)) {
        // The frames are drawn again with the whole visible area.
        rectangle area;
        PgEngineGetShapeBounds(shape ? shape : rec->visible_area, &area);
        PgEngineAddChangedArea(rec, area);
        return;
    }
    const PgEngineDrawTarget target(rec, port, scroll);
    const int64_t pages = PgEngineCountPages(rec);
    // PgEngineRefreshPageCount compares against this number later, so it is stored on each pass
    // that gets this far. The field has 16 bits, hence the clamp.
    rec->pages_drawn = uint16_t(std::clamp<int64_t>(pages, 0, 0xFFFF));
    const pg_page_frame_proc frame = hook ? hook : rec->hooks.page_frame_hook;
    const std::vector<rectangle> rects = AreaRects(rec);
    // Added to a document position, this gives its place in the port: the origin minus the scroll.
    // The frame hook receives it with the page's offset included.
    const co_ordinate drawing{rec->port.origin.v - rec->draw_scroll.v,
                              rec->port.origin.h - rec->draw_scroll.h};
    const int64_t mode = draw_mode == 1 ? 5 : draw_mode;
    const auto draw_page = [&](int64_t page, const co_ordinate& page_offset, bool last) {
        const co_ordinate at{drawing.v + page_offset.v, drawing.h + page_offset.h};
        if (draw_mode == kEraseFrames) {
            for (rectangle rect : rects) {
                PgEngineOffsetRect(&rect, page_offset.h, page_offset.v);
                rect = PgEngineDocumentToPort(rec, rect);
                PgEngineEraseRect(rec, &rect, 5);
            }
        } else if (frame) {
            // The last page is passed as -1 rather than by its number, so a hook can tell it
            // apart. A document without repeating pages counts as last too.
            frame(rec, rects.data(), int64_t(rects.size()), last ? -1 : page, &at, mode);
        }
    };
    if (!Repeats(rec)) {
        draw_page(0, {}, true);
    } else {
        rectangle update;
        PgEngineGetShapeBounds(shape ? shape : rec->visible_area, &update);
        const co_ordinate window_corner{update.top, update.left};
        co_ordinate first_corner;
        // The top left corner of the update area picks the first page to try, so the pages before
        // it are not visited.
        PgEngineWindowToDocument(rec, &window_corner, nullptr, &first_corner);
        co_ordinate page_offset;
        int64_t page = PageAt(rec, first_corner, &page_offset);
        rectangle bounds;
        PgEngineGetShapeBounds(rec->page_area, &bounds);
        const bool limited = !PgEngineIsEmptyRect(&rec->draw_limit);
        if (limited) {
            // The limit's bottom is extended by the frame ink, so that a page starting just below
            // the limit still gets its turn. The outer max keeps the rectangle from turning inside
            // out when the limit lies wholly above or left of it.
            update.bottom =
                std::max(update.top, std::min(update.bottom, rec->draw_limit.bottom + kFrameInk));
            update.right = std::max(update.left, std::min(update.right, rec->draw_limit.right));
        }
        for (; page < pages; ++page) {
            PgEnginePageOfAreaRect(rec, page * std::max<int64_t>(1, int64_t(rects.size())),
                                   &page_offset);
            rectangle page_rect = bounds;
            PgEngineOffsetRect(&page_rect, page_offset.h, page_offset.v);
            // A page draws its frame down to the next page, and its frame's ink a little past.
            rectangle reach = page_rect;
            reach.bottom += rec->page_settings.page_gap_v;
            page_rect = PgEngineDocumentToPort(rec, page_rect);
            // The loop stops at the first page that begins below or to the right of the update
            // area, while a page wholly above the limit is merely skipped, since later ones may
            // still reach it.
            if (page_rect.top >= update.bottom || page_rect.left >= update.right)
                break;
            if (limited &&
                PgEngineDocumentToPort(rec, reach).bottom + kFrameInk <= rec->draw_limit.top)
                continue;
            draw_page(page, page_offset, page + 1 == pages);
        }
    }
    // Only a completed pass clears this. The early return outside a drawing pass leaves the frames
    // due.
    rec->state_flags &= ~kPgStatePageFramesDue;
}

// Compares the page count with the one stored by the last frame drawing and repaints when they
// differ. It does nothing for mode 0 or for a document without repeating pages.
void PgEngineRefreshPageCount(rozav_rec* rec, int64_t draw_mode) {
    if (draw_mode == 0 || !Repeats(rec))
        return;
    const int64_t pages = PgEngineCountPages(rec);
    if (pages == rec->pages_drawn)
        return;
    rec->port.port_changes |= kPgPortPageArea;
    // Page numbers start at 0, so going from 3 pages to 2 erases page 2. This must come before the
    // frames are drawn, because drawing them overwrites pages_drawn.
    if (pages < rec->pages_drawn)
        EraseLastPage(rec, rec->pages_drawn - 1);
    // When the count becomes 2, from either side, the page areas are erased and the text is
    // updated over them before the frames go on top.
    if (pages == 2) {
        PgEngineDrawPages(rec, nullptr, nullptr, nullptr, kEraseFrames, nullptr);
        PgEngineUpdateDisplay(rec, nullptr, 0, -1, nullptr, nullptr, 5, true);
    }
    PgEngineDrawPages(rec, nullptr, nullptr, nullptr, draw_mode, nullptr);
}

void PgEngineDrawPageFrames(rozav_rec* rec, pg_port* port, const co_ordinate* scroll,
                            mem_reference shape, int64_t draw_mode) {
    PgEngineDrawPages(rec, port, scroll, shape, draw_mode, nullptr);
}

int64_t PgEngineLineTopInPage(mem_reference record, int64_t offset) {
    PgEngineRecordLock rec(record);
    const pg_run_place place = PgEngineRunHolding(rec.Get(), offset);
    int64_t top = place.run.bounds.top;
    // The first run of a block may start above the end of the previous block. If both lie in the
    // same page rectangle and the end record's 0x0001 flag is clear, the lower position counts: a
    // run top of 100 and a previous bottom of 112 give 112.
    if (place.run.offset == 0 && place.block_index > 0) {
        text_block previous;
        PgEngineGetRecord(rec->text_blocks, place.block_index - 1, &previous);
        if (previous.end_record.page_rect_index == place.run.page_rect_index &&
            !(previous.end_record.flags & 0x0001))
            top = std::max(top, previous.end_record.bounds.bottom);
    }
    co_ordinate page_offset;
    PgEnginePageOfAreaRect(rec.Get(), place.run.page_rect_index, &page_offset);
    rectangle bounds;
    PgEngineGetShapeBounds(rec->page_area, &bounds);
    // Taking off the page's offset and the area's own top leaves a distance from the top of the
    // page area. A top of 1500, an offset of 1400 and an area top of 36 give 64.
    return top - page_offset.v - bounds.top;
}

// Draws one page from the line holding the offset and returns the offset where the next page
// starts, or 0 once the text is used up. A print loop passes each answer back in. The page
// rectangle is read without a check, so it must not be null.
int64_t PgEngineDrawPage(mem_reference record, pg_port* port, int64_t offset, const rectangle* page,
                         int64_t draw_mode) {
    int64_t line_doc_top = 0;
    int64_t next_line = 0;
    {
        PgEngineRecordLock rec(record);
        offset = std::clamp<int64_t>(offset, 0, rec->text_size);
        const pg_run_place place = PgEngineRunHolding(rec.Get(), offset);
        line_doc_top = place.run.bounds.top;
        int64_t start = 0;
        int64_t end = 0;
        PgEngineGetLineBounds(rec.Get(), offset, &start, &end);
        next_line = end;
    }
    PgEngineRecordLock rec(record);
    const bool was_active = (rec->state_flags & kPgStateActive) != 0;
    // Without the active state PgEngineDrawPages would only queue the area for later and draw no
    // frame. The earlier state is put back at the end.
    rec->state_flags |= kPgStateActive;
    const PgEngineDrawTarget target(rec.Get(), port, nullptr);
    rectangle area;
    PgEngineGetShapeBounds(rec->page_area, &area);
    // The line at the offset lands at the page rectangle's top, the area's left edge at its
    // left.
    rec->draw_scroll.v = line_doc_top + rec->port.origin.v - page->top;
    rec->draw_scroll.h = area.left + rec->port.origin.h - page->left;
    mem_reference shape = PgEngineNewShape(rec->globals->mem_globals, page);
    rec->attributes |= kPgAttrDrawFrozen;
    PgEngineDrawPages(rec.Get(), nullptr, nullptr, shape, draw_mode, nullptr);
    int64_t reached = PgEngineDisplay(rec.Get(), nullptr, offset, -1, shape, nullptr,
                                      draw_mode == 1 ? 3 : draw_mode, false);
    if (rec->hooks.page_overlay_hook) {
        const co_ordinate at{page->top, page->left};
        rec->hooks.page_overlay_hook(rec.Get(), page, 0, &at);
    }
    rec->attributes &= ~kPgAttrDrawFrozen;
    PgEngineDisposeShape(shape);
    if (!was_active)
        rec->state_flags &= ~kPgStateActive;
    // A page always moves past at least one line, so that a print loop that runs until the
    // answer is 0 ends even when a page has room for nothing.
    if (reached <= offset)
        reached = next_line;
    return reached >= rec->text_size ? 0 : reached;
}

// Draws the whole text into another port by lending the record a temporary visible area. The
// visible rectangle keeps its size and moves to the position if one is given. Attributes and state
// are saved whole, so flags changed while drawing are dropped as well.
void PgEngineDrawToTarget(mem_reference record, pg_port* target, const co_ordinate* position,
                          mem_reference clip, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    const PgEngineDrawTarget saved_target(rec.Get(), target, nullptr);
    const uint64_t saved_attributes = rec->attributes;
    const uint64_t saved_state = rec->state_flags;
    mem_reference saved_visible = rec->visible_area;
    rec->state_flags |= kPgStateActive;
    rec->attributes |= kPgAttrDrawFrozen;
    rectangle visible;
    PgEngineGetShapeBounds(saved_visible, &visible);
    if (position)
        PgEngineOffsetRect(&visible, position->h - visible.left, position->v - visible.top);
    mem_reference shown = PgEngineNewShape(rec->globals->mem_globals, &visible);
    rec->visible_area = shown;
    if (clip)
        PgEngineInvalidateRange(rec.Get(), 0, rec->text_size);
    PgEngineDisplay(rec.Get(), nullptr, 0, -1, clip, nullptr, draw_mode, false);
    // The record gets its own shape back before the temporary one is disposed of, so it is not
    // left holding a dead reference.
    rec->visible_area = saved_visible;
    PgEngineDisposeShape(shown);
    rec->attributes = saved_attributes;
    rec->state_flags = saved_state;
}

// Fills with the record's background colour whatever the mode, and does nothing when there is no
// drawing device.
void PgEngineEraseRect(rozav_rec* rec, const rectangle* rect, int64_t) {
    if (PgEngineDevice* device = PgEngineDrawingDevice(rec))
        device->FillRect(PgEngineDeviceRect(*rect), rec->bk_color);
}

// The region is erased and its text drawn completely in this call, so PgEngineDrawRegionNext has
// no work left and just answers true.
void PgEngineDrawRegionBegin(rozav_rec* rec, const rectangle* rect, int64_t draw_mode) {
    mem_reference shape = PgEngineNewShape(rec->globals->mem_globals, rect);
    PgEngineEraseRect(rec, rect, draw_mode);
    PgEngineDisplay(rec, nullptr, 0, -1, shape, nullptr, 3, false);
    PgEngineDisposeShape(shape);
}

bool PgEngineDrawRegionNext(rozav_rec*, const rectangle*, int64_t) {
    return true;
}

// Verb 0 saves the device state and verb 1 restores it, so callers must pair them, as the
// scrolling code does around its caret drawing. Other verbs, and a device that cannot draw, are
// ignored.
void PgEngineDefaultPortHook(rozav_rec*, int64_t verb, void* port, int64_t) {
    PgEngineDevice* device = PgEngineDeviceOf(static_cast<pg_port*>(port));
    if (!device || !device->CanDraw())
        return;
    if (verb == 0)
        device->SaveState();
    else if (verb == 1)
        device->RestoreState();
}

int64_t PgEngineChooseTypingDrawMode() {
    return 3;
}
