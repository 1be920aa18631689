/*
 * Scans character positions and classes from a line's start to a break character, an overflow or
 * the block's end, then goes over the same stretch again to cut it into records. The first pass
 * notes tabs and other special characters in a list sorted by offset; the second cuts at those and
 * at style runs, and adds one height entry per record. Those entries then give the records a
 * shared top and bottom and their own baselines. Both passes and the class lookup move one shared
 * style walk, so its position has to be set again before code relies on it.
 */
#include "engine/layout/PgEngineMeasureLine.h"

#include "engine/layout/PgEngineLineAdjust.h"
#include "engine/styles/PgEngineStyleWalk.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kUnbounded = 0x7FFFFFF0;
constexpr uint64_t kTrailingMask = 0x0449;

// The result is a block index, not a document offset, and holds only for the run the walk stands
// in, so it is asked for again after the walk moves to another run. With no later run, the block's
// length stands in as the limit.
int64_t NextRunStart(const line_build_state* s) {
    const run_record* next = s->walk.next_style_run;
    return next ? next->offset - s->block_begin : s->length;
}

// A segment's height by its style.
line_run_height HeightOf(rozav_rec* rec, const style_info* style, const par_info* format) {
    line_run_height h;
    // A hidden run returns before counts is set, so SetLineHeight leaves it out of the line's
    // maxima, though its record still gets bounds and a baseline.
    if (PgEngineIsHiddenStyle(rec, style))
        return h;
    h.counts = true;
    // The sign of the bottom extra decides where it goes: a positive one enlarges the leading, a
    // negative one cuts the descent, not below 0. With descent 4, an extra of 3 adds 3 to the
    // leading, while -6 leaves a descent of 0.
    const int64_t below = style->bot_extra;
    h.ascent = std::max<int64_t>(0, style->ascent + style->top_extra);
    h.leading = std::max<int64_t>(0, style->leading + std::max<int64_t>(below, 0) +
                                         (format ? format->spacing_values[kPgParExtraLeading] : 0));
    h.descent = std::max<int64_t>(0, style->descent + std::min<int64_t>(below, 0));
    const int64_t height = h.ascent + h.descent;
    // The shift is a percentage of ascent plus descent when shift_verb is set, otherwise a plain
    // distance. Ascent 15, descent 5 and a value of 30 give 6 in the first case and 30 in the
    // second.
    const auto shift = [&](int entry) -> int64_t {
        const int64_t value = style->styles[entry];
        return style->shift_verb ? height * value / 100 : value;
    };
    h.superscript = shift(kPgStyleSuperscript);
    h.subscript = shift(kPgStyleSubscript);
    return h;
}

// Heights of the line's records: each gets the line's bottom and its own baseline.
void SetLineHeight(line_build_state* s, const par_info* format) {
    // Entry i of heights belongs to record line_first + i, so both lists must have been filled in
    // step before this runs.
    const std::vector<line_run_height>& heights = s->heights;
    line_run_height most;
    for (const line_run_height& h : heights) {
        if (!h.counts)
            continue;
        most.ascent = std::max(most.ascent, h.ascent);
        most.descent = std::max(most.descent, h.descent);
        most.leading = std::max(most.leading, h.leading);
    }
    // The maxima are taken separately, so the tallest ascent and the deepest descent may come from
    // different runs, and the total can exceed the height of any single run.
    const int64_t total = most.leading + most.ascent + most.descent;
    const int64_t minimum = format ? format->spacing_values[kPgParMinimumHeight] : 0;
    const int64_t fixed = format ? format->spacing_values[kPgParFixedHeight] : 0;
    int64_t height = total;
    int64_t leading = most.leading;
    // A line raised to the minimum drops its leading from the baseline, so the added room lies
    // above the text. With total 14 and minimum 20 the height is 20; the fixed height is looked at
    // only when the total already reaches the minimum.
    if (total < minimum) {
        height = minimum;
        leading = 0;
    } else if (fixed > 0) {
        height = std::max(total, fixed);
    }
    s->work.bottom = s->work.top + height;
    for (size_t i = 0; i < heights.size(); ++i) {
        point_start& record = s->lines[size_t(s->line_first) + i];
        record.bounds.top = s->work.top;
        record.bounds.bottom = s->work.bottom;
        // The baseline is a distance up from the line's bottom. Leading 2, descent 4 and
        // superscript 6 give 12; a subscript lowers it instead.
        const int64_t baseline =
            leading + most.descent + heights[i].superscript - heights[i].subscript;
        record.baseline = int16_t(std::clamp<int64_t>(baseline, INT16_MIN, INT16_MAX));
    }
}

// Whether a segment of a justified paragraph has a blank followed by a non-blank.
bool HasInnerBlank(const line_build_state* s, int64_t from, int64_t to) {
    // Stopping one short of the end keeps the look-ahead inside the segment, so a blank that is
    // the segment's last character does not count.
    for (int64_t i = from; i + 1 < to; ++i)
        if ((s->classes[i] & kPgCharBlank) && !(s->classes[i + 1] & kPgCharBlank))
            return true;
    return false;
}

} // namespace

uint64_t PgEngineBlockCharClasses(rozav_rec* rec, line_build_state* s, int64_t index,
                                  uint64_t mask) {
    // An index outside the block has no classes, which is what ends the callers' loops at the end
    // of the text.
    if (index < 0 || index >= s->length)
        return 0;
    // The walk stays at this character afterwards, so a caller that needs another position must
    // walk there again.
    PgEngineWalkTo(&s->walk, s->block_begin + index);
    const pg_char_info_proc char_info = s->walk.cur_style->procs.char_info;
    return char_info ? char_info(rec, &s->walk, s->text, s->block_begin, s->block_begin, s->length,
                                 index, mask)
                     : 0;
}

void PgEngineApplyIndents(const style_walk* walk, rectangle* rect, bool starts_paragraph,
                          bool apply_left) {
    const par_info* format = walk->cur_par;
    if (!format)
        return;
    // The clamp to 0 comes after the indents are summed, so a negative first-line indent can use
    // up the left indent but not pass the rectangle's edge: 10 and -30 give 0, not -20.
    int64_t left = format->left_indent + format->par_values[kPgParLeftAddition];
    if (starts_paragraph)
        left += format->first_indent;
    const int64_t right =
        std::max<int64_t>(0, format->right_indent + format->par_values[kPgParRightAddition]);
    rect->right -= right;
    if (apply_left)
        rect->left += std::max<int64_t>(0, left);
    // Indents wider than the line collapse the rectangle to zero width rather than leaving it
    // inverted.
    if (rect->right < rect->left)
        rect->right = rect->left;
}

special_char_record* PgEngineFindSpecialChar(std::vector<special_char_record>& list, int64_t offset,
                                             float* extra) {
    // The binary search relies on the list being sorted by offset, and inserting at the found
    // place keeps it so. The returned pointer goes into the vector, so a later insertion can
    // invalidate it.
    auto at = std::lower_bound(
        list.begin(), list.end(), offset,
        [](const special_char_record& record, int64_t value) { return record.offset < value; });
    if (at != list.end() && at->offset == offset) {
        if (extra)
            *extra = at->extra_width - at->natural_width;
        return &*at;
    }
    if (extra)
        *extra = 0;
    return &*list.insert(at, special_char_record{offset, 0, 0, 0, 0});
}

void PgEngineRewindLine(line_build_state* s) {
    // Records before line_first belong to earlier lines and stay. Special offsets are collected
    // afresh for each measurement.
    s->lines.resize(size_t(s->line_first));
    s->specials.clear();
}

void PgEngineFinishLine(rozav_rec* rec, line_build_state* s, point_start* first, int64_t count,
                        rectangle* line, par_info* format) {
    if (count <= 0 || !format)
        return;
    // The character range is built from chars_taken, so the state must already hold this line's
    // count when this is called.
    const line_info info{s->block_begin + first->offset,
                         s->block_begin + first->offset + s->chars_taken, line->right};
    line_totals totals{line->bottom - line->top};
    PgEngineDefaultLineAdjust(rec, &info, first, count, &totals, format);
    line->bottom = line->top + totals.height;
}

void PgEngineMeasureLine(rozav_rec* rec, line_build_state* s) {
    PgEngineRewindLine(s);
    const int64_t first = s->line_start;
    s->start_number = s->rect_number;
    // The empty line after the text's final return is measured in the format of the paragraph
    // it starts: where a caret there stands and where the first character typed goes.
    PgEngineWalkTo(&s->walk, s->block_begin + first);
    par_info* format = s->walk.cur_par;
    const bool starts_par = (s->prev_flags & kPgRunLastParLine) != 0;
    // Only a line at the block's start can continue a row; its left edge then stays at the given
    // limit, without the left indent.
    const bool continues_row = first == 0 && (s->prev_flags & 0x0001);
    s->work = {s->line_top, s->left_limit, s->line_top, s->right_limit};
    PgEngineApplyIndents(&s->walk, &s->work, starts_par, !continues_row);

    point_start record{};
    // Record offsets are block indexes kept in 16 bits.
    record.offset = uint16_t(first);
    record.flags = uint16_t(kPgRunStartsLine | kPgRunKept | (starts_par ? kPgRunFirstParLine : 0));
    record.page_rect_index = s->rect_number;

    // A line with no characters still gets one record and one height entry, so it has a height and
    // baseline from the style at the walk. It reports 0 characters taken.
    if (first >= s->length) {
        record.flags |= kPgRunEndsLine;
        record.bounds = s->work;
        s->lines.push_back(record);
        s->heights.assign(1, HeightOf(rec, s->walk.cur_style, format));
        SetLineHeight(s, format);
        s->chars_taken = 0;
        s->space_left = s->right_limit - s->work.right;
        if (rec->hooks.line_adjust_hook)
            rec->hooks.line_adjust_hook(rec, s, &s->lines[size_t(s->line_first)], 1, &s->work,
                                        format);
        return;
    }

    const float* P = s->positions;
    const uint16_t* K = s->classes;
    const float base = P[first];
    const double width_limit =
        (rec->attributes & kPgAttrNoWrap) ? kUnbounded : double(s->work.right - s->work.left);
    // Tabs widen the line beyond the widths in P; the sum of what they add is kept here and added
    // wherever a position in P becomes a place on the line.
    double extra = 0;
    int64_t end = -1;
    int64_t measured_end = -1;
    int64_t last_tab = -1;
    double last_tab_extra = 0;
    int64_t break_extra = 0;
    bool optional_break = false;
    int64_t style_offset = s->walk.cur_style->left_overhang;
    int64_t next_run = NextRunStart(s);
    for (int64_t i = first; i < s->length; ++i) {
        if (i >= next_run) {
            PgEngineWalkTo(&s->walk, s->block_begin + i);
            style_offset = s->walk.cur_style->left_overhang;
            next_run = NextRunStart(s);
        }
        const uint16_t k = K[i];
        // This test comes before the width test, so a line-ending character is taken into the line
        // even when it would not fit.
        if (k > 1 && (k & kPgCharLineEnding) &&
            !((k & kPgCharSoftLineEnd) && (rec->attributes & kPgAttrSoftBreakNoStop))) {
            end = i + 1;
            break;
        }
        if (k & (kPgCharTab | kPgCharSoftLineEnd | kPgCharBreakAfter)) {
            float earlier = 0;
            // The key is i + 1, the index after the character, because the second pass ends a
            // record there.
            special_char_record* special = PgEngineFindSpecialChar(s->specials, i + 1, &earlier);
            const float natural = P[i + 1] - P[i];
            special->natural_width = natural;
            special->class_bits = k;
            special->extra_width = natural;
            if ((k & kPgCharTab) && format && format->procs.tab_proc) {
                const int64_t tab_left = s->work.left + int64_t(P[i] - base + extra);
                int64_t tab_index = 0;
                PgEngineWalkTo(&s->walk, s->block_begin + i);
                const int64_t stop = format->procs.tab_proc(
                    rec, &s->walk, tab_left, s->block_begin + i + 1, s->work.left,
                    s->length - (i + 1), P + i + 1, &tab_index);
                // The tab's width becomes the distance to its stop. At 130 with a stop at 180 and
                // a natural width of 10, extra_width is 50 and the 40 added shifts the text after
                // it.
                special->extra_width = float(stop - tab_left) + earlier;
                special->tab_info = uint16_t(tab_index);
                last_tab = i;
                last_tab_extra = special->extra_width - natural;
                extra += last_tab_extra;
            }
        }
        // A character whose right edge falls exactly on the limit counts as overflowing: with a
        // limit of 100, an x of 99.5 fits and 100 does not.
        const double x = double(P[i + 1] - base) + extra + double(style_offset);
        if (x < width_limit)
            continue;
        // The line overflows at this character: the break hook finds where it breaks, and
        // the blanks after the break hang at the line's end.
        int64_t at = i;
        int64_t width = 0;
        // A blank that overflows is itself the break: the blanks hang at the line's end.
        if (!(k & kPgCharBlank) && rec->hooks.line_break_hook) {
            const select_pair range{s->block_begin, s->block_begin + s->length};
            optional_break = rec->hooks.line_break_hook(rec, &range, &s->walk, s->text, first, &at,
                                                        P, &width, 0) != 0;
        }
        // The hook may move the break, so its answer is held between the line's start and the
        // block's end before it indexes the text.
        at = std::clamp<int64_t>(at, first, s->length);
        if (at <= last_tab)
            extra -= last_tab_extra;
        break_extra = width;
        int64_t j = at;
        while (j < s->length) {
            const uint64_t c = PgEngineBlockCharClasses(rec, s, j, kTrailingMask);
            if (!(c & (kPgCharBlank | kPgCharBreakAfter)))
                break;
            // A tab stops the run of hanging characters unless it is the line's first character.
            if ((c & kPgCharTab) && j != first)
                break;
            ++j;
            if (c & kPgCharControl)
                break;
        }
        // Two ends are kept: end counts the characters the line takes, measured_end limits its
        // width. A break at 3 followed by blanks at 3 and 4 gives measured_end 3 and end 5.
        measured_end = at;
        end = j;
        break;
    }
    if (end < 0)
        end = s->length;
    // A break at the line's very start would otherwise give a line of no characters, and a caller
    // stepping on by chars_taken would not move.
    if (end <= first) {
        // Every line takes at least one whole character.
        end = first + 1;
        while (end < s->length && PgEngineBlockCharClasses(rec, s, end, kPgCharContinuation))
            ++end;
    }
    if (measured_end < 0 || measured_end > end)
        measured_end = end;
    // Blanks and the break character at the line's end belong to it but not to its width.
    while (measured_end > first && (K[measured_end - 1] & (kPgCharBlank | kPgCharLineEnding)) &&
           !(K[measured_end - 1] & kPgCharTab))
        --measured_end;

    // The records: a new one at each style run and after each special character.
    std::vector<line_run_height>& heights = s->heights;
    heights.clear();
    double passed_extra = 0;
    int64_t start = first;
    auto special = s->specials.begin();
    while (true) {
        PgEngineWalkTo(&s->walk, s->block_begin + start);
        const style_info* style = s->walk.cur_style;
        while (special != s->specials.end() && special->offset <= start)
            ++special;
        // A record ends at the nearest of the line's end, the next style run and the next special
        // offset. With end 12, a run at 8 and a tab at index 4, the records end at 5, 8 and 12.
        int64_t stop = std::min(end, std::max(start + 1, NextRunStart(s)));
        if (special != s->specials.end() && special->offset < stop)
            stop = special->offset;
        if (style->class_bits & kPgClassLineFlag)
            record.flags |= 0x0020;
        if (style->class_bits & kPgClassRightToLeft)
            record.flags |= kPgRunRightToLeft;
        if (PgEngineIsHiddenStyle(rec, style))
            record.flags |= 0x0002;
        heights.push_back(HeightOf(rec, style, format));
        if (rec->hooks.line_value_hook) {
            const int64_t taken =
                rec->hooks.line_value_hook(rec, s, s->text, &record, start, stop - start);
            // An answer below the run's length ends the whole line there: from 10 to 20, an answer
            // of 4 makes both stop and end 14. Negative or larger answers change nothing, and the
            // first record keeps at least one character.
            if (taken >= 0 && taken < stop - start) {
                stop = start + std::max<int64_t>(taken, start == first ? 1 : 0);
                end = stop;
                measured_end = std::min(measured_end, end);
            }
        }
        if (format && format->justification == kPgJustifyFull && HasInnerBlank(s, start, stop))
            record.flags |= 0x0040;
        record.bounds.left = s->work.left + int64_t(double(P[start] - base) + passed_extra);
        record.bounds.right =
            s->work.left + int64_t(double(P[std::min(stop, measured_end)] - base) + passed_extra);
        if (special != s->specials.end() && special->offset == stop && stop <= end) {
            // For specials other than resolved tabs the two widths are equal, so this adds 0 and
            // the special only cuts the record.
            const double added = special->extra_width - special->natural_width;
            record.bounds.right =
                s->work.left + int64_t(double(P[stop] - base) + passed_extra + added);
            // Added after this record's own edges are set, so it moves only the records that
            // follow.
            passed_extra += added;
            record.flags |= (special->class_bits & kPgCharTab) ? kPgRunEndsAtTab : kPgRunEndsAtMark;
            record.extra = special->tab_info;
        }
        // A record made wholly of hanging blanks starts past measured_end, which would put its
        // right edge before its left.
        if (record.bounds.right < record.bounds.left)
            record.bounds.right = record.bounds.left;
        s->lines.push_back(record);
        if (stop >= end)
            break;
        record = point_start{};
        record.offset = uint16_t(stop);
        record.flags = kPgRunKept;
        record.page_rect_index = s->rect_number;
        start = stop;
    }

    point_start& last = s->lines.back();
    last.flags |= kPgRunEndsLine;
    if (optional_break)
        last.flags |= kPgRunOptionalBreak;
    const uint16_t ending = K[end - 1];
    if (ending & kPgCharParEnd) {
        last.flags |= kPgRunLastParLine;
        // With this attribute a soft line end did not stop the scan, so one directly after the
        // paragraph's end is taken into this line instead of opening the next.
        if ((rec->attributes & kPgAttrSoftBreakNoStop) && end < s->length &&
            (K[end] & kPgCharSoftLineEnd)) {
            ++end;
            last.flags |= kPgRunLineBreak;
        }
    } else if ((ending & kPgCharSoftLineEnd) && !(rec->attributes & kPgAttrSoftBreakNoStop)) {
        last.flags |= kPgRunLineBreak;
    } else if (ending & kPgCharContainerBreak) {
        last.flags |= 0x0008;
    } else if (ending & kPgCharPageBreak) {
        last.flags |= 0x0004;
    }
    last.bounds.right += break_extra;
    SetLineHeight(s, format);
    // Set before the adjust hook runs, since PgEngineFinishLine reads it.
    s->chars_taken = end - first;
    s->space_left = s->right_limit - last.bounds.right;
    if (rec->hooks.line_adjust_hook) {
        // The walk stands at the line's last run by now; going back to its start passes the hook
        // the paragraph format found there.
        PgEngineWalkTo(&s->walk, s->block_begin + first);
        rec->hooks.line_adjust_hook(rec, s, &s->lines[size_t(s->line_first)],
                                    int64_t(s->lines.size()) - s->line_first, &s->work,
                                    s->walk.cur_par);
    }
}
