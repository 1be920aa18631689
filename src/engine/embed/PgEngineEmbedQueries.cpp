// Finding embedded objects in the text, their rectangles, and changing their size.
#include "engine/embed/PgEngineEmbed.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/embed/PgEngineEmbedInternals.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"

#include <algorithm>

namespace {

// Answers a copy, so callers can keep the style without holding the style table.
style_info StyleRecord(rozav_rec* rec, uint16_t index) {
    style_info style;
    PgEngineGetRecord(rec->style_table, index, &style);
    return style;
}

// The range a query covers: the one given, or the selection's.
select_pair QueryRange(mem_reference record, const select_pair* range) {
    select_pair pair{};
    if (range)
        pair = *range;
    else
        PgEngineGetSelection(record, &pair.begin, &pair.end, nullptr, nullptr);
    // Order matters to PgEngineEmbedRuns, which raises `to` to `from`: a selection passed on as 9
    // to 4 would shrink to a caret at 9 instead of covering 4 to 9.
    PgEngineSortPair(&pair.begin, &pair.end);
    return pair;
}

// At a caret with no range given, the caret's style stands for the range.
bool CaretQuery(rozav_rec* rec, const select_pair* range, const select_pair& pair) {
    // An empty range that the caller passes in is no caret query; it goes to PgEngineEmbedRuns,
    // which answers the object run it stands in.
    return !range && pair.begin == pair.end && rec->select_count == 0;
}

} // namespace

std::vector<pg_embed_run> PgEngineEmbedRuns(rozav_rec* rec, int64_t from, int64_t to,
                                            size_t limit) {
    std::vector<pg_embed_run> found;
    from = std::clamp<int64_t>(from, 0, rec->text_size);
    // A range outside the text or in reverse becomes a caret: in a text of 50 units, 60 to 70
    // turns into 50 to 50. A caret at the end of the text meets nothing, because no run ends past
    // it.
    to = std::clamp<int64_t>(to, from, rec->text_size);
    PgEngineLocked<run_record> runs(rec->style_runs);
    PgEngineLocked<style_info> styles(rec->style_table);
    // A run ends where the next begins, so the last record only closes the one before it, and
    // fewer than two records hold no run.
    if (runs.Count() < 2)
        return found;
    // Runs lie in the order of their offsets: the first that can meet the range is the one
    // before the first run beginning after `from`; every run before it ends at or before it.
    const run_record* first = runs.Get();
    // The search starts at the second record so that stepping back one stays inside the array.
    // With runs at 0, 10 and 20 and `from` at 10, it finds the run at 20 and the walk starts at
    // the one at 10.
    const run_record* after =
        std::upper_bound(first + 1, first + runs.Count(), from,
                         [](int64_t offset, const run_record& run) { return offset < run.offset; });
    for (int64_t i = after - first - 1; i + 1 < runs.Count() && found.size() < limit; ++i) {
        const int64_t begin = runs[i].offset;
        const int64_t end = std::min(runs[i + 1].offset, rec->text_size);
        if (begin >= rec->text_size || (from == to ? begin > from : begin >= to))
            break;
        // Runs are half open: for a run of 10 to 11, a caret at 10 meets it and one at 11 does
        // not. A range must overlap the run by at least one unit.
        const bool meets = from == to ? from < end : end > from;
        if (meets && runs[i].index < styles.Count() && PgEngineEmbedOf(&styles[runs[i].index]))
            found.push_back({begin, end, runs[i].index});
    }
    return found;
}

// Counts runs rather than distinct objects, so an object that stands in two runs counts twice.
int64_t PgEngineCountEmbeds(mem_reference record, const select_pair* range) {
    const select_pair pair = QueryRange(record, range);
    PgEngineRecordLock rec(record);
    if (CaretQuery(rec.Get(), range, pair)) {
        // The insertion style decides here, not the run under the caret, so the answer is 0 or 1.
        const style_info caret = StyleRecord(rec.Get(), rec->insert_style);
        return PgEngineEmbedOf(&caret) ? 1 : 0;
    }
    return int64_t(PgEngineEmbedRuns(rec.Get(), pair.begin, pair.end).size());
}

// Counts from 1. The offset and style are written only when an object is found, and either pointer
// may be null.
mem_reference PgEngineGetNthEmbed(mem_reference record, const select_pair* range, int64_t n,
                                  int64_t* offset, style_info* style) {
    const select_pair pair = QueryRange(record, range);
    PgEngineRecordLock rec(record);
    if (CaretQuery(rec.Get(), range, pair)) {
        const style_info caret = StyleRecord(rec.Get(), rec->insert_style);
        if (n != 1 || !PgEngineEmbedOf(&caret))
            return nullptr;
        if (offset)
            *offset = pair.begin;
        if (style)
            *style = caret;
        return PgEngineEmbedOf(&caret);
    }
    // This must come before the conversion to size_t and the indexing: an n of 0 would pass the
    // size check below and read before the first entry.
    if (n < 1)
        return nullptr;
    // The runs after the nth do not count, so the walk stops at it.
    const std::vector<pg_embed_run> runs =
        PgEngineEmbedRuns(rec.Get(), pair.begin, pair.end, size_t(n));
    if (n > int64_t(runs.size()))
        return nullptr;
    const pg_embed_run& run = runs[size_t(n - 1)];
    const style_info found = StyleRecord(rec.Get(), run.style_index);
    if (offset)
        *offset = run.offset;
    if (style)
        *style = found;
    return PgEngineEmbedOf(&found);
}

// Answers the first object run that ends after `*offset`, and moves `*offset` to that run's start.
// The caller must step past the run before asking again, or it gets the same object. When nothing
// matches, `*offset` becomes the text size.
mem_reference PgEngineNextEmbed(mem_reference record, int64_t* offset, int64_t value,
                                int64_t mask) {
    PgEngineRecordLock rec(record);
    if (*offset >= rec->text_size) {
        *offset = rec->text_size;
        return nullptr;
    }
    for (const pg_embed_run& run :
         PgEngineEmbedRuns(rec.Get(), std::max<int64_t>(0, *offset), rec->text_size)) {
        if (run.end <= *offset)
            continue;
        const style_info style = StyleRecord(rec.Get(), run.style_index);
        // A zero mask accepts every object. Otherwise only the masked bits count: a refcon of
        // 0x123 under mask 0xF0 gives 0x20, which matches a value of 0x20 and no other.
        if (mask != 0 && (style.embed_style_refcon & mask) != value)
            continue;
        const mem_reference ref = PgEngineEmbedOf(&style);
        PgEngineLocked<pg_embed_rec> object(ref);
        // The object takes the refcon and index of the style it was found through, since the
        // style, not the object, is what the run refers to.
        object->style_refcon = style.embed_style_refcon;
        object->style_index = run.style_index;
        *offset = run.offset;
        return ref;
    }
    *offset = rec->text_size;
    return nullptr;
}

void PgEngineEmbedRect(rozav_rec* rec, const pg_embed_rec* object, int64_t offset, rectangle* out) {
    const t_select point = PgEngineLocateOffset(rec, offset);
    const pg_run_place place = PgEngineRunOf(rec, &point);
    rectangle rect = place.run.bounds;
    // Unless the object fills its run, the run's bounds are cut to the object's own height and set
    // by its descent. With a run bottom of 100, a run baseline of 4, a descent of 2 and a height
    // of 20, the bottom becomes 98 and the top 78.
    if (!(object->embed_type & kPgEmbedWholeRun)) {
        rect.bottom = rect.bottom + object->descent - place.run.baseline;
        rect.top = rect.bottom - object->height;
    }
    // The insets come off after the height is settled, and before the move from document to port
    // coordinates.
    rect.top += object->insets[kPgInsetTop];
    rect.left += object->insets[kPgInsetLeft];
    rect.right -= object->insets[kPgInsetRight];
    rect.bottom -= object->insets[kPgInsetBottom];
    *out = PgEngineDocumentToPort(rec, rect);
}

void PgEngineGetEmbedRect(mem_reference record, mem_reference ref, int64_t offset, rectangle* out) {
    PgEngineRecordLock rec(record);
    PgEngineLocked<pg_embed_rec> object(ref);
    PgEngineEmbedRect(rec.Get(), object.Get(), offset, out);
}

mem_reference PgEngineEmbedAtPoint(mem_reference record, const co_ordinate* point, int64_t* offset,
                                   style_info* style, bool notify) {
    style_info at{};
    select_pair run{};
    PgEngineStyleAtPoint(record, point, 0, &at, &run);
    const mem_reference ref = PgEngineEmbedOf(&at);
    // The style alone is not enough: without a run that has some length there is no offset to
    // place the rectangle by.
    if (!ref || run.begin >= run.end)
        return nullptr;
    PgEngineRecordLock rec(record);
    rectangle rect;
    {
        // The object's lock ends with this block, before PgEngineCallEmbed takes its own.
        PgEngineLocked<pg_embed_rec> object(ref);
        PgEngineEmbedRect(rec.Get(), object.Get(), run.begin, &rect);
    }
    // The point may fall in the object's run yet outside its rectangle, for example in the insets
    // or above a low object on a tall line.
    if (!PgEngineRectContainsPoint(point, &rect))
        return nullptr;
    if (offset)
        *offset = run.begin;
    if (style)
        *style = at;
    if (notify) {
        // The callback gets copies of the point and style, so what it changes there does not reach
        // the caller, whose outputs are already written.
        co_ordinate where = *point;
        PgEngineCallEmbed(rec.Get(), &at, kPgEmbedPointInside, 0, &where, &rect);
    }
    return ref;
}

int64_t PgEngineGetEmbedInfo(mem_reference record, int64_t n, const select_pair* range,
                             rectangle* rect, int64_t* descent, co_ordinate* scroll) {
    // Stays -1 only when there is no such object; a found one gives its offset, which may be 0.
    int64_t offset = -1;
    const mem_reference ref = PgEngineGetNthEmbed(record, range, n, &offset, nullptr);
    if (!ref)
        return -1;
    PgEngineRecordLock rec(record);
    PgEngineLocked<pg_embed_rec> object(ref);
    if (rect)
        PgEngineEmbedRect(rec.Get(), object.Get(), offset, rect);
    if (descent)
        *descent = object->descent;
    if (scroll)
        *scroll = {rec->port.origin.v - rec->scroll.v, rec->port.origin.h - rec->scroll.h};
    return offset;
}

void PgEngineSetEmbedSize(mem_reference record, mem_reference ref, int64_t offset,
                          const rectangle* rect, const int64_t* descent, int64_t draw_mode) {
    if (!ref)
        return;
    PgEngineRecordLock rec(record);
    int64_t ascent = 0;
    int64_t below = 0;
    {
        PgEngineLocked<pg_embed_rec> object(ref);
        // Kept to tell whether anything changed: setting the same size again returns before any
        // layout is discarded or drawn.
        const pg_embed_rec before = *object;
        if (rect) {
            object->width = rect->right - rect->left;
            object->height = rect->bottom - rect->top;
        }
        if (descent)
            object->descent = *descent;
        if (object->width == before.width && object->height == before.height &&
            object->descent == before.descent)
            return;
        // The descent is part of the height: a height of 20 with a descent of 5 leaves an ascent
        // of 15.
        ascent = object->height - object->descent;
        below = object->descent;
    }
    offset = std::clamp<int64_t>(offset, 0, rec->text_size);
    PgEngineInvalidateRange(rec.Get(), offset, std::min(offset + 2, rec->text_size));
    PgEngineDiscardRecordSlots(rec.Get());
    {
        style_info* style = PgEngineStyleAt(rec.Get(), offset);
        // The style is changed only if it holds this very object. With an offset that belongs to
        // something else, the object still takes its new size but that style keeps its metrics.
        if (PgEngineEmbedOf(style) == ref) {
            // Style metrics are 16-bit, so a height of 40000 with no descent is held at 32767 and
            // a negative ascent at 0.
            style->ascent = int16_t(std::clamp<int64_t>(ascent, 0, INT16_MAX));
            style->descent = int16_t(std::clamp<int64_t>(below, 0, INT16_MAX));
        }
        // Must follow the last use of `style`, which points into the table.
        PgEngineUnlockMemory(rec->style_table);
    }
    // A mode of 0 changes the size without updating the display; a mode of 1 is passed on as 5,
    // and other modes as they are.
    if (draw_mode != 0)
        PgEngineUpdateDisplay(rec.Get(), nullptr, 0, -1, nullptr, nullptr,
                              draw_mode == 1 ? 5 : draw_mode, false);
}

void PgEngineSetNthEmbedSize(mem_reference record, int64_t n, const select_pair* range,
                             const rectangle* rect, const int64_t* descent, int64_t draw_mode) {
    int64_t offset = 0;
    // A missing nth object gives a null reference, which PgEngineSetEmbedSize ignores.
    const mem_reference ref = PgEngineGetNthEmbed(record, range, n, &offset, nullptr);
    PgEngineSetEmbedSize(record, ref, offset, rect, descent, draw_mode);
}

namespace {

// Walks the style table instead of the text, so with several matches the first in table order
// wins, wherever its object stands in the text.
template <typename Matches> mem_reference FindInStyles(mem_reference record, Matches&& matches) {
    PgEngineRecordLock rec(record);
    PgEngineLocked<style_info> styles(rec->style_table);
    for (int64_t i = 0; i < styles.Count(); ++i)
        if (PgEngineEmbedOf(&styles[i]) && matches(styles[i]))
            return PgEngineEmbedOf(&styles[i]);
    return nullptr;
}

} // namespace

mem_reference PgEngineFindEmbedByRefcon(mem_reference record, int64_t refcon) {
    return FindInStyles(record, [refcon](const style_info& s) { return s.embed_refcon == refcon; });
}

mem_reference PgEngineFindEmbedById(mem_reference record, int64_t id) {
    return FindInStyles(record, [id](const style_info& s) { return s.embed_id == id; });
}

// Counts from 1 in text order, the numbering PgEngineGetNthEmbed uses over the whole text; 0 means
// no run has the style's object id.
int64_t PgEngineEmbedIndex(mem_reference record, const style_info* style) {
    PgEngineRecordLock rec(record);
    int64_t index = 0;
    for (const pg_embed_run& run : PgEngineEmbedRuns(rec.Get(), 0, rec->text_size)) {
        ++index;
        if (StyleRecord(rec.Get(), run.style_index).embed_id == style->embed_id)
            return index;
    }
    return 0;
}
