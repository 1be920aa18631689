/*
 * Carries lines through the page's rectangles while a block is laid out, keeping its place in the
 * line_build_state it is handed. PgEngineBeginLines must run first: it loads the page area that
 * the other functions index and sets the current rectangle. PgEngineFitLine then judges a measured
 * line: it keeps it, shifts it to the next rectangle or refuses it. After an accepted line,
 * PgEngineNextAreaRect sets where the following one starts. Rectangles are numbered across page
 * repeats, and after a change of rect_number the rectangle and its text limits have to be loaded
 * again.
 */
#include "engine/layout/PgEngineLineFlow.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineRuns.h"

#include <algorithm>

namespace {

// A non-repeating area lets its last rectangle run on below it without limit.
constexpr int64_t kUnboundedHeight = 0x7FFFFFF0;
constexpr uint64_t kPgPageNewAreaBreaks = 0x04;
constexpr uint64_t kPgPageNoVerticalLimit = 0x10;

// Entry 0 of the area is its bounds, so four entries make three rectangles. The floor of 1 keeps
// the division in Place valid.
int64_t AreaCount(const line_build_state* s) {
    return std::max<int64_t>(1, int64_t(s->area.size()) - 1);
}

// Repeats step by the size of the bounds plus the gap: with bounds 1000 high and a gap of 20,
// repeat 2 lies 2040 lower. The step is at least 1, so a negative gap cannot make pages coincide
// or run backwards. Vertical repetition wins when both flags are set.
co_ordinate RepeatOffset(rozav_rec* rec, const line_build_state* s, int64_t repeat) {
    if (!s->repeats || repeat <= 0)
        return {};
    const rectangle& bounds = s->area[0];
    const page_settings& settings = rec->page_settings;
    if (settings.page_flags & kPgPageRepeatVertical)
        return {repeat * std::max<int64_t>(1, bounds.bottom - bounds.top + settings.page_gap_v), 0};
    return {0, repeat * std::max<int64_t>(1, bounds.right - bounds.left + settings.page_gap_h)};
}

// The insets of one page, asked of the page-insets hook once per page.
const rectangle& InsetsOf(rozav_rec* rec, line_build_state* s, int64_t page) {
    // The hook runs again only when the page differs from the last one asked for.
    // PgEngineBeginLines sets inset_page to -1, so no insets are carried over from an earlier
    // layout.
    if (s->inset_page != page) {
        s->insets = {};
        if (rec->hooks.page_inset_hook) {
            co_ordinate offset{};
            rec->hooks.page_inset_hook(rec, page, &s->insets, &offset);
        }
        s->inset_page = page;
    }
    return s->insets;
}

// With three rectangles per page, number 7 gives repeat 2 and index 1. Without repetition the same
// number is held at the last index, 2, in repeat 0.
void Place(rozav_rec* rec, line_build_state* s, int64_t number, int64_t* within, int64_t* repeat) {
    const int64_t count = AreaCount(s);
    if (s->repeats) {
        const int64_t n = std::max<int64_t>(0, number);
        *repeat = n / count;
        *within = n % count;
    } else {
        *repeat = 0;
        *within = std::clamp<int64_t>(number, 0, count - 1);
    }
    (void)rec;
}

} // namespace

int64_t PgEngineGetAreaRect(rozav_rec* rec, int64_t number, line_build_state* s, rectangle* out,
                            co_ordinate* offset, bool top_inset) {
    int64_t within = 0;
    int64_t repeat = 0;
    Place(rec, s, number, &within, &repeat);
    const co_ordinate moved = RepeatOffset(rec, s, repeat);
    rectangle rect = s->area[size_t(within + 1)];
    PgEngineOffsetRect(&rect, moved.h, moved.v);
    if (s->repeats) {
        const rectangle& insets = InsetsOf(rec, s, repeat);
        // The left inset narrows only a page's first rectangle and the right inset only its last,
        // so inner columns keep their width. A page with a single rectangle gets both.
        if (within == 0) {
            rect.left += insets.left;
            if (top_inset || number == 0)
                rect.top += insets.top;
        }
        if (within == AreaCount(s) - 1)
            rect.right -= insets.right;
    }
    *out = rect;
    if (offset)
        *offset = moved;
    return within;
}

// The bottom inset comes off whichever rectangle is asked for, unlike the side insets, because
// every column ends at the same page margin.
int64_t PgEngineAreaBottom(rozav_rec* rec, line_build_state* s, int64_t number) {
    int64_t within = 0;
    int64_t repeat = 0;
    Place(rec, s, number, &within, &repeat);
    const int64_t bottom = s->area[size_t(within + 1)].bottom + RepeatOffset(rec, s, repeat).v;
    return s->repeats ? bottom - InsetsOf(rec, s, repeat).bottom : bottom;
}

void PgEngineLoadAreaRect(rozav_rec* rec, line_build_state* s, bool top_inset) {
    PgEngineGetAreaRect(rec, s->rect_number, s, &s->line_rect, &s->repeat_offset, top_inset);
    s->left_limit = s->line_rect.left;
    s->right_limit = std::max(s->line_rect.left, s->line_rect.right);
}

// Widths are compared after the insets are applied. The search makes at most one pass over a
// page's worth of rectangles, so it ends even when all are too narrow; the number is then put back
// and the answer is true. Only rect_number changes here, so the caller must load the rectangle
// afterwards.
bool PgEngineSkipNarrowRects(rozav_rec* rec, line_build_state* s) {
    const int64_t count = AreaCount(s);
    const int64_t minimum = rec->globals->min_line_width;
    const int64_t original = s->rect_number;
    for (int64_t tries = 0; tries < count; ++tries) {
        rectangle rect;
        PgEngineGetAreaRect(rec, s->rect_number, s, &rect, nullptr, false);
        if (rect.right - rect.left >= minimum)
            return s->rect_number == original;
        if (!s->repeats && s->rect_number >= count - 1)
            break;
        ++s->rect_number;
    }
    // Every rectangle is narrow: lines go where they are, a character at a time.
    s->rect_number = original;
    return true;
}

bool PgEngineStartsNewArea(rozav_rec* rec, line_build_state*, uint16_t flags, int64_t next_offset) {
    if (!(rec->page_settings.page_flags & (kPgPageRepeatVertical | kPgPageNewAreaBreaks)))
        return false;
    // Either break bit is enough by itself, whatever the next paragraph asks for.
    if (flags & 0x000C)
        return true;
    // The new-area flag belongs to the paragraph that follows, so it is read at the next offset,
    // and only when text remains there. The flag is copied before the table is unlocked, as the
    // format pointer is not to be used after that.
    if ((flags & kPgRunLastParLine) && next_offset > 0 && next_offset < rec->text_size) {
        const par_info* format = PgEngineParInfoAt(rec, next_offset);
        const bool new_area = (format->par_flags & kPgParNewArea) != 0;
        PgEngineUnlockMemory(rec->par_table);
        return new_area;
    }
    return false;
}

void PgEngineNextAreaRect(rozav_rec* rec, line_build_state* s) {
    const uint16_t flags = s->lines.empty() ? 0 : s->lines.back().flags;
    const int64_t next = s->block_begin + s->line_start + s->chars_taken;
    const int64_t count = AreaCount(s);
    if (!PgEngineStartsNewArea(rec, s, flags, next) ||
        (!s->repeats && s->rect_number >= count - 2)) {
        // The next line goes directly below this one. The limits are set back to the full
        // rectangle because the line just taken may have started part way along a row.
        s->line_top = s->work.bottom;
        s->left_limit = s->line_rect.left;
        s->right_limit = std::max(s->line_rect.left, s->line_rect.right);
        return;
    }
    PgEngineAdvanceArea(rec, s, flags);
}

// A page break on a repeating area rounds the number up to the next page: with three rectangles
// per page, a break in rectangle 4 passes 5 and stops at 6. Without repetition the flow stays on
// the last rectangle. Narrow rectangles are skipped before loading, so that line_top comes from
// the rectangle finally chosen.
void PgEngineAdvanceArea(rozav_rec* rec, line_build_state* s, uint16_t line_flags) {
    const int64_t count = AreaCount(s);
    int64_t number = s->rect_number + 1;
    if ((line_flags & 0x0004) && s->repeats)
        while (number % count != 0)
            ++number;
    if (!s->repeats)
        number = std::min(number, count - 1);
    s->rect_number = number;
    PgEngineSkipNarrowRects(rec, s);
    PgEngineLoadAreaRect(rec, s, true);
    s->line_top = s->line_rect.top;
}

// Only bottoms move, so the line keeps its top and becomes shorter: a line from 100 to 130 with 12
// units before it ends at 118. The drop never exceeds the line's height. The very start of the
// text keeps its space.
void PgEngineDropSpaceBefore(rozav_rec* rec, line_build_state* s) {
    const int64_t offset = s->block_begin + s->line_start;
    if (offset == 0 || s->lines.size() <= size_t(s->line_first))
        return;
    const par_info* format = PgEngineParInfoAt(rec, offset);
    const bool keeps = (format->par_flags & kPgParNewArea) != 0;
    const int64_t before = format->space_before;
    PgEngineUnlockMemory(rec->par_table);
    if (keeps || before <= 0)
        return;
    const int64_t drop = std::min(before, s->work.bottom - s->work.top);
    s->work.bottom -= drop;
    for (size_t i = size_t(s->line_first); i < s->lines.size(); ++i)
        s->lines[i].bounds.bottom -= drop;
}

// Answers 1 to keep the line and 0 to have it measured again. On some refusals the state has
// already been moved to the next rectangle, so the new measurement uses that rectangle's limits.
int64_t PgEngineFitLine(rozav_rec* rec, line_build_state* s) {
    if (s->lines.size() <= size_t(s->line_first))
        return 1;
    const bool first_of_par = (s->lines[size_t(s->line_first)].flags & kPgRunFirstParLine) != 0;
    int64_t limit = PgEngineAreaBottom(rec, s, s->start_number);
    bool forced = false;
    if (rec->break_before > 0 && s->block_begin + s->line_start == rec->break_before) {
        // The paragraph that must stay together starts on the next rectangle.
        rec->break_before = 0;
        if (first_of_par)
            PgEngineDropSpaceBefore(rec, s);
        // The limit is put one unit above the line's bottom so that the fit tests below fail. It
        // has to follow the drop: a bottom lowered from 130 to 118 would still pass a limit of
        // 129.
        limit = s->work.bottom - 1;
        forced = true;
    }
    if (s->fit_mode == -3)
        return 0;
    if (s->fit_mode != 0)
        return s->work.bottom <= limit ? 1 : 0;
    if (s->work.bottom <= limit)
        return 1;
    if (rec->page_settings.page_flags & kPgPageNoVerticalLimit)
        return 1;
    // A line taller than its rectangle fits nowhere: it stays at the top of the rectangle it
    // starts, overflowing it, instead of moving on without end.
    if (!forced && s->work.top <= s->line_rect.top)
        return 1;

    const int64_t old_width = s->line_rect.right - s->line_rect.left;
    const int64_t old_left = s->line_rect.left;
    const int64_t old_top = s->work.top;
    ++s->rect_number;
    PgEngineSkipNarrowRects(rec, s);
    PgEngineLoadAreaRect(rec, s, true);
    s->line_top = s->line_rect.top;
    // Line breaks depend on the width, so a rectangle of another width needs a new measurement.
    // The flow already stands in that rectangle at this point.
    if (s->line_rect.right - s->line_rect.left != old_width || s->chars_taken == 0)
        return 0;
    // A rectangle of the same width takes the line as it was measured.
    const int64_t dv = s->line_top - old_top;
    const int64_t dh = s->line_rect.left - old_left;
    // The line's rectangle and its records move by the same amounts: a top of 780 going to 1040
    // shifts them all down by 260.
    PgEngineOffsetRect(&s->work, dh, dv);
    for (size_t i = size_t(s->line_first); i < s->lines.size(); ++i) {
        PgEngineOffsetRect(&s->lines[i].bounds, dh, dv);
        // PgEngineBeginLines reads this index back from the last record to resume the flow, so it
        // has to follow the line.
        s->lines[i].page_rect_index = s->rect_number;
    }
    s->start_number = s->rect_number;
    // A forced move has already dropped the space above; doing it twice would cut into the line
    // itself.
    if (first_of_par && !forced)
        PgEngineDropSpaceBefore(rec, s);
    return s->work.bottom <= PgEngineAreaBottom(rec, s, s->rect_number) ? 1 : 0;
}

void PgEngineBeginLines(rozav_rec* rec, line_build_state* s) {
    s->repeats =
        (rec->page_settings.page_flags & (kPgPageRepeatVertical | kPgPageRepeatHorizontal)) != 0;
    {
        PgEngineLocked<rectangle> area(rec->page_area);
        s->area.assign(area.Get(), area.Get() + area.Count());
    }
    // Guarantees the bounds and one rectangle, which the code below indexes without asking.
    if (s->area.size() < 2)
        s->area.resize(2);
    const int64_t count = AreaCount(s);
    s->per_repeat = s->repeats ? count : 0;
    if (!s->repeats)
        s->area[size_t(count)].bottom = s->area[1].top + kUnboundedHeight;
    s->inset_page = -1;

    point_start start{};
    bool first_of_text = false;
    if (!s->lines.empty()) {
        start = s->lines.back();
    } else {
        first_of_text = true;
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        // Hidden blocks are passed over, and when no visible block comes before, first_of_text
        // stays true and layout starts at the top.
        for (int64_t b = s->block_index - 1; b >= 0; --b) {
            if (blocks[b].flags & kPgBlockSkipped)
                continue;
            start = blocks[b].end_record;
            first_of_text = false;
            break;
        }
    }
    s->rect_number = first_of_text ? 0 : std::max<int64_t>(0, start.page_rect_index);
    // The start of the text is treated as if a paragraph had just ended before it.
    s->prev_flags = first_of_text ? uint16_t(kPgRunEndsLine | kPgRunLastParLine) : start.flags;
    PgEngineSkipNarrowRects(rec, s);
    PgEngineLoadAreaRect(rec, s, first_of_text);
    if (first_of_text) {
        s->line_top = s->line_rect.top;
    } else if (start.flags & 0x0001) {
        // The earlier block ended inside a line: this one goes on in the same row.
        s->line_top = start.bounds.top;
        // Text continues at the right edge of the last record, held within the rectangle's limits
        // in case that edge lies outside them.
        s->left_limit = std::clamp(start.bounds.right, s->left_limit, s->right_limit);
    } else {
        s->line_top = (start.flags & kPgRunEndsLine) ? start.bounds.bottom : start.bounds.top;
    }
    if (rec->hooks.line_init_hook)
        rec->hooks.line_init_hook(rec, s, 0);
}

void PgEngineEndLines(rozav_rec* rec, line_build_state* s) {
    if (rec->hooks.line_init_hook)
        rec->hooks.line_init_hook(rec, s, 2);
}
