// The selection as offset ranges for the formatting code, and the selection set from
// ranges; with the highlight shape of ranges.
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineParagraphBounds.h"

#include "engine/blocks/PgEnginePages.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineCharClasses.h"
#include "engine/styles/PgEngineStyleSelection.h"

#include <algorithm>
#include <vector>

namespace {

// Trailing blanks that are not control characters.
int64_t TrimmedEnd(rozav_rec* rec, int64_t start, int64_t end) {
    // Testing for equality means a blank that also has another class in the mask ends the
    // trimming. A range of blanks alone shrinks to empty, never past its start.
    while (end > start && (PgEngineCharClassesAt(rec, end - 1, 0x3041) & 0x3041) == kPgCharBlank)
        --end;
    return end;
}

// Expects at least one pair. The ranges come back in list order, neither clamped nor sorted, which
// the caller does afterwards.
std::vector<select_pair> PairRanges(rozav_rec* rec, bool trim) {
    std::vector<select_pair> ranges;
    PgEngineLocked<t_select> selection(rec->select_list);
    // The flag on the first record speaks for the whole selection: its ranges then come from a
    // shape that the hook fills in, not from the pairs' offsets.
    if (selection[0].flags & kPgSelectShape) {
        mem_reference shape = PgEngineNewShape(rec->globals->mem_globals, nullptr);
        mem_reference found =
            PgEngineAllocMemory(rec->globals->mem_globals, sizeof(select_pair), 0, 4, false);
        if (rec->hooks.hilite_region_hook)
            rec->hooks.hilite_region_hook(rec, selection.Get(), rec->select_count, shape);
        PgEngineTextRangesInShape(rec, shape, found);
        {
            // The inner block copies the pairs out and ends their lock before the list is
            // disposed.
            PgEngineLocked<select_pair> pairs(found);
            ranges.assign(pairs.Get(), pairs.Get() + pairs.Count());
        }
        PgEngineDisposeMemory(found);
        PgEngineDisposeShape(shape);
        return ranges;
    }
    for (int64_t pair = 0; pair < rec->select_count; ++pair) {
        const t_select& start = selection[pair * 2];
        const t_select& end = selection[pair * 2 + 1];
        // The two ends may be stored in either order: offsets 12 and 5 give the range 5 to 12.
        select_pair range{std::min(start.offset, end.offset), std::max(start.offset, end.offset)};
        // A word selected whole brings its trailing blank, which formatting leaves alone.
        if (trim && ((start.flags | end.flags) & kPgSelectWordMode) &&
            !(rec->attributes & kPgAttrKeepTrailingBlanks))
            range.end = TrimmedEnd(rec, range.begin, range.end);
        ranges.push_back(range);
    }
    return ranges;
}

} // namespace

mem_reference PgEngineGetSelectionRanges(rozav_rec* rec, const select_pair* range, bool paragraphs,
                                         bool trim) {
    const PgEngineRangePairs ranges = PgEngineSelectionRangePairs(rec, range, paragraphs, trim);
    // Null also results when a shape selection yields no ranges.
    if (ranges.empty())
        return nullptr;
    return PgEngineNewRangeList(rec->globals->mem_globals,
                                std::vector<select_pair>(ranges.begin(), ranges.end()));
}

PgEngineRangePairs PgEngineSelectionRangePairs(rozav_rec* rec, const select_pair* range,
                                               bool paragraphs, bool trim) {
    // A range whose ends meet does not count as given, so with only a caret and no paragraphs flag
    // the answer is empty. If pairs are selected, such a range is still used in their place.
    const bool given = range && range->begin != range->end;
    if (rec->select_count == 0 && !paragraphs && !given)
        return {};
    PgEngineRangePairs ranges;
    if (range) {
        ranges = PgEngineRangePairs(*range);
    } else if (rec->select_count > 0) {
        ranges = PgEngineRangePairs(PairRanges(rec, trim));
    } else {
        t_select caret{};
        PgEngineGetRecord(rec->select_list, 0, &caret);
        // Reached only with the paragraphs flag set, so this empty range is widened to the caret's
        // paragraph below.
        ranges = PgEngineRangePairs(select_pair{caret.offset, caret.offset});
    }
    for (select_pair& r : ranges) {
        r.begin = std::clamp<int64_t>(r.begin, 0, rec->text_size);
        r.end = std::clamp<int64_t>(r.end, 0, rec->text_size);
        if (r.end < r.begin)
            std::swap(r.begin, r.end);
        if (!paragraphs)
            continue;
        const bool empty = r.begin == r.end;
        r.begin = PgEngineParagraphStart(rec, r.begin);
        // The last selected character decides the final paragraph. With paragraphs at 0 to 10 and
        // 10 to 20, a range of 3 to 10 looks up offset 9 and stays within the first; looking up 10
        // would take in the second. An empty range has no last character and uses its own offset.
        r.end = PgEngineParagraphEnd(rec, empty ? r.end : r.end - 1);
    }
    // One range is already in order; the sort would still take a buffer for it.
    if (ranges.size() < 2)
        return ranges;
    // The pass below compares each range only with the one before it, so they must be ordered by
    // start first.
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const select_pair& a, const select_pair& b) { return a.begin < b.begin; });
    // Overlaps are cut off the later range, not merged: 0 to 10, 5 to 8 and 7 to 12 become 0 to
    // 10, 10 to 10 and 10 to 12. The emptied range stays in the list and carries the furthest end
    // reached so far to the next step.
    for (size_t i = 1; i < ranges.size(); ++i) {
        if (ranges[i].begin < ranges[i - 1].end)
            ranges[i].begin = ranges[i - 1].end;
        if (ranges[i].end < ranges[i].begin)
            ranges[i].end = ranges[i].begin;
    }
    return ranges;
}

mem_reference PgEngineSelectionRanges(mem_reference record, bool paragraphs) {
    PgEngineRecordLock rec(record);
    return PgEngineGetSelectionRanges(rec.Get(), nullptr, paragraphs, false);
}

void PgEngineSetSelectionRanges(mem_reference record, mem_reference ranges, int64_t base,
                                bool draw) {
    // An absent or empty list leaves the current selection as it is; it does not clear it.
    if (!ranges || PgEngineGetMemorySize(ranges) == 0)
        return;
    PgEngineRecordLock rec(record);
    // Hidden while the list still describes the old selection, which is replaced below.
    PgEngineHideSelection(rec.Get(), draw);
    const int64_t count = PgEngineGetMemorySize(ranges);
    // The count is held in 16 bits, so ranges beyond 65535 are dropped; unchecked, 65536 would
    // wrap to 0.
    rec->select_count = uint16_t(std::min<int64_t>(count, 0xFFFF));
    // Two records for each range and two more at the end: three ranges take eight records, the
    // last two of which are zeroed after the loop.
    PgEngineSetMemorySize(rec->select_list, int64_t(rec->select_count) * 2 + 2);
    {
        PgEngineLocked<select_pair> pairs(ranges);
        PgEngineLocked<t_select> selection(rec->select_list);
        for (int64_t i = 0; i < rec->select_count; ++i) {
            selection[i * 2] = t_select{};
            selection[i * 2 + 1] = t_select{};
            selection[i * 2].offset = PgEngineClampOffset(rec.Get(), base + pairs[i].begin);
            selection[i * 2 + 1].offset = PgEngineClampOffset(rec.Get(), base + pairs[i].end);
            // Only the offsets are known here, so both ends are marked for their on-screen facts
            // to be located later.
            selection[i * 2].flags = selection[i * 2 + 1].flags = kPgSelectRecompute;
        }
        selection[selection.Count() - 2] = t_select{};
        selection[selection.Count() - 1] = t_select{};
    }
    if (draw) {
        PgEngineShowSelection(rec.Get(), 8);
        if (rec->hooks.port_hook)
            rec->hooks.port_hook(rec.Get(), 1, &rec->port, 0);
    }
}

bool PgEngineSelectionShape(mem_reference record, const select_pair* range, mem_reference ranges,
                            mem_reference shape) {
    PgEngineRecordLock rec(record);
    std::vector<t_select> pairs;
    // Builds pairs in a list of its own, leaving the record's selection untouched. An offset of -1
    // stands for the caret.
    const auto add = [&](int64_t begin, int64_t end) {
        t_select from{};
        t_select to{};
        from.offset = PgEngineClampOffset(rec.Get(), begin);
        to.offset = PgEngineClampOffset(rec.Get(), end);
        from.flags = to.flags = kPgSelectRecompute;
        pairs.push_back(from);
        pairs.push_back(to);
    };
    if (range)
        add(range->begin, range->end);
    if (ranges) {
        PgEngineLocked<select_pair> list(ranges);
        for (int64_t i = 0; i < list.Count(); ++i)
            add(list[i].begin, list[i].end);
    }
    // A list that is given but empty still takes this branch; the record's own highlight is used
    // only when neither argument is given.
    if (range || ranges) {
        PgEngineBuildHilite(rec.Get(), pairs.data(), int64_t(pairs.size() / 2), shape);
    } else {
        PgEngineCopyMemory(rec->highlight, shape);
    }
    // Subtracting the scroll turns document positions into window ones: with a vertical scroll of
    // 100, a point at 250 lands at 150.
    PgEngineOffsetShape(shape, -rec->scroll.h, -rec->scroll.v);
    return !PgEngineIsShapeEmpty(shape);
}
