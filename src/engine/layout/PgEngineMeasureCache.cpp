/*
 * Measures the characters of text blocks and caches the results in a small set of slots held by
 * the globals, shared by all records that use them. A slot pairs positions, running totals with
 * one more entry than there are characters, with a type for each character. PgEngineBlockPositions
 * finds or fills a slot and returns it locked and counted as in use, and
 * PgEngineReleaseMeasureSlot must follow to undo both. Edits patch a cached block in place where
 * possible and discard it otherwise. PgEngineInvalidateEditedLines marks the line records that an
 * edit makes stale.
 */
#include "engine/layout/PgEngineMeasureCache.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/device/PgEngineStyleProcs.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineChangeNote.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineCharClasses.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleWalk.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int64_t kSpecimenUnit = 0x6620;
// Bounds the estimated width of one measuring call; PgEngineMeasureLimit divides it by a
// character's width.
constexpr int64_t kWidestRun = 32500;

// Marks the slot as the one used last.
void Touch(measure_slot* cache, measure_slot& entry) {
    // The order of use is a counter and not a clock: if the highest value in the cache is 8, the
    // touched slot gets 9.
    uint64_t latest = 0;
    for (int64_t i = 0; i < kPgMeasureSlots; ++i)
        latest = std::max(latest, cache[i].last_use);
    entry.last_use = latest + 1;
}

// A free slot, else the idle one used longest ago, so that the blocks being edited keep
// theirs; -1 when every slot is busy.
int64_t SlotToTake(const measure_slot* cache) {
    // With last uses of 5, 3 and 4 and the second slot busy, the third is taken, being the oldest
    // idle one.
    int64_t idle = -1;
    for (int64_t i = 0; i < kPgMeasureSlots; ++i) {
        if (cache[i].block_begin == -1)
            return i;
        if (cache[i].use_count == 0 && (idle < 0 || cache[i].last_use < cache[idle].last_use))
            idle = i;
    }
    return idle;
}

// A pair is recognised by its positions reference. A null answer tells the callers that the pair
// is a temporary one outside the cache.
measure_slot* SlotOf(rozav_rec* rec, mem_reference positions) {
    for (measure_slot& slot : rec->globals->measure_cache)
        if (slot.positions == positions)
            return &slot;
    return nullptr;
}

// The block's text, loaded when it comes from a text source.
mem_reference LoadedText(rozav_rec* rec, const text_block* block) {
    if (!block->text && rec->hooks.load_block_text) {
        // The caller's block may be a copy, so the hook is given the table's own record, found by
        // its begin. The text reference is returned from that record because the copy does not
        // receive it.
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        for (int64_t i = 0; i < blocks.Count(); ++i) {
            if (blocks[i].begin == block->begin) {
                rec->hooks.load_block_text(rec, &blocks[i]);
                return blocks[i].text;
            }
        }
    }
    return block->text;
}

// Measures a whole block into the pair, sized to it.
void MeasureBlock(rozav_rec* rec, const text_block* block, mem_reference positions,
                  mem_reference types) {
    const mem_reference text_ref = LoadedText(rec, block);
    const int64_t length = text_ref ? PgEngineGetMemorySize(text_ref) : 0;
    // Positions are edges between characters, so n characters need n + 1 of them, beginning with
    // 0. An empty block keeps just that 0.
    PgEngineSetMemorySize(positions, length + 1);
    PgEngineSetMemorySize(types, length + 1);
    PgEngineLocked<float> out(positions);
    PgEngineLocked<uint16_t> classes(types);
    out[0] = 0;
    if (length == 0)
        return;
    PgEngineLocked<uint16_t> text(text_ref);
    PgEngineScopedWalk walk(rec, block->begin, false);
    PgEngineMeasureRuns(rec, walk.Get(), text.Get(), length, out.Get(), classes.Get());
}

// count characters of the block from index measured from 0: count + 1 widths and count
// types (fewer when the block holds fewer).
void MeasureAt(rozav_rec* rec, const text_block* block, int64_t index, int64_t count,
               std::vector<float>* widths, std::vector<uint16_t>* types) {
    const mem_reference text_ref = LoadedText(rec, block);
    const int64_t length = text_ref ? PgEngineGetMemorySize(text_ref) : 0;
    // A block of 10 characters asked for 5 from index 8 gives 2. An index below 0 or past the end
    // gives none, leaving a single zero width.
    count = index < 0 ? 0 : std::clamp<int64_t>(count, 0, std::max<int64_t>(0, length - index));
    widths->assign(size_t(count + 1), 0.0f);
    types->assign(size_t(count), 0);
    if (count == 0)
        return;
    PgEngineLocked<uint16_t> text(text_ref);
    // The walk starts at the first measured character, so that the styles in force there apply and
    // not those of the block's start.
    PgEngineScopedWalk walk(rec, block->begin + index, false);
    PgEngineMeasureRuns(rec, walk.Get(), text.Get() + index, count, widths->data(), types->data());
}

} // namespace

// Splits the text into chunks that one style can measure in one call. A chunk ends at the next
// style run, at the end of a link around its first character, or at the measuring limit. With the
// walk at 10, a style change at 40 and a link ending at 25, the chunk is at most 15. Neighbouring
// chunks share the edge at index done.
void PgEngineMeasureRuns(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t count,
                         float* positions, uint16_t* types) {
    int64_t done = 0;
    while (done < count) {
        const int64_t here = walk->offset;
        int64_t chunk = count - done;
        // A run that begins at or before the walk would give a chunk of zero or less; the floor of
        // 1 keeps the loop moving.
        if (walk->next_style_run)
            chunk = std::min(chunk, std::max<int64_t>(1, walk->next_style_run->offset - here));
        for (const link_record* link : {walk->source_link, walk->target_link})
            if (link && link->begin <= here && here < link->end)
                chunk = std::min(chunk, link->end - here);
        // Installed before the limit is asked for, since that limit comes from measuring a
        // specimen in the same style.
        PgEngineInstallRun(rec, walk);
        chunk = std::min(chunk, PgEngineMeasureLimit(rec, walk));
        const pg_measure_proc measure = walk->cur_style->procs.measure;
        if (!measure || PgEngineIsHiddenStyle(rec, &walk->composite_style))
            PgEngineZeroWidths(positions + done, types + done, chunk);
        else
            measure(rec, walk, text + done, chunk, 0, positions + done, types + done);
        done += chunk;
        // Moves the walk past the chunk, so the next pass sees the style and links that apply
        // there.
        PgEngineWalkTo(walk, here + chunk);
    }
}

// Derives how many characters go into one call from the specimen's width. A width of 12 allows
// 32500 / 12 = 2708 characters; anything that truncates below 8 gets the fixed 4096, as does a
// style with no measuring function.
int64_t PgEngineMeasureLimit(rozav_rec* rec, style_walk* walk) {
    const pg_measure_proc measure = walk->cur_style->procs.measure;
    if (!measure)
        return 4096;
    const uint16_t specimen = uint16_t(kSpecimenUnit);
    float widths[2] = {0, 0};
    uint16_t type = 0;
    measure(rec, walk, &specimen, 1, 0, widths, &type);
    const int64_t width = std::max<int64_t>(6, int64_t(std::fabs(widths[1] - widths[0])));
    return width < 8 ? 4096 : kWidestRun / width;
}

mem_reference PgEngineFindMeasureSlot(rozav_rec* rec, const text_block* block, int64_t* slot,
                                      mem_reference* types, bool find_only, bool exclusive) {
    measure_slot* cache = rec->globals->measure_cache;
    for (int64_t i = 0; i < kPgMeasureSlots; ++i) {
        measure_slot& entry = cache[i];
        // The begin offset alone is not enough, as blocks of different records can begin at the
        // same offset.
        if (entry.record_id != rec->record_id || entry.block_begin != block->begin)
            continue;
        // An exclusive caller is about to overwrite the slot, so one that somebody still holds is
        // passed over.
        if (exclusive && entry.use_count > 0)
            continue;
        // Each slot handed out counts as a use, which keeps SlotToTake from giving it away until
        // the count is taken back.
        ++entry.use_count;
        Touch(cache, entry);
        *slot = i;
        if (types)
            *types = entry.types;
        return entry.positions;
    }
    if (find_only)
        return nullptr;
    const int64_t taken = SlotToTake(cache);
    if (taken < 0)
        return nullptr;
    measure_slot& entry = cache[taken];
    Touch(cache, entry);
    // The slot is relabelled for the new block, but its memory still holds the earlier contents
    // until the caller measures into it.
    entry.block_begin = block->begin;
    entry.block_end = block->end;
    entry.record_id = rec->record_id;
    entry.use_count = 1;
    *slot = taken;
    if (types)
        *types = entry.types;
    return entry.positions;
}

// The cached pair is used only if its size matches the block, one position more than its
// characters. Unlike in PgEngineFindMeasureSlot, types must not be null here.
float* PgEngineBlockPositions(rozav_rec* rec, const text_block* block, mem_reference* positions,
                              mem_reference* types) {
    int64_t slot = -1;
    mem_reference found = PgEngineFindMeasureSlot(rec, block, &slot, types, true, false);
    if (!found || PgEngineGetMemorySize(found) != block->end - block->begin + 1) {
        // Gives back the use just counted. Otherwise the exclusive search below would see this
        // slot as busy and pass it over.
        if (found)
            --rec->globals->measure_cache[slot].use_count;
        // A slot that caches the block but no longer fits it is measured again.
        found = PgEngineFindMeasureSlot(rec, block, &slot, types, false, true);
        if (!found) {
            // Every slot is busy with an unfinished measurement: measure without caching.
            found = PgEngineAllocMemory(rec->globals->mem_globals, sizeof(float), 0, 16, false);
            *types = PgEngineAllocMemory(rec->globals->mem_globals, sizeof(uint16_t), 0, 16, false);
        }
        // If measuring fails, the half-filled result must not be found later: a slot is emptied,
        // while a temporary pair is disposed of.
        PgEngineGuardRaise(
            rec->globals->mem_globals, [&] { MeasureBlock(rec, block, found, *types); },
            [&](int64_t) {
                if (measure_slot* entry = SlotOf(rec, found)) {
                    PgEngineDiscardMeasureSlot(rec, entry - rec->globals->measure_cache);
                } else {
                    PgEngineDisposeMemory(found);
                    PgEngineDisposeMemory(*types);
                }
            });
    }
    *positions = found;
    // Both halves are locked on return; PgEngineReleaseMeasureSlot unlocks them.
    PgEngineLockMemory(*types);
    return static_cast<float*>(PgEngineLockMemory(found));
}

void PgEngineReleaseMeasureSlot(rozav_rec* rec, mem_reference positions, mem_reference types) {
    if (!positions)
        return;
    measure_slot* entry = SlotOf(rec, positions);
    if (!entry) {
        // A temporary pair, made when every slot was busy.
        PgEngineUnlockAndDispose(positions);
        PgEngineUnlockAndDispose(types);
        return;
    }
    PgEngineUnlockMemory(entry->types);
    PgEngineUnlockMemory(positions);
    // The slot may have been discarded while it was held, which already set the count to 0, so it
    // must not go below that.
    if (entry->use_count > 0)
        --entry->use_count;
}

// Returns separate memory that no slot refers to, with positions counted from 0 at the index. When
// the block ends early there are fewer than count + 1 entries.
mem_reference PgEngineMeasureRange(rozav_rec* rec, const text_block* block, int64_t index,
                                   int64_t count) {
    std::vector<float> widths;
    std::vector<uint16_t> types;
    MeasureAt(rec, block, index, count, &widths, &types);
    const int64_t measured = int64_t(widths.size()) - 1;
    mem_reference positions =
        PgEngineAllocMemory(rec->globals->mem_globals, sizeof(float), measured + 1, 16, true);
    PgEngineLocked<float> out(positions);
    std::copy(widths.begin(), widths.end(), out.Get());
    return positions;
}

// Updates cached positions for characters that are already in the block's text, because MeasureAt
// reads them there. Only the new characters are measured; the later ones just shift.
void PgEngineInsertPositions(rozav_rec* rec, const text_block* block, int64_t index,
                             int64_t count) {
    for (int64_t i = 0; i < kPgMeasureSlots; ++i) {
        measure_slot& entry = rec->globals->measure_cache[i];
        if (entry.record_id != rec->record_id || entry.block_begin != block->begin)
            continue;
        const int64_t cached = PgEngineGetMemorySize(entry.positions) - 1;
        // If the character after the insertion continues a multi-unit character, the new text has
        // joined or split one, and measuring the insertion alone would not give its width.
        const bool inside_character =
            index + count < block->end - block->begin &&
            PgEngineCharClassesAt(rec, block->begin + index + count, kPgCharContinuation);
        if (entry.use_count > 0 || cached < index || inside_character) {
            PgEngineDiscardMeasureSlot(rec, i);
            continue;
        }
        std::vector<float> widths;
        std::vector<uint16_t> types;
        MeasureAt(rec, block, index, count, &widths, &types);
        // Fewer types than asked for means that the text did not hold the whole insertion, so the
        // cache cannot be patched.
        if (int64_t(types.size()) != count) {
            PgEngineDiscardMeasureSlot(rec, i);
            continue;
        }
        // Position index is the left edge of the insertion and stays, so the new edges go in after
        // it, while types go in at the index itself.
        PgEngineInsertMemory(entry.positions, index + 1, count);
        PgEngineUnlockMemory(entry.positions);
        PgEngineInsertMemory(entry.types, index, count);
        PgEngineUnlockMemory(entry.types);
        PgEngineLocked<float> positions(entry.positions);
        PgEngineLocked<uint16_t> classes(entry.types);
        // Inserting a character of width 7 at index 1 into 0, 10, 20 gives 0, 10, 17, 27: the new
        // edge is 10 + 7, and the later one moves up by 7.
        const float start = positions[index];
        const float width = widths[size_t(count)];
        for (int64_t j = 1; j <= count; ++j)
            positions[index + j] = start + widths[size_t(j)];
        for (int64_t j = index + count + 1; j < positions.Count(); ++j)
            positions[j] += width;
        for (int64_t j = 0; j < count; ++j)
            classes[index + j] = types[size_t(j)];
        entry.block_end += count;
    }
}

void PgEngineDeletePositions(rozav_rec* rec, const text_block* block, int64_t index,
                             int64_t count) {
    for (int64_t i = 0; i < kPgMeasureSlots; ++i) {
        measure_slot& entry = rec->globals->measure_cache[i];
        if (entry.record_id != rec->record_id || entry.block_begin != block->begin)
            continue;
        const int64_t cached = PgEngineGetMemorySize(entry.positions) - 1;
        // A slot in use cannot be changed under its holder, and one that does not cover the whole
        // deletion cannot be patched.
        if (entry.use_count > 0 || index + count > cached) {
            PgEngineDiscardMeasureSlot(rec, i);
            continue;
        }
        {
            // Later edges move back before any entry is removed. Deleting index 1 from 0, 10, 17,
            // 27 turns the last into 20, and removing the entry 17 leaves 0, 10, 20. The lock ends
            // with this scope, before the memory shrinks.
            PgEngineLocked<float> positions(entry.positions);
            const float width = positions[index + count] - positions[index];
            for (int64_t j = index + count + 1; j < positions.Count(); ++j)
                positions[j] -= width;
        }
        PgEngineDeleteMemory(entry.positions, index + 1, count);
        PgEngineDeleteMemory(entry.types, index, count);
        entry.block_end -= count;
    }
}

// Marks the slot free but keeps its memory for the next block. Clearing the count also drops the
// claims of current holders, whose later release allows for that.
void PgEngineDiscardMeasureSlot(rozav_rec* rec, int64_t slot) {
    measure_slot& entry = rec->globals->measure_cache[slot];
    entry.block_begin = -1;
    entry.block_end = 0;
    entry.record_id = 0;
    entry.use_count = 0;
}

void PgEngineDiscardRecordSlots(rozav_rec* rec) {
    for (int64_t slot = 0; slot < kPgMeasureSlots; ++slot)
        if (rec->globals->measure_cache[slot].record_id == rec->record_id)
            PgEngineDiscardMeasureSlot(rec, slot);
}

// Matches by the begin offset, so it has to be called while the block still has the offset it was
// cached under.
void PgEngineDiscardBlockSlots(rozav_rec* rec, const text_block* block) {
    for (int64_t slot = 0; slot < kPgMeasureSlots; ++slot) {
        const measure_slot& entry = rec->globals->measure_cache[slot];
        if (entry.record_id == rec->record_id && entry.block_begin == block->begin)
            PgEngineDiscardMeasureSlot(rec, slot);
    }
}

// Clears the kept mark on the lines an edit touches and returns the document offset of the first
// of them. When the block has no usable line records, that is the block's begin.
int64_t PgEngineInvalidateEditedLines(rozav_rec* rec, text_block* block, int64_t offset,
                                      int64_t delta) {
    PgEngineNoteChangeFrom(rec, offset);
    const bool kept = (block->flags & kPgBlockLinesKept) && !(block->flags & kPgBlockLinesInvalid);
    block->flags |= kPgBlockNeedsLayout;
    if (!kept || !block->lines)
        return block->begin;
    PgEngineLocked<point_start> lines(block->lines);
    int64_t count = 0;
    while (count < lines.Count() && lines[count].flags != kPgRunTerminator)
        ++count;
    if (count == 0)
        return block->begin;
    const int64_t start = offset - block->begin;
    // The span runs forward from the offset for both signs: 3 characters inserted or deleted at 10
    // both give 10 to 13.
    const int64_t end = delta > 0 ? start + delta : start - delta;
    const auto run_at = [&](int64_t at) {
        int64_t run = 0;
        for (int64_t i = 0; i < count; ++i)
            if (lines[i].offset <= at)
                run = i;
        return run;
    };
    // Backs up to the start of the line, since a line is laid out as a whole and not record by
    // record.
    int64_t first = run_at(start);
    while (first > 0 && !(lines[first].flags & kPgRunStartsLine))
        --first;
    // An insertion ends at its last character, 12 in a span of 10 to 13. A deletion looks up 13
    // itself, so the record that now meets the gap is included.
    int64_t last = run_at(std::max(start, end - (delta > 0 ? 1 : 0)));
    // A deletion that ends where a line ended by a break begins takes the rest of that line.
    if (delta < 0 && last < count && lines[last].offset == end && last > 0 &&
        (lines[last - 1].flags & (kPgRunLastParLine | kPgRunLineBreak)))
        while (last + 1 < count && !(lines[last].flags & kPgRunEndsLine))
            ++last;
    for (int64_t i = first; i <= last && i < count; ++i)
        lines[i].flags &= uint16_t(~kPgRunKept);
    // When the edit covers everything from the first line to the block's end, no line is left to
    // keep, and the block's own flag goes too.
    if (first == 0 && end >= block->end - block->begin)
        block->flags &= uint16_t(~kPgBlockLinesKept);
    return block->begin + lines[first].offset;
}

// Starts at the given record and stops after the one that ends the line, or at the terminator.
// Descent and leading are added per style before comparing: 4 + 2 and 5 + 0 give 6, not 7. The
// result is never below 0.
int64_t PgEngineLineMaxDescent(rozav_rec* rec, int64_t block_begin, const point_start* first) {
    int64_t most = 0;
    for (const point_start* run = first; run->flags != kPgRunTerminator; ++run) {
        const style_info* style = PgEngineStyleAt(rec, block_begin + run->offset);
        most = std::max<int64_t>(most, style->descent + style->leading);
        // Each style lookup is paired with an unlock inside the loop, before the break, so that no
        // lock remains when the line ends.
        PgEngineUnlockMemory(rec->style_table);
        if (run->flags & kPgRunEndsLine)
            break;
    }
    return most;
}
