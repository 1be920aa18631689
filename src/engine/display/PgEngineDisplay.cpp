/*
 * Draws the laid-out lines of a record in two passes: the first lays out blocks, erases and
 * collects the lines that matter, the second draws them through the style and paragraph hooks.
 * When the record is not in a drawing pass, the same request only widens the record's changed
 * area, which a caller later takes. Layout is kept in document coordinates and converted to the
 * port's just before comparing, erasing or drawing. The entry points further down swap in a
 * temporary port, visible area or page area, run the display, and put the record back. Block
 * memory is locked only for short stretches, so blocks are copied out before they are used
 * further.
 */
#include "engine/display/PgEngineDisplay.h"

#include "engine/blocks/PgEngineAreas.h"
#include "engine/blocks/PgEngineBlocks.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/device/PgEngineStyleProcs.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/layout/PgEngineTabs.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineParagraphBounds.h"
#include "engine/styles/PgEngineStyleWalk.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// No edit since the changes were held.
constexpr int64_t kNothingHeld = std::numeric_limits<int64_t>::max();
// The display mode whose strip reaches the bottom of the visible area.
constexpr int64_t kEraseBelow = 5;

// Modes that draw over what is there instead of erasing each line first.
bool Erases(int64_t mode) {
    // True means the caller clears a line's rectangle before drawing; modes such as 3, 9 and 10
    // answer false and leave what is there.
    return mode == 1 || mode == 2 || mode == 5 || mode == 8;
}

// The mode the style hooks draw a line in.
int64_t LineMode(int64_t mode) {
    // Modes 1, 5 and 8 reach the draw hook as 2, 9 as 3 and 10 as 4, while a mode such as 3 passes
    // unchanged. The invisibles and glitter hooks receive the unmapped mode instead.
    switch (mode) {
    case 1:
    case 5:
    case 8:
        return 2;
    case 9:
        return 3;
    case 10:
        return 4;
    default:
        return mode;
    }
}

// These modes are bracketed by the background hook, called with 0 before the lines and with 1
// after them.
bool Offscreen(int64_t mode) {
    return mode >= 8 && mode <= 10;
}

// Only the bounding rectangle is used to choose lines; the finer outline of the shape takes effect
// through the clip set in PgEngineBeginDrawing.
rectangle AreaToUpdate(rozav_rec* rec, mem_reference shape) {
    rectangle area;
    PgEngineGetShapeBounds(shape ? shape : rec->visible_area, &area);
    return area;
}

// The area to draw within the drawing limit, when there is one.
rectangle LimitedArea(const rozav_rec* rec, const rectangle& area) {
    if (PgEngineIsEmptyRect(&rec->draw_limit))
        return area;
    // The outer max keeps the result from turning inside out when the two do not overlap. An area
    // from 0 to 100 and a limit from 200 to 300 give top 200 and bottom max(200, 100) = 200, a
    // rectangle of no height.
    const rectangle& limit = rec->draw_limit;
    const int64_t top = std::max(area.top, limit.top);
    const int64_t left = std::max(area.left, limit.left);
    return {top, left, std::max(top, std::min(area.bottom, limit.bottom)),
            std::max(left, std::min(area.right, limit.right))};
}

// A run of consecutive layout records: the index of the first, how many there are, and the union
// of their rectangles in document coordinates.
struct Line {
    int64_t first;
    int64_t count;
    rectangle bounds;
};

// How far past its rectangle a line's ink may reach: descenders and underlines go below it, at
// some scales by a pixel more than the line's descent, and accents above it.
int64_t InkReach(const rectangle& line) {
    // Half the line's height, rounded up: a line from 100 to 115 gives 16 / 2 = 8.
    return (line.bottom - line.top + 1) / 2;
}

// The lines of a block that one pass reaches, the ones to draw marked.
struct ShownLine {
    // The offsets begin and end count from the start of the text, and port is the line's rectangle
    // already converted, while line.bounds stays in document coordinates. An entry with drawn
    // false is still kept, because its page takes part in the page changes of the second pass.
    Line line;
    int64_t begin;
    int64_t end;
    rectangle port;
    int64_t page;
    bool drawn;
};

// The block is held by value, so it stays usable after the lock on the record's blocks is gone.
// The count leaves out the terminator record.
struct ShownBlock {
    text_block block;
    int64_t count;
    std::vector<ShownLine> lines;
};

// Splits the records at the ones flagged as starting a line. The first record opens a line even
// without the flag, so back() is never called on an empty vector. Flags of start, none, start give
// the lines {0, 2} and {2, 1}.
std::vector<Line> LinesOf(const point_start* records, int64_t count) {
    std::vector<Line> lines;
    for (int64_t i = 0; i < count; ++i) {
        if (lines.empty() || (records[i].flags & kPgRunStartsLine)) {
            lines.push_back({i, 1, records[i].bounds});
            continue;
        }
        ++lines.back().count;
        // Records of one line can differ in height, so the line's rectangle has to grow over each
        // of them.
        PgEngineUnionRect(&lines.back().bounds, &records[i].bounds, &lines.back().bounds);
    }
    return lines;
}

// The top and bottom of the line that holds the offset, in document coordinates.
rectangle LineAt(rozav_rec* rec, int64_t offset, int64_t left, int64_t right) {
    // The pointer refers into the record's blocks, so the extent is read before they are unlocked.
    const text_block* block = PgEngineFindBlock(rec, offset, nullptr, true, false);
    int64_t top = 0;
    int64_t bottom = 0;
    PgEngineBlockLineExtent(block, offset - block->begin, &top, &bottom);
    PgEngineUnlockMemory(rec->text_blocks);
    return {top, left, bottom, right};
}

// What PgEngineDisplay would draw from `from` to `to`, gathered instead of drawn: the lines, and
// as far past them as their ink may reach.
void GatherChangedArea(rozav_rec* rec, int64_t from, int64_t to, mem_reference shape,
                       int64_t draw_mode) {
    const rectangle update = AreaToUpdate(rec, shape);
    rectangle area = update;
    if (rec->text_size > 0) {
        // Only the top and bottom of the converted rectangles are used; the strip keeps the
        // update's own left and right.
        const rectangle first =
            PgEngineDocumentToPort(rec, LineAt(rec, from, update.left, update.right));
        // The end is exclusive, so the last line is the one holding to - 1. With from and to both
        // 10 the max keeps the offset at 10 instead of 9.
        const rectangle last = PgEngineDocumentToPort(
            rec, LineAt(rec, std::max(from, to - 1), update.left, update.right));
        area.top = std::max(update.top, first.top - InkReach(first));
        if (!Erases(draw_mode))
            area.bottom = std::min(update.bottom, last.bottom + InkReach(last));
    }
    PgEngineAddChangedArea(rec, area);
}

// The leader of the tab that ends the run, over the tab's space: from the tab character's left
// edge to the run's right edge, which the tab moved to its stop.
void DrawLeaderOfTab(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t offset,
                     int64_t length, const point_start& run, int64_t mode) {
    const par_info* format = walk->cur_par;
    if (length <= 0 || !format || !(run.extra & kPgTabExplicit))
        return;
    // The record's extra word carries the explicit-tab flag plus an index into the paragraph's
    // tabs. The index is checked against both the tab count and the array's size before it is
    // used.
    const int64_t index = run.extra - kPgTabExplicit;
    if (index >= format->tab_count || index >= kPgMaxTabs || format->tabs[index].info == 0)
        return;
    const pg_measure_proc measure = walk->cur_style->procs.measure;
    if (!measure)
        return;
    // The measure hook writes one position more than there are characters, hence length + 1.
    std::vector<float> positions(size_t(length + 1), 0.0f);
    measure(rec, walk, text, length, 0, positions.data(), nullptr);
    // The tab is the last character, so its left edge is position length - 1. With the run from
    // 100 to 180, four characters and a last position of 21 past the first, the space starts at
    // 121 and is 59 wide.
    const int64_t left = run.bounds.left + int64_t(positions[size_t(length - 1)] - positions[0]);
    const co_ordinate position =
        PgEngineDocumentPointToPort(rec, {run.bounds.bottom - run.baseline, left});
    PgEngineDrawTabLeader(rec, walk, &format->tabs[index], run.bounds.right - left,
                          offset + length - 1, &run, &position, mode);
}

// Draws the records of one line.
void DrawLine(rozav_rec* rec, const text_block& block, const point_start* records,
              int64_t record_count, const Line& line, const uint16_t* text, style_walk* walk,
              int64_t mode) {
    for (int64_t r = line.first; r < line.first + line.count; ++r) {
        const point_start& run = records[r];
        // A record's text ends where the next record begins; the block's last record runs to the
        // end of the block.
        const int64_t next = r + 1 < record_count ? records[r + 1].offset : block.end - block.begin;
        const int64_t length = std::max<int64_t>(0, next - run.offset);
        const int64_t offset = block.begin + run.offset;
        // The walk must stand on this record's offset before the run is installed, since the
        // visible length, the draw hook and the tab leader all read the walk's current style or
        // paragraph.
        PgEngineWalkTo(walk, offset);
        PgEngineInstallRun(rec, walk);
        // The baseline is stored as a distance up from the record's bottom: bottom 120 and
        // baseline 4 place the text at 116.
        const co_ordinate position =
            PgEngineDocumentPointToPort(rec, {run.bounds.bottom - run.baseline, run.bounds.left});
        const int64_t shown =
            PgEngineVisibleRunLength(rec, &run, walk, text + run.offset, offset, length);
        const pg_draw_proc draw = walk->cur_style->procs.draw;
        // A record with flag 0x0002 skips the draw hook only; the invisibles hook and the tab
        // leader below can still run for it.
        if (shown > 0 && draw && !(run.flags & 0x0002))
            draw(rec, walk, text + run.offset, offset, shown, &run, &position, LineMode(mode));
        // The hook gets the full length, including a trailing control character that was left out
        // of the drawn text.
        if ((rec->attributes & kPgAttrShowInvisibles) && !(rec->attributes & kPgAttrDrawFrozen) &&
            rec->hooks.invisibles_hook)
            rec->hooks.invisibles_hook(rec, walk, text + run.offset, offset, length, &run,
                                       &position, mode);
        if ((run.flags & kPgRunEndsAtTab) && text)
            DrawLeaderOfTab(rec, walk, text + run.offset, offset, length, run, LineMode(mode));
    }
}

} // namespace

// The move comes before the scaling, so the scale origin applies to moved coordinates. A top of
// 500 with a port origin of 10 and a scroll of 200 becomes 310, and that is what gets scaled.
rectangle PgEngineDocumentToPort(const rozav_rec* rec, const rectangle& rect) {
    rectangle out = rect;
    PgEngineOffsetRect(&out, rec->port.origin.h - rec->draw_scroll.h,
                       rec->port.origin.v - rec->draw_scroll.v);
    const scale_factor scale{rec->scale_origin, rec->scale};
    PgEngineScaleRect(&scale, nullptr, &out);
    return out;
}

// Follows the same order as the rectangle conversion, so that a baseline point lands inside its
// converted line.
co_ordinate PgEngineDocumentPointToPort(const rozav_rec* rec, const co_ordinate& point) {
    co_ordinate out{point.v + rec->port.origin.v - rec->draw_scroll.v,
                    point.h + rec->port.origin.h - rec->draw_scroll.h};
    const scale_factor scale{rec->scale_origin, rec->scale};
    PgEngineScalePoint(&scale, nullptr, &out);
    return out;
}

int64_t PgEngineVisibleRunLength(rozav_rec* rec, const point_start*, style_walk* walk,
                                 const uint16_t* text, int64_t, int64_t length) {
    // A length of zero or less goes back unchanged, and so does a style with char_bytes set, whose
    // characters are not examined.
    if (length <= 0 || walk->cur_style->char_bytes != 0)
        return length;
    const pg_char_info_proc char_info = walk->cur_style->procs.char_info;
    // Only the last character is asked about: four characters ending in one the hook classes as a
    // control give 3.
    if (char_info &&
        char_info(rec, walk, text, -1, -1, length, length - 1, kPgCharControl) & kPgCharControl)
        return length - 1;
    return length;
}

// The offset is relative to the block's start. A block without line records answers its own top
// for both values, an extent of no height.
void PgEngineBlockLineExtent(const text_block* block, int64_t relative, int64_t* top,
                             int64_t* bottom) {
    PgEngineLocked<point_start> records(block->lines);
    int64_t count = 0;
    while (count < records.Count() && records[count].flags != kPgRunTerminator)
        ++count;
    for (const Line& line : LinesOf(records.Get(), count)) {
        const int64_t end = line.first + line.count < count
                                ? records[line.first + line.count].offset
                                : block->end - block->begin;
        // The end is exclusive and the last line accepts whatever is left, including the offset at
        // the block's end. With lines starting at 0, 20 and 45, offset 20 fails 20 < 20 and falls
        // to the second line.
        if (relative < end || line.first + line.count >= count) {
            *top = line.bounds.top;
            *bottom = line.bounds.bottom;
            return;
        }
    }
    *top = *bottom = block->bounds.top;
}

pg_port* PgEngineBeginDrawing(rozav_rec* rec, pg_port* port, mem_reference shape) {
    pg_port* used = port ? port : &rec->port;
    // The hook prepares the port before the device is looked up and clipped.
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 0, used, 0);
    if (PgEngineDevice* device = PgEngineDeviceOf(used)) {
        std::vector<pg_device_rect> clip;
        if (shape) {
            PgEngineLocked<rectangle> rects(shape);
            // Entry 0 of the shape is passed over; the clip is made from the entries after it,
            // handed on without conversion, so they must already be in port coordinates.
            for (int64_t i = 1; i < rects.Count(); ++i)
                clip.push_back(PgEngineDeviceRect(rects[i]));
        }
        // Called for a null shape as well, with a count of 0.
        device->SetClip(clip.data(), int64_t(clip.size()));
    }
    return used;
}

void PgEngineEndDrawing(rozav_rec* rec) {
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 1, &rec->port, 0);
}

void PgEngineAddChangedArea(rozav_rec* rec, const rectangle& area) {
    if (PgEngineIsEmptyRect(&area))
        return;
    // The first area replaces the empty one instead of being joined with it, so the empty
    // rectangle's coordinates do not enter the strip.
    if (PgEngineIsEmptyRect(&rec->changed_area))
        rec->changed_area = area;
    else
        PgEngineUnionRect(&rec->changed_area, &area, &rec->changed_area);
}

void PgEngineLimitDrawing(mem_reference record, const rectangle& area) {
    // The temporary lock lasts until the end of this statement, which covers the assignment.
    PgEngineRecordLock(record)->draw_limit = area;
}

bool PgEngineTakeChangedArea(mem_reference record, rectangle* area) {
    PgEngineRecordLock rec(record);
    *area = rec->changed_area;
    // Clearing the area hands each strip out once. The caller's rectangle is written even when the
    // answer is false.
    rec->changed_area = rectangle{};
    return !PgEngineIsEmptyRect(area);
}

void PgEngineHoldChanges(mem_reference record) {
    PgEngineRecordLock rec(record);
    rec->holds_changes = true;
    // The largest offset stands for no edit, so a real offset always compares lower.
    rec->held_from = kNothingHeld;
}

void PgEngineReleaseChanges(mem_reference record, bool gather) {
    PgEngineRecordLock rec(record);
    if (!rec->holds_changes)
        return;
    // Nothing is gathered when no edit was noted, or while a drawing pass is active.
    if (gather && rec->held_from != kNothingHeld && !(rec->state_flags & kPgStateActive)) {
        // Laid out through the block after the first change: a page break that the pagination
        // moves back for the change lies before it, and is noted while the layout runs.
        const int64_t from = std::min(rec->held_from, rec->text_size);
        // Only the index is wanted from the search, so the blocks are unlocked again at once.
        int64_t index = 0;
        PgEngineFindBlock(rec.Get(), from, &index, true, false);
        PgEngineUnlockMemory(rec->text_blocks);
        {
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            // When the change lies in the last block there is no following block to lay out.
            if (index + 1 < blocks.Count())
                PgEngineLayOutBlock(rec.Get(), &blocks[index + 1], nullptr, 0);
        }
        // The paragraph's first line may take words from the line before; the line before it
        // is drawn again too.
        int64_t start = from;
        int64_t end = from;
        PgEngineGetParagraphRange(rec.Get(), from, &start, &end);
        // One character before the paragraph lies in the preceding line: a paragraph starting at
        // 120 gathers from the line holding 119. The max covers the first paragraph, where there
        // is no such line.
        GatherChangedArea(rec.Get(), std::max<int64_t>(0, start - 1), rec->text_size, nullptr,
                          kEraseBelow);
    }
    rec->holds_changes = false;
}

int64_t PgEngineDisplay(rozav_rec* rec, pg_port* port, int64_t from, int64_t to,
                        mem_reference shape, const co_ordinate* scroll, int64_t draw_mode,
                        bool caret) {
    const bool drawing = (rec->state_flags & kPgStateActive) != 0;
    if (draw_mode == 0 && drawing)
        return rec->text_size;
    if (draw_mode == 0)
        return 0;
    // Must stay alive until the function returns: the conversions below read the port and scroll
    // it places in the record, and its destructor restores them on each way out.
    const PgEngineDrawTarget target(rec, port, scroll);
    from = std::clamp<int64_t>(from, 0, rec->text_size);
    to = to < 0 ? rec->text_size : std::min(to, rec->text_size);
    // Gathering happens after the target is set, so the strip is worked out with the given port
    // and scroll.
    if (!drawing) {
        GatherChangedArea(rec, from, to, shape, draw_mode);
        return 0;
    }
    if (rec->state_flags & kPgStateOverflow)
        PgEngineLayoutFrom(rec, from);
    const rectangle update = LimitedArea(rec, AreaToUpdate(rec, shape));
    // A pass over part of the view draws again the lines whose ink may reach into that part;
    // whole views and pages draw the lines that meet them, and no more.
    const bool limited = !PgEngineIsEmptyRect(&rec->draw_limit);
    // The port is passed as null because the target has already put the caller's port into the
    // record.
    PgEngineBeginDrawing(rec, nullptr, shape ? shape : rec->visible_area);
    if (Offscreen(draw_mode) && rec->hooks.background_hook)
        rec->hooks.background_hook(rec, 0, &rec->port, &update, from);
    bool caret_was_shown = false;
    // A caret already on screen is dealt with before the lines are erased, and the flag makes sure
    // it is handled again after they are drawn.
    if ((draw_mode == 1 || draw_mode == 2 || draw_mode == 5) && rec->select_count == 0 &&
        !(rec->attributes & kPgAttrDrawFrozen) && (rec->attributes & kPgAttrCaretShown)) {
        PgEngineDrawCaretWith(rec, 4);
        caret_was_shown = true;
    }

    int64_t result = rec->text_size;
    int64_t first_block = 0;
    PgEngineFindBlock(rec, from, &first_block, true, false);
    PgEngineUnlockMemory(rec->text_blocks);
    const int64_t block_count = PgEngineGetMemorySize(rec->text_blocks);
    // An empty text has no lines whose erasing would clear the area, so the whole update is erased
    // here. Modes 1 and 2 do so at once, 5 and 8 only when the record's attribute asks for it.
    if (rec->text_size == 0 && Erases(draw_mode) &&
        (draw_mode < 3 || (rec->attributes & kPgAttrEraseEmpty))) {
        rectangle area = update;
        PgEngineEraseRect(rec, &area, draw_mode);
    }
    // Every line of the update is erased before any is drawn: a line's ink may reach past its
    // rectangle (descenders and underlines at some scales), and the next line's erase would wipe
    // it.
    std::vector<ShownBlock> shown;
    bool done = false;
    // Bottom of the lowest line met so far, in port coordinates. Starting at the update's top
    // means that when no line is met the whole update counts as lying below the text.
    int64_t lowest = update.top;
    for (int64_t b = first_block; b < block_count && !done; ++b) {
        text_block block;
        {
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            // The block is laid out before it is copied, because its bounds and lines are read
            // from the copy.
            PgEngineLayOutBlock(rec, &blocks[b], nullptr, 0);
            block = blocks[b];
        }
        if (block.flags & kPgBlockStopsDrawing)
            break;
        if (block.flags & kPgBlockSkipped)
            continue;
        const rectangle block_rect = PgEngineDocumentToPort(rec, block.bounds);
        // No line of the block is taller than the block.
        const int64_t block_reach = limited ? InkReach(block_rect) : 0;
        // The block holding the start offset is examined even if it lies below the update. For a
        // later block, drawing stops here and its beginning becomes the answer.
        if (block_rect.top - block_reach >= update.bottom && block.begin > from) {
            result = block.begin;
            break;
        }
        if (!PgEngineSectRectEdge(&block_rect, &update, nullptr) &&
            block_rect.bottom + block_reach <= update.top)
            continue;
        if (rec->hooks.load_block_text) {
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            rec->hooks.load_block_text(rec, &blocks[b]);
            // Copied again, since the hook works on the stored block and the earlier copy would
            // miss what it changed.
            block = blocks[b];
        }
        PgEngineLocked<point_start> records(block.lines);
        int64_t count = 0;
        while (count < records.Count() && records[count].flags != kPgRunTerminator)
            ++count;
        ShownBlock& entry = shown.emplace_back(ShownBlock{block, count, {}});
        for (const Line& line : LinesOf(records.Get(), count)) {
            const int64_t line_begin = block.begin + records[line.first].offset;
            const int64_t line_end = line.first + line.count < count
                                         ? block.begin + records[line.first + line.count].offset
                                         : block.end;
            // Lines that end at or before the start are skipped, except the one that ends the
            // text. With a text size of 50 and from at 50, the line from 40 to 50 is kept.
            if (line_end <= from && line_end < rec->text_size)
                continue;
            const rectangle port_line = PgEngineDocumentToPort(rec, line.bounds);
            const int64_t reach = limited ? InkReach(port_line) : 0;
            if (port_line.top - reach >= update.bottom && line_begin > from) {
                result = line_begin;
                done = true;
                break;
            }
            // The comparisons are strict, so merely touching the update does not count. Under a
            // drawing limit with the update's top at 120, a line from 100 to 115 has reach 8: it
            // does not meet the update, but 123 > 120, so it is drawn again without being erased.
            const bool meets = port_line.bottom > update.top && port_line.top < update.bottom;
            // A line near the update is drawn again too, for the ink it has there.
            const bool reaches =
                port_line.bottom + reach > update.top && port_line.top - reach < update.bottom;
            const int64_t number = records[line.first].page_rect_index;
            if (meets) {
                if (Erases(draw_mode)) {
                    rectangle page_rect;
                    PgEngineGetPageRect(rec, rec->page_area, number, &page_rect);
                    // The erased strip spans the page rectangle's width, widened where the line
                    // sticks out of it, so remains of a longer earlier line go too.
                    rectangle erase{line.bounds.top, std::min(page_rect.left, line.bounds.left),
                                    line.bounds.bottom,
                                    std::max(page_rect.right, line.bounds.right)};
                    erase = PgEngineDocumentToPort(rec, erase);
                    PgEngineEraseRect(rec, &erase, draw_mode);
                }
                lowest = std::max(lowest, port_line.bottom);
            }
            entry.lines.push_back({line, line_begin, line_end, port_line, number, reaches});
            // The line that passes the end offset is the last one: with to at 25, the line from 20
            // to 30 ends the pass and the answer is 30. A line ending exactly at to also stops it,
            // unless that is the end of the text.
            if (line_end > to || (line_end == to && to < rec->text_size)) {
                result = line_end;
                done = true;
                break;
            }
        }
        if (block.end >= to && block.end >= rec->text_size)
            break;
    }
    // When no line ended the pass, the space under the lowest line met is cleared: lowest 420 and
    // an update bottom of 600 erase 420 to 600.
    if (Erases(draw_mode) && !done && lowest < update.bottom && rec->text_size > 0) {
        rectangle below{lowest, update.left, update.bottom, update.right};
        PgEngineEraseRect(rec, &below, draw_mode);
    }

    int64_t area_number = -1;
    for (ShownBlock& entry : shown) {
        if (entry.lines.empty())
            continue;
        const text_block& block = entry.block;
        PgEngineLocked<uint16_t> text(block.text);
        PgEngineLocked<point_start> records(block.lines);
        // One walk serves the whole block, moving forward from its start as the lines are drawn in
        // order.
        PgEngineScopedWalk walk(rec, block.begin, true);
        for (const ShownLine& shown_line : entry.lines) {
            const Line& line = shown_line.line;
            // Lines arrive in text order, so a changed page number marks a crossing. The first
            // page is announced with 0 and later ones with 3, and a closing call with 1 follows
            // the loop if a page was announced.
            if (shown_line.page != area_number) {
                PgEngineDrawAreaRect(rec, shown_line.page, area_number < 0 ? 0 : 3, 0, 0);
                area_number = shown_line.page;
            }
            if (!shown_line.drawn)
                continue;
            DrawLine(rec, block, records.Get(), entry.count, line,
                     block.text ? text.Get() : nullptr, walk.Get(), draw_mode);
            // The paragraph's hook runs after the line's own text, with the line's first and last
            // records and its bottom left corner in port coordinates.
            if (const pg_par_line_proc glitter = walk->cur_par->procs.line_glitter) {
                const rectangle& port_line = shown_line.port;
                const co_ordinate point{port_line.bottom, port_line.left};
                glitter(rec, walk.Get(), shown_line.begin, shown_line.end - shown_line.begin,
                        &entry.block, &records[line.first], &records[line.first + line.count - 1],
                        nullptr, &records[line.first], &point, &port_line, draw_mode);
            }
        }
    }
    if (area_number >= 0)
        PgEngineDrawAreaRect(rec, area_number, 1, 0, 0);
    // The caret or selection comes after the text, so the lines do not cover it. A caret that was
    // on screen comes back even when the caller asked for none.
    if (caret || caret_was_shown) {
        if (rec->select_count == 0 && (caret_was_shown || caret))
            PgEngineDrawCaretWith(rec, caret_was_shown ? 3 : 8);
        else if (rec->select_count > 0 && caret)
            PgEngineShowSelection(rec, 7);
    }
    // The closing call comes before the port is released, while it is still prepared.
    if (Offscreen(draw_mode) && rec->hooks.background_hook)
        rec->hooks.background_hook(rec, 1, &rec->port, &update, from);
    PgEngineEndDrawing(rec);
    return result;
}

int64_t PgEngineUpdateDisplay(rozav_rec* rec, pg_port* port, int64_t from, int64_t to,
                              mem_reference shape, const co_ordinate* scroll, int64_t draw_mode,
                              bool caret) {
    const int64_t reached = PgEngineDisplay(rec, port, from, to, shape, scroll, draw_mode, caret);
    // The flag is read after the display, so frames that became due during it are drawn as well.
    if (rec->state_flags & kPgStatePageFramesDue)
        PgEngineDrawPages(rec, port, scroll, shape, draw_mode, nullptr);
    return reached;
}

void PgEngineDisplayWith(mem_reference record, int64_t from, int64_t to, pg_port* port,
                         mem_reference visible, mem_reference page, const co_ordinate* scroll,
                         int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    // Outside a drawing pass this returns without gathering a changed area, unlike calling
    // PgEngineDisplay directly.
    if (!(rec->state_flags & kPgStateActive) || draw_mode == 0)
        return;
    // The scroll is left out here because PgEngineDisplay applies it in a target of its own;
    // giving it twice would move the text twice.
    const PgEngineDrawTarget target(rec.Get(), port, nullptr);
    const mem_reference saved_visible = rec->visible_area;
    const mem_reference saved_page = rec->page_area;
    if (visible)
        rec->visible_area = visible;
    if (page) {
        rec->page_area = page;
        // The existing layout was made for the record's own page area, so the whole text is
        // invalidated for the temporary one, and again once the own one is back.
        PgEngineInvalidateRange(rec.Get(), 0, rec->text_size);
    }
    // Runs after the page area has been replaced, so the bounds it receives are those of the
    // temporary page.
    if (rec->hooks.page_overlay_hook && (port || visible || page)) {
        rectangle bounds;
        PgEngineGetShapeBounds(rec->page_area, &bounds);
        const co_ordinate none{};
        rec->hooks.page_overlay_hook(rec.Get(), &bounds, -2, &none);
    }
    PgEngineDisplay(rec.Get(), nullptr, from, to, nullptr, scroll, draw_mode, true);
    PgEngineDrawPages(rec.Get(), nullptr, scroll, nullptr, draw_mode, nullptr);
    rec->visible_area = saved_visible;
    if (page) {
        rec->page_area = saved_page;
        PgEngineInvalidateRange(rec.Get(), 0, rec->text_size);
    }
}

void PgEngineDisplayAll(mem_reference record, pg_port* port, mem_reference visible,
                        mem_reference page, const co_ordinate* scroll, int64_t draw_mode) {
    PgEngineDisplayWith(record, 0, -1, port, visible, page, scroll, draw_mode);
}

void PgEngineDisplayRange(mem_reference record, int64_t from, int64_t to, pg_port* port,
                          mem_reference visible, mem_reference page, const co_ordinate* scroll,
                          int64_t draw_mode) {
    PgEngineDisplayWith(record, from, to, port, visible, page, scroll, draw_mode);
}

void PgEngineDisplayBetweenPoints(mem_reference record, const co_ordinate* first,
                                  const co_ordinate* second, pg_port* port, int64_t draw_mode) {
    int64_t from = PgEnginePointToOffset(record, first, nullptr);
    int64_t to = PgEnginePointToOffset(record, second, nullptr);
    // The points may come in either order, and the range needs the smaller offset first.
    PgEngineSortPair(&from, &to);
    {
        // The lock is confined to this block and released before PgEngineDisplayWith takes its
        // own.
        PgEngineRecordLock rec(record);
        int64_t start = from;
        int64_t end = to;
        PgEngineGetLineBounds(rec.Get(), from, &start, &end);
        from = start;
        PgEngineGetLineBounds(rec.Get(), to, &start, &end);
        to = end;
    }
    PgEngineDisplayWith(record, from, to, port, nullptr, nullptr, nullptr, draw_mode);
}
