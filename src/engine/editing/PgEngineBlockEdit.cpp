// Inserting and deleting characters in one block, and moving every offset of the record
// that lies after the edit.
#include "engine/editing/PgEngineBlockEdit.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineLinks.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineParagraphBounds.h"
#include "engine/styles/PgEngineRuns.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int64_t kTextGrowth = 32;

// The index of the first run after the last one that starts before the point: runs before
// it lie wholly before the edit, so the scans of an edit start there.
int64_t FirstRunFrom(mem_reference list, int64_t point) {
    // PgEngineFindRun leaves the list locked, so it is unlocked before the guard takes its own
    // lock. The walk back also passes runs that start at the point itself, so the answer is the
    // last run that starts before it, or 0: offsets 0, 5, 5, 9 with point 5 give 0.
    int64_t at = 0;
    PgEngineFindRun(list, point, &at);
    PgEngineUnlockMemory(list);
    PgEngineLocked<run_record> runs(list);
    while (at > 0 && runs[at].offset >= point)
        --at;
    return at;
}

// The offset beyond which an edit only moves offsets by delta: a deletion's end.
int64_t EditBeyond(int64_t point, int64_t delta) { return point - std::min<int64_t>(0, delta); }

// Run 0 is skipped because the first run has to stay at offset 0. For a deletion of 4 at 10, runs
// up to offset 14 go through PgEngineShiftedOffset, while a run at 20 simply becomes 16. With
// defer_beyond that second group keeps its old offsets until the batch is flushed.
void ShiftRuns(mem_reference list, int64_t point, int64_t delta, bool move_at, bool defer_beyond) {
    const int64_t from = std::max<int64_t>(1, FirstRunFrom(list, point));
    PgEngineLocked<run_record> runs(list);
    const int64_t count = runs.Count();
    // Runs past a deletion's end only move by delta: the runs after them need no tests.
    const int64_t beyond = EditBeyond(point, delta);
    int64_t i = from;
    for (; i < count && runs[i].offset <= beyond; ++i) {
        run_record& run = runs[i];
        if (run.offset > point || (run.offset == point && move_at))
            run.offset = std::max<int64_t>(0, PgEngineShiftedOffset(run.offset, point, delta));
    }
    if (defer_beyond)
        return;
    for (; i < count; ++i)
        runs[i].offset += delta;
}

// Each run moves by the deltas of the waiting deletions that end before it: the runs and the
// deletions' ends both ascend, so one walk of each does.
void MoveDeferredRuns(mem_reference list, const std::vector<pg_deferred_run_shifts::step>& steps) {
    // Steps were added from the end of the text backwards, so the reverse walk meets them in text
    // order. With deletions 30 to 34 and then 10 to 12 waiting, a run at 20 moves by -2 and one at
    // 40 by -6. A run exactly at a deletion's end was already moved by ShiftRuns, hence the strict
    // comparison.
    PgEngineLocked<run_record> runs(list);
    auto next = steps.rbegin();
    int64_t moved = 0;
    for (int64_t i = 0; i < runs.Count(); ++i) {
        for (; next != steps.rend() && runs[i].offset > next->beyond; ++next)
            moved += next->delta;
        runs[i].offset += moved;
    }
}

// Whether the edit can wait with the deletions that wait: a deletion that ends before all of
// them.
bool JoinsDeferredShifts(const pg_deferred_run_shifts& deferred, int64_t point, int64_t delta) {
    // The last step has the lowest point, so one comparison covers the batch: with a deletion
    // waiting at 30, deleting 20 to 30 joins it and deleting 25 to 31 does not. Insertions do not
    // join.
    return delta < 0 &&
           (deferred.steps.empty() || EditBeyond(point, delta) <= deferred.steps.back().point);
}

void ShiftSelection(rozav_rec* rec, int64_t point, int64_t delta) {
    PgEngineLocked<t_select> selection(rec->select_list);
    for (int64_t i = 0; i < selection.Count(); ++i) {
        t_select& end = selection[i];
        // An end exactly at the point moves for an insertion, so a caret there lands behind the
        // new text; for a deletion it is already where it belongs.
        if (end.offset > point || (delta > 0 && end.offset == point))
            end.offset = PgEngineShiftedOffset(end.offset, point, delta);
        // Ends that keep their offset are marked too, since the lines around them may have
        // changed.
        end.flags |= kPgSelectRecompute;
    }
    // Without a range the anchor follows the caret; with one it is left as it is.
    if (rec->select_count == 0)
        rec->anchor_offset = selection[0].offset;
}

void ShiftCopiedRanges(rozav_rec* rec, int64_t point, int64_t delta) {
    if (!rec->copied_ranges)
        return;
    PgEngineLocked<select_pair> ranges(rec->copied_ranges);
    for (int64_t i = 0; i < ranges.Count(); ++i) {
        select_pair& range = ranges[i];
        // Begin stays for an insertion at its own offset while end moves, so text inserted at
        // either edge becomes part of the copied range.
        if (range.begin > point)
            range.begin = PgEngineShiftedOffset(range.begin, point, delta);
        if (range.end > point || (delta > 0 && range.end == point))
            range.end = PgEngineShiftedOffset(range.end, point, delta);
    }
}

// Runs whose start an edit made equal: the later one holds the text that is left.
void DropCollidingRuns(rozav_rec* rec, mem_reference list, bool paragraphs, int64_t point) {
    // One run is dropped per pass, because the deletion shifts the indexes and has to happen after
    // the guard has released the list. The index is copied out first, for the reference that is
    // given up once the record is gone.
    for (;;) {
        int64_t earlier = -1;
        uint16_t index = kPgNoIndex;
        {
            const int64_t from = FirstRunFrom(list, point);
            PgEngineLocked<run_record> runs(list);
            // The bound keeps the list's last entry from counting as the later run of a pair.
            for (int64_t i = from; i + 2 < runs.Count() && runs[i].offset <= point; ++i) {
                if (runs[i].offset == point && runs[i + 1].offset == point) {
                    earlier = i;
                    index = runs[i].index;
                    break;
                }
            }
        }
        if (earlier < 0)
            return;
        PgEngineDeleteMemory(list, earlier, 1);
        PgEngineMoveRunReference(rec, paragraphs, index, kPgNoIndex);
        // The run that moves into first place must start at 0, or the beginning of the text would
        // have no run.
        if (earlier == 0) {
            PgEngineLocked<run_record> runs(list);
            runs[0].offset = 0;
        }
    }
}

// A run at the point that repeats the record of the run before it says nothing.
void DropRepeatedRunAt(rozav_rec* rec, mem_reference list, bool paragraphs, int64_t point) {
    int64_t at = 0;
    run_record* run = PgEngineFindRun(list, point, &at);
    // The test for at > 0 comes first because run[-1] is read next; the last entry of the list is
    // kept even when it repeats the index before it.
    const bool repeated = at > 0 && run->offset == point && run[-1].index == run->index &&
                          at + 1 < PgEngineGetMemorySize(list);
    const uint16_t index = run->index;
    PgEngineUnlockMemory(list);
    if (!repeated)
        return;
    PgEngineDeleteMemory(list, at, 1);
    PgEngineMoveRunReference(rec, paragraphs, index, kPgNoIndex);
}

// The style that followed the deletion goes on at its start.
void ResumeStyleAt(rozav_rec* rec, int64_t start, uint16_t style) {
    // Three cases. If the style already applies at the start, only its reference is given up. If a
    // run begins there, it takes the style and the replaced index loses its reference. Otherwise a
    // new run holds the style and no reference moves, so the one that came with the style stays
    // with that run.
    int64_t at = 0;
    run_record* run = PgEngineStyleRunAt(rec, start, &at);
    const uint16_t current = run->index;
    const bool starts_here = run->offset == start;
    if (current == style) {
        PgEngineUnlockMemory(rec->style_runs);
        PgEngineMoveRunReference(rec, false, style, kPgNoIndex);
        return;
    }
    if (starts_here) {
        run->index = style;
        PgEngineUnlockMemory(rec->style_runs);
        PgEngineMoveRunReference(rec, false, current, kPgNoIndex);
        return;
    }
    PgEngineUnlockMemory(rec->style_runs);
    // The run found begins before start, so the new one goes right after it. PgEngineInsertMemory
    // hands back a pointer into the list, which is valid until the unlock below.
    auto* added = static_cast<run_record*>(PgEngineInsertMemory(rec->style_runs, at + 1, 1));
    *added = run_record{start, style, {}};
    PgEngineUnlockMemory(rec->style_runs);
}

// A paragraph run must start a paragraph: the one at the deletion point goes when the
// paragraph that holds the point begins before it.
void RecheckParagraphRun(rozav_rec* rec, int64_t start) {
    // The run at offset 0 is needed whatever paragraph it starts.
    if (start == 0)
        return;
    int64_t at = 0;
    run_record* run = PgEngineParRunAt(rec, start, &at);
    const bool starts_here = run->offset == start;
    const uint16_t index = run->index;
    PgEngineUnlockMemory(rec->par_runs);
    if (!starts_here)
        return;
    select_pair paragraph{start, start};
    PgEngineGetParagraphRange(rec, start, &paragraph.begin, &paragraph.end);
    if (paragraph.begin == start)
        return;
    PgEngineDeleteMemory(rec->par_runs, at, 1);
    PgEngineMoveRunReference(rec, true, index, kPgNoIndex);
}

// The last run that starts before end, or 0; runs after it lie beyond the edit.
int64_t LastRunBefore(mem_reference list, int64_t end) {
    // Looking up the last deleted unit, end - 1, leaves out a run that starts exactly at end; that
    // run describes text that stays.
    int64_t at = 0;
    PgEngineFindRun(list, std::max<int64_t>(0, end - 1), &at);
    PgEngineUnlockMemory(list);
    return at;
}

void RemoveRunsInside(rozav_rec* rec, int64_t start, int64_t end, bool whole_paragraphs) {
    // Both walks go backwards, so a deletion does not disturb the indexes still to be visited.
    // They start no later than the last but one entry and stop at 1, which preserves the closing
    // entry and the first run. A run at start itself stays and is settled after the offsets have
    // moved.
    const int64_t last_style =
        std::min(LastRunBefore(rec->style_runs, end), PgEngineGetMemorySize(rec->style_runs) - 2);
    for (int64_t i = last_style; i >= 1; --i) {
        run_record run;
        PgEngineGetRecord(rec->style_runs, i, &run);
        if (run.offset <= start)
            break;
        if (run.offset < end) {
            PgEngineDeleteMemory(rec->style_runs, i, 1);
            PgEngineMoveRunReference(rec, false, run.index, kPgNoIndex);
        }
    }
    const int64_t last_par =
        std::min(LastRunBefore(rec->par_runs, end), PgEngineGetMemorySize(rec->par_runs) - 2);
    for (int64_t i = last_par; i >= 1; --i) {
        run_record run;
        PgEngineGetRecord(rec->par_runs, i, &run);
        if (run.offset <= start)
            break;
        if (run.offset >= end)
            continue;
        // A paragraph only partly deleted keeps its run for the text that remains. Deleting 10 to
        // 30 drops the run of a paragraph 20 to 25, but keeps that of a paragraph 26 to 40. The
        // paragraph ends are read from the text, so this must run before the characters go.
        int64_t paragraph_end = run.offset;
        PgEngineGetParagraphRange(rec, run.offset, nullptr, &paragraph_end);
        if (whole_paragraphs || paragraph_end <= end) {
            PgEngineDeleteMemory(rec->par_runs, i, 1);
            PgEngineMoveRunReference(rec, true, run.index, kPgNoIndex);
        }
    }
    const int64_t anchors = PgEngineGetMemorySize(rec->exclusion_anchors);
    // This list has no closing entry, so the walk covers all of it. An anchor at end survives and
    // is moved with the other offsets.
    for (int64_t i = anchors - 1; i >= 0; --i) {
        exclusion_anchor anchor;
        PgEngineGetRecord(rec->exclusion_anchors, i, &anchor);
        if (anchor.offset >= start && anchor.offset < end)
            PgEngineDeleteMemory(rec->exclusion_anchors, i, 1);
    }
}

// Offsets here count from the block's begin. Inserting 3 at 10 into line starts 0, 10, 20 and
// terminator 30 gives 0, 10, 23 and 33: the line at 10 keeps its start and takes in the new text.
// It loses kPgRunKept unless it is the block's first line or the first line of a paragraph.
void AdjustLinesForInsert(text_block* block, int64_t relative, int64_t count) {
    PgEngineLocked<point_start> lines(block->lines);
    for (int64_t i = 0; i < lines.Count(); ++i) {
        point_start& run = lines[i];
        if (run.flags == kPgRunTerminator) {
            run.offset = uint16_t(run.offset + count);
        } else if (run.offset > relative) {
            run.offset = uint16_t(run.offset + count);
        } else if (run.offset == relative && i > 0 && !(run.flags & kPgRunFirstParLine)) {
            run.flags &= uint16_t(~kPgRunKept);
        }
    }
}

// A line start inside the deleted part collapses onto its beginning. Deleting 8 at 5 from line
// starts 0, 10, 20 and terminator 30 gives 0, 5, 12 and 22. Equal starts may result; they are not
// removed here.
void AdjustLinesForDelete(text_block* block, int64_t relative, int64_t count) {
    PgEngineLocked<point_start> lines(block->lines);
    for (int64_t i = 0; i < lines.Count(); ++i) {
        point_start& run = lines[i];
        if (run.flags == kPgRunTerminator)
            run.offset = uint16_t(run.offset > count ? run.offset - count : 0);
        else if (run.offset > relative)
            run.offset = uint16_t(std::max<int64_t>(relative, run.offset - count));
    }
}

int64_t CaretOffset(rozav_rec* rec) {
    PgEngineLocked<t_select> selection(rec->select_list);
    return selection[0].offset;
}

// An edit that cannot wait with the deletions that wait reads and moves runs anywhere: what
// waits moves first.
void FlushUnlessJoining(rozav_rec* rec, int64_t point, int64_t delta) {
    if (rec->deferred_run_shifts && !JoinsDeferredShifts(*rec->deferred_run_shifts, point, delta))
        PgEngineFlushDeferredRunShifts(rec);
}

} // namespace

// Expects the characters and text_size to be changed already, and the block's begin and end still
// to be the old ones. The edited block changes only its end; later blocks move whole.
void PgEngineShiftOffsets(rozav_rec* rec, int64_t block_index, int64_t offset, int64_t delta,
                          bool move_style_at, bool move_par_at, int64_t hook_value) {
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        // The slots of the blocks after the edited one move with them, each once: a slot moved
        // onto the old place of a later block must not move again.
        const int64_t edited_begin = blocks[block_index].begin;
        for (measure_slot& slot : rec->globals->measure_cache) {
            if (slot.record_id == rec->record_id && slot.block_begin > edited_begin) {
                slot.block_begin += delta;
                slot.block_end += delta;
            }
        }
        blocks[block_index].end += delta;
        // Only the edited block changed its length.
        rec->normalise_from = std::min(rec->normalise_from, block_index);
        for (int64_t i = block_index + 1; i < blocks.Count(); ++i) {
            blocks[i].begin += delta;
            blocks[i].end += delta;
        }
    }
    pg_deferred_run_shifts* deferred = rec->deferred_run_shifts;
    // What waits has to move before this edit touches the runs, since its offsets are only
    // comparable with a batch it joins. The step is added after ShiftRuns, so a later flush moves
    // just the runs that were left out here.
    FlushUnlessJoining(rec, offset, delta);
    const bool defer = deferred && delta < 0;
    ShiftRuns(rec->style_runs, offset, delta, move_style_at, defer);
    ShiftRuns(rec->par_runs, offset, delta, move_par_at, defer);
    if (defer)
        deferred->steps.push_back({offset, EditBeyond(offset, delta), delta});
    {
        PgEngineLocked<exclusion_anchor> anchors(rec->exclusion_anchors);
        // Unlike a selection end, an anchor at the point itself is passed through the shift for
        // both kinds of edit.
        for (int64_t i = 0; i < anchors.Count(); ++i)
            if (anchors[i].offset >= offset)
                anchors[i].offset = PgEngineShiftedOffset(anchors[i].offset, offset, delta);
    }
    ShiftSelection(rec, offset, delta);
    ShiftCopiedRanges(rec, offset, delta);
    PgEngineShiftLinks(rec, rec->link_sources, offset, delta);
    PgEngineShiftLinks(rec, rec->link_targets, offset, delta);
    rec->cached_caret_point = {};
    // Called last, when the other lists carry their new offsets. While a batch of deletions is
    // open, style and paragraph runs beyond the deletion still hold old ones.
    if (rec->hooks.text_change_hook)
        rec->hooks.text_change_hook(rec, offset, delta, hook_value);
}

void PgEngineFlushDeferredRunShifts(rozav_rec* rec) {
    pg_deferred_run_shifts* deferred = rec->deferred_run_shifts;
    if (!deferred || deferred->steps.empty())
        return;
    // Both lists are moved by the same steps, so the steps may be cleared only after the second.
    MoveDeferredRuns(rec->style_runs, deferred->steps);
    MoveDeferredRuns(rec->par_runs, deferred->steps);
    deferred->steps.clear();
}

// Stores the characters, shifts the record's offsets, applies the pending insert style and then
// updates the block's lines. Nothing to insert returns the clamped offset and changes nothing.
int64_t PgEngineInsertInBlock(rozav_rec* rec, const uint16_t* characters, int64_t count,
                              int64_t offset, line_change* change, int64_t mode) {
    offset = std::clamp<int64_t>(offset, 0, rec->text_size);
    if (count <= 0 || !characters)
        return offset;
    // The style and paragraph runs are read below, so waiting shifts must be applied before that.
    FlushUnlessJoining(rec, offset, count);
    rec->insert_count += count;
    int64_t index = 0;
    PgEngineFindBlock(rec, offset, &index, false, true);
    PgEngineUnlockMemory(rec->text_blocks);
    // Caret and size are read before the edit: PgEngineShiftOffsets moves a caret at this offset,
    // and the test for the insert style would then fail.
    const int64_t caret = CaretOffset(rec);
    // A style run starting at the offset always moves behind the new text, which so takes the
    // style before it. A paragraph run there stays and covers the new text, except at the end of
    // the text when no trailing run is kept.
    const int64_t old_size = rec->text_size;
    // Text added after a final return that keeps its own paragraph run belongs to that run.
    const bool par_runs_move = offset == old_size && !PgEngineKeepsTrailingParRun(rec);
    // When the first character is the null character and mode is not 2, no text is stored and no
    // offset moves, yet the lines are still invalidated and laid out.
    if (mode == 2 || characters[0] != rec->globals->special_chars.null_char) {
        {
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            // A block may have no text memory yet; it is allocated empty here, so the insertion
            // below works the same way for it.
            if (!blocks[index].text)
                blocks[index].text = PgEngineAllocMemoryWithId(
                    rec->globals->mem_globals, sizeof(uint16_t), 0, kTextGrowth, rec->record_id);
            void* at =
                PgEngineInsertMemory(blocks[index].text, offset - blocks[index].begin, count);
            std::memcpy(at, characters, size_t(count) * sizeof(uint16_t));
            PgEngineUnlockMemory(blocks[index].text);
        }
        rec->text_size += count;
        PgEngineShiftOffsets(rec, index, offset, count, true, par_runs_move, 0);
        // The insert style applies only to text put in at the caret. The runs are split and merged
        // only if that style differs from what the text received by the shift.
        if (offset == caret && rec->insert_style != kPgNoIndex) {
            int64_t run_index = 0;
            const uint16_t style = PgEngineStyleRunAt(rec, offset, &run_index)->index;
            PgEngineUnlockMemory(rec->style_runs);
            if (style != rec->insert_style) {
                PgEngineSetRunIndex(rec, false, rec->insert_style, offset, offset + count);
                PgEngineMergeRunsAround(rec, true, false, offset, offset + count);
            }
        }
        // The block's begin did not move, so the offset relative to it still holds for the
        // positions and line starts.
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        PgEngineInsertPositions(rec, &blocks[index], offset - blocks[index].begin, count);
        AdjustLinesForInsert(&blocks[index], offset - blocks[index].begin, count);
    }
    int64_t result;
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        result = PgEngineInvalidateEditedLines(rec, &blocks[index], offset, count);
        // Without a change record the lines are only invalidated, and the layout is left to the
        // caller.
        if (change) {
            *change = line_change{result, blocks[index].end, 0, blocks[index].bounds, 0, 0, 0};
            PgEngineLayOutBlock(rec, &blocks[index], change, 0);
        }
    }
    // Runs after the guard above has released the blocks, since normalising may rearrange them;
    // result is an offset and not a block index.
    if (rec->insert_count >= kPgNormaliseAfterInserted && !(rec->state_flags & kPgStateKeepBlocks))
        PgEngineNormaliseBlocks(rec);
    return result;
}

// Reads all it needs from the old text first: paragraph bounds, affected lines and styles. Then it
// removes runs, characters and offsets in that order, tidies the runs that meet at start, and
// either merges blocks or lays out the one edited.
int64_t PgEngineDeleteInBlock(rozav_rec* rec, int64_t start, int64_t* end, int64_t remaining,
                              select_pair* display) {
    start = std::clamp<int64_t>(start, 0, rec->text_size);
    *end = std::clamp<int64_t>(*end, start, rec->text_size);
    int64_t index = 0;
    text_block* found = PgEngineFindBlock(rec, start, &index, false, true);
    const int64_t block_end = found->end;
    const int64_t block_count = PgEngineGetMemorySize(rec->text_blocks);
    PgEngineUnlockMemory(rec->text_blocks);
    // Only one block is edited per call: with blocks 0 to 100 and 100 to 200, deleting 90 to 120
    // removes 90 to 100 and writes back 100.
    if (*end > block_end)
        *end = block_end;
    const int64_t count = *end - start;
    if (count <= 0)
        return start;
    // Done after the clipping, because whether the deletion joins the batch depends on its real
    // end.
    FlushUnlessJoining(rec, start, -count);

    int64_t start_paragraph = start;
    int64_t end_paragraph = *end;
    PgEngineGetParagraphRange(rec, start, &start_paragraph, nullptr);
    PgEngineGetParagraphRange(rec, *end, &end_paragraph, nullptr);
    // With paragraphs starting at 0, 10 and 20, deleting 10 to 20 is whole and deleting 10 to 15
    // is not. It has to be worked out before the text changes.
    const bool whole_paragraphs =
        start_paragraph == start && (*end == rec->text_size || end_paragraph == *end);

    int64_t result;
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        // The lines are looked up with the old offsets, so this comes before the deletion, unlike
        // in an insertion.
        result = PgEngineInvalidateEditedLines(rec, &blocks[index], start, -count);
    }
    PgEngineCallStyleRuns(rec, start, count, 13, 0, 0);
    // The style at the end is fetched before RemoveRunsInside, which may delete the very run that
    // supplies it.
    uint16_t resumed_style = 0;
    PgEngineGetRunIndexes(rec, *end, &resumed_style, nullptr, true);
    uint16_t start_style = 0;
    PgEngineGetRunIndexes(rec, start, &start_style, nullptr, false);
    // Typing where the text went takes its style, as the style's insertion procedure allows:
    // an object's style gives plain text, so the object is not typed again.
    PgEngineTakeInsertStyle(rec, start_style, start);
    PgEngineMarkSelection(rec);
    RemoveRunsInside(rec, start, *end, whole_paragraphs);

    bool merge;
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        text_block& block = blocks[index];
        PgEngineDeleteMemory(block.text, start - block.begin, count);
        rec->text_size -= count;
        // A block that is emptied, or loses its tail while another block follows, is left to
        // normalising. Of block 100 to 200, deleting 150 to 200 sets kPgBlockMergeNext; deleting
        // 100 to 200 empties it and needs no flag.
        const bool emptied = block.end - count == block.begin;
        const bool to_end = index + 1 < block_count && *end == block.end;
        merge = block_count > 1 && (emptied || to_end);
        if (merge && !emptied)
            block.flags |= kPgBlockMergeNext;
        // A block to be merged is laid out anew, so its positions and line starts are not
        // corrected.
        if (!merge) {
            PgEngineDeletePositions(rec, &block, start - block.begin, count);
            AdjustLinesForDelete(&block, start - block.begin, count);
        }
    }
    PgEngineShiftOffsets(rec, index, start, -count, false, false, merge ? remaining : 0);
    // The order matters: collisions go first so that one run is left at start, and repeats go last
    // because resuming a style can create one. With style A at 0, B at 10 and A at 20, deleting 10
    // to 20 brings the second A to 10, drops B as the earlier run, then drops that A as a repeat.
    DropCollidingRuns(rec, rec->style_runs, false, start);
    DropCollidingRuns(rec, rec->par_runs, true, start);
    ResumeStyleAt(rec, start, resumed_style);
    RecheckParagraphRun(rec, start);
    DropRepeatedRunAt(rec, rec->style_runs, false, start);
    DropRepeatedRunAt(rec, rec->par_runs, true, start);

    if (merge) {
        {
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            blocks[index].flags |= kPgBlockNeedsLayout;
            // Read before normalising, after which index may no longer name this block.
            result = blocks[index].begin;
        }
        PgEngineNormaliseBlocks(rec);
        // Blocks may have been joined, so the whole text is reported for display.
        if (display)
            *display = {0, rec->text_size};
        return result;
    }
    // Without display the lines stay invalidated and the caller has to see to the layout.
    if (display) {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        *display = {result, blocks[index].end};
        line_change change{result, blocks[index].end, 0, blocks[index].bounds, 0, 0, 0};
        PgEngineLayOutBlock(rec, &blocks[index], &change, 0);
        // The layout may change where the redrawn part begins, so begin is taken from the change
        // record again.
        display->begin = change.first_offset;
    }
    return result;
}
