/*
 * Finishes a measured line by adding paragraph and line spacing to its height, then placing its
 * runs across the available width. The vertical step changes the runs and the line's totals in
 * place; the horizontal step uses the room left between the last run and the right edge. Centred
 * and right-aligned lines move as a whole, while full justification shares the room out among the
 * runs.
 */
#include "engine/layout/PgEngineLineAdjust.h"

#include "engine/geometry/PgEngineFixed.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineRuns.h"

#include <algorithm>

namespace {

void AddToRuns(point_start* runs, int64_t count, int64_t dh) {
    for (int64_t i = 0; i < count; ++i) {
        runs[i].bounds.left += dh;
        runs[i].bounds.right += dh;
    }
}

// The low 13 bits hold the size, capped at 0x1FFF, and 0x4000 marks an amount that is not
// positive: 5 gives 0x0005, -5 gives 0x4005.
uint16_t ExtraWord(int64_t amount) {
    if (amount > 0)
        return uint16_t(std::min<int64_t>(amount, 0x1FFF));
    return uint16_t(0x4000 | std::min<int64_t>(-amount, 0x1FFF));
}

void Justify(point_start* runs, int64_t count, int64_t free) {
    if (count == 1) {
        runs[0].extra = ExtraWord(free);
        runs[0].bounds.right += free;
        return;
    }
    int64_t first = 0;
    // Runs up to the last tab keep their place, as stretching them would pull the text off its tab
    // stop.
    for (int64_t i = 0; i < count; ++i)
        if (runs[i].flags & kPgRunEndsAtTab)
            first = i + 1;
    if (first >= count)
        return;
    const int64_t total = runs[count - 1].bounds.right - runs[first].bounds.left;
    if (total <= 0)
        return;
    int64_t given = 0;
    int64_t carried = 0;
    for (int64_t i = first; i < count; ++i) {
        point_start& run = runs[i];
        const int64_t width = run.bounds.right - run.bounds.left;
        run.bounds.left += given;
        run.bounds.right += given;
        // Shares follow run width in 16.16 fixed point, and the fraction is carried on. With 5 to
        // share over two runs of 20, the first gets 2 and carries a half, the second gets 3.
        const int64_t share =
            PgEngineFixedMul(free * kPgFixedOne, PgEngineFixedRatio(width, total)) + carried;
        if (i > first && (run.flags & kPgRunEndsAtMark) && (runs[i - 1].flags & kPgRunEndsAtMark)) {
            run.extra = 0;
            carried = share;
            continue;
        }
        const int64_t whole = share >> 16;
        carried = share - whole * kPgFixedOne;
        run.extra = ExtraWord(whole);
        given += whole;
        // An inner run's share shows as the gap before the next run; the run that ends the line
        // has none after it, so its own edge widens.
        if (run.flags & kPgRunEndsLine)
            run.bounds.right += whole;
    }
}

// Whether the paragraph at the offset has a named format whose definition also asks for
// space before only then.
bool NamedSpaceBefore(rozav_rec* rec, int64_t offset) {
    const par_info* format = PgEngineParInfoAt(rec, offset);
    const int64_t id = format->style_sheet_id;
    // The id is copied first, as format points into the locked table.
    PgEngineUnlockMemory(rec->par_table);
    if (id == 0)
        return false;
    PgEngineLocked<par_info> pars(rec->par_table);
    for (int64_t i = 0; i < pars.Count(); ++i)
        if (pars[i].style_sheet_id == (id < 0 ? -id : id))
            return (pars[i].par_flags & kPgParNewArea) != 0;
    return false;
}

} // namespace

void PgEngineDefaultLineAdjust(rozav_rec* rec, const line_info* line, point_start* first_run,
                               int64_t run_count, line_totals* totals, par_info* format) {
    if (run_count <= 0)
        return;
    point_start* last_run = first_run + run_count - 1;
    int64_t before = 0;
    if (first_run->flags & kPgRunFirstParLine) {
        if (!(format->par_flags & kPgParNewArea))
            before = line->begin == 0 ? 0 : format->space_before;
        else if (NamedSpaceBefore(rec, line->end > 0 ? line->end - 1 : 0))
            before = format->space_before;
    }
    const int64_t after = (last_run->flags & kPgRunLastParLine) ? format->space_after : 0;
    if (format->spacing != 0 &&
        (!PgEngineGetSpacingSwitch() || !(first_run->flags & kPgRunFirstParLine))) {
        const int64_t spaced = PgEngineFixedMul(totals->height, format->spacing);
        before += spaced - totals->height;
    }
    const int64_t total = before + after;
    if (total != 0) {
        for (int64_t i = 0; i < run_count; ++i) {
            first_run[i].bounds.bottom += total;
            // Space before goes above the text and space after below it: with 6 before and 4
            // after, the bottom drops by 10 but the baseline value grows by 4.
            first_run[i].baseline = int16_t(first_run[i].baseline + after);
        }
        totals->height += total;
    }
    // Negative when the line overruns. Centring and right alignment then leave it in place, while
    // full justification squeezes it.
    int64_t free = line->right_edge - last_run->bounds.right;
    switch (format->justification) {
    case kPgJustifyCentre:
        AddToRuns(first_run, run_count, std::max<int64_t>(free, 0) / 2);
        break;
    case kPgJustifyRight:
        AddToRuns(first_run, run_count, std::max<int64_t>(free, 0));
        break;
    case kPgJustifyFull:
        if (line->end < rec->text_size && free != 0 && !(last_run->flags & kPgRunEndsInBreak))
            Justify(first_run, run_count, free);
        break;
    default:
        break;
    }
}

bool PgEngineGetSpacingSwitch() {
    return false;
}
