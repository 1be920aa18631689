// Text blocks, declared with the blocks: finding one lays it out when asked, and marking a
// range for layout discards its measures, so they lie with the layout.
#include "engine/blocks/PgEngineBlocks.h"

#include "engine/layout/PgEngineBuildLine.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineChangeNote.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineSelect.h"
#include "engine/styles/PgEngineCharClasses.h"
#include "engine/utility/PgEngineUtility.h"

#include <cstring>
#include <vector>

namespace {

constexpr int64_t kTextGrowth = 32;
constexpr int64_t kLineGrowth = 64;

// The split offset after the first character of the wanted class in a search window: the
// break character, and the units that continue it, stay in the first block. 0 when the
// window holds no such character, or the character's units run to the block's end.
int64_t BreakIn(PgEngineCharClassReader& reader, int64_t from, int64_t positions, uint64_t wanted) {
    const int64_t n = reader.Length();
    const int64_t end = from + positions < n ? from + positions : n;
    for (int64_t i = from; i < end; ++i) {
        if (!reader.Classes(i, wanted))
            continue;
        int64_t split = i + 1;
        // With a break at 9 and continuing units at 10 and 11 the split is 12; in a block of 12
        // units that answers 0, since the second block would be empty.
        while (split < n && reader.Classes(split, kPgCharContinuation))
            ++split;
        return split < n ? split : 0;
    }
    return 0;
}

} // namespace

// Returns with the block list still locked, since the answer points into it: the caller must
// unlock rec->text_blocks, even when it wants only the index. The list must hold at least one
// block.
text_block* PgEngineFindBlock(rozav_rec* rec, int64_t offset, int64_t* index, bool build_lines,
                              bool load_text) {
    auto* blocks = static_cast<text_block*>(PgEngineLockMemory(rec->text_blocks));
    const int64_t count = PgEngineGetMemorySize(rec->text_blocks);
    // The block is among [low, low + left), the last one standing for any offset past the
    // others. Each step keeps the half that holds it, chosen without a branch, which a look-up
    // in a long text would mispredict about every other step.
    int64_t low = 0;
    for (int64_t left = count; left > 1;) {
        const int64_t half = left / 2;
        // An offset equal to a block's end belongs to the next block. With ends 10, 20 and 30,
        // offset 20 moves low to 1, then to 2; offset 99 also ends at 2, the last block.
        low = blocks[low + half - 1].end > offset ? low : low + half;
        left -= half;
    }
    text_block* block = &blocks[low];
    if (load_text) {
        if (rec->hooks.load_block_text)
            rec->hooks.load_block_text(rec, block);
        // Set even when no load hook is installed.
        block->load_state |= kPgBlockLocated;
    }
    if (build_lines)
        PgEngineLayOutBlock(rec, block, nullptr, 0);
    if (index)
        *index = low;
    return block;
}

// The block takes over a given text handle, which PgEngineDisposeBlock later releases. With
// no_text and no handle, text stays null and the block is empty, so the caller has to set its end.
void PgEngineInitBlock(rozav_rec* rec, int64_t begin, mem_reference text, text_block* block,
                       bool no_text) {
    mem_globals* memory = rec->globals->mem_globals;
    *block = text_block{};
    block->begin = block->end = begin;
    block->text_kind = 1;
    if (text) {
        block->text = text;
        block->end += PgEngineGetMemorySize(text);
    } else if (!no_text) {
        block->text =
            PgEngineAllocMemoryWithId(memory, sizeof(uint16_t), 0, kTextGrowth, rec->record_id);
    }
    // One empty line, which both starts and ends itself, and a terminator: code that walks the
    // records until the terminator works before the first layout.
    block->lines =
        PgEngineAllocClearMemoryWithId(memory, sizeof(point_start), 2, kLineGrowth, rec->record_id);
    PgEngineLocked<point_start> lines(block->lines);
    lines[0].flags = kPgRunEndsLine | kPgRunStartsLine;
    lines[1].flags = kPgRunTerminator;
    block->flags = kPgBlockNeedsLayout;
}

// Releases what the block owns, not the record itself. Clearing the handles lets a second call
// find nothing to release.
void PgEngineDisposeBlock(text_block* block) {
    PgEngineDisposeIfAny(block->lines);
    PgEngineDisposeIfAny(block->text);
    PgEngineDisposeIfAny(block->extra_ref);
    block->lines = block->text = block->extra_ref = nullptr;
}

// Counts 16-bit units in text already in memory; a block whose text is not loaded counts 0 and is
// not loaded here.
int64_t PgEngineCountChar(const text_block* block, uint16_t unit) {
    if (!block->text)
        return 0;
    PgEngineLocked<uint16_t> text(block->text);
    int64_t found = 0;
    for (int64_t i = 0; i < text.Count(); ++i)
        found += text[i] == unit;
    return found;
}

// A found anchor is returned with the list locked, for the caller to unlock; a null answer leaves
// no lock behind and count untouched. The anchors must be in ascending order: with offsets 5, 12
// and 30, asking for 10 returns the one at 12 and a count of 2.
exclusion_anchor* PgEngineFindExclusionAnchor(rozav_rec* rec, int64_t offset, int64_t* count) {
    const int64_t total = PgEngineGetMemorySize(rec->exclusion_anchors);
    if (total == 0)
        return nullptr;
    auto* anchors = static_cast<exclusion_anchor*>(PgEngineLockMemory(rec->exclusion_anchors));
    for (int64_t i = 0; i < total; ++i) {
        if (anchors[i].offset >= offset) {
            if (count)
                *count = total - i;
            return &anchors[i];
        }
    }
    PgEngineUnlockMemory(rec->exclusion_anchors);
    return nullptr;
}

void PgEngineInvalidateRange(rozav_rec* rec, int64_t start, int64_t end) {
    rec->attributes |= kPgAttrChanged;
    PgEngineNoteChangeFrom(rec, start);
    for (int64_t slot = 0; slot < kPgMeasureSlots; ++slot) {
        const measure_slot& entry = rec->globals->measure_cache[slot];
        // Both ends are inclusive, so a cached block that merely touches the range loses its
        // measures too.
        if (entry.record_id == rec->record_id && entry.block_begin <= end &&
            start <= entry.block_end)
            PgEngineDiscardMeasureSlot(rec, slot);
    }
    int64_t first = 0;
    PgEngineFindBlock(rec, start, &first, false, false);
    // Balances the lock that the look-up leaves; only the index is carried on.
    PgEngineUnlockMemory(rec->text_blocks);
    int64_t first_begin = 0;
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        first_begin = blocks[first].begin;
        for (int64_t i = first; i < blocks.Count(); ++i) {
            // Only the bits in 0x0180 survive; every other flag gives way to the request for
            // layout.
            blocks[i].flags = uint16_t((blocks[i].flags & 0x0180) | kPgBlockNeedsLayout);
            // Tested after marking, so even an empty range marks one block. For blocks ending at
            // 10, 20 and 30, the range 5 to 20 marks the first two.
            if (blocks[i].end >= end)
                break;
        }
    }
    PgEngineLocked<t_select> selection(rec->select_list);
    // Without a selection there is still one record, the caret; otherwise each selection has two.
    // They are compared with the first marked block's begin, not with start, because laying out
    // that block again can move positions ahead of the change.
    const int64_t records = rec->select_count == 0 ? 1 : int64_t(rec->select_count) * 2;
    for (int64_t i = 0; i < records && i < selection.Count(); ++i) {
        if (selection[i].offset >= first_begin) {
            selection[i].flags |= kPgSelectRecompute;
            if (rec->select_count == 0)
                rec->cached_caret_point = {};
        }
    }
}

void PgEngineDefaultLoadBlockText(rozav_rec* rec, text_block* block) {
    if (!rec->text_loader || !rec->text_source || block->text)
        return;
    const int64_t units = block->end - block->begin;
    const bool sixteen = (block->load_state & kPgBlockSourceMarked) != 0;
    // Sixteen-bit text is read with one unit more than the block holds: 10 units take 22 bytes,
    // against 10 bytes for eight-bit text.
    const int64_t bytes = sixteen ? units * 2 + 2 : units;
    std::vector<uint8_t> raw(size_t(bytes > 0 ? bytes : 0));
    if (rec->text_loader(rec->text_source, block->source_pos, raw.data(), bytes) != 0)
        return; // a text that cannot be loaded reads as holding no characters
    mem_reference text = PgEngineAllocMemoryWithId(rec->globals->mem_globals, sizeof(uint16_t),
                                                   units, kTextGrowth, rec->record_id);
    {
        PgEngineLocked<uint16_t> chars(text);
        if (sixteen) {
            std::vector<uint16_t> wide(size_t(units + 1));
            std::memcpy(wide.data(), raw.data(), size_t(bytes));
            const int64_t kept = PgEngineNormaliseUnicode(wide.data(), units + 1, false);
            // Units that normalising did not keep become 0, so the text's length still matches the
            // block's end minus its begin.
            for (int64_t i = 0; i < units; ++i)
                chars[i] = i < kept ? wide[size_t(i)] : 0;
        } else {
            for (int64_t i = 0; i < units; ++i)
                chars[i] = raw[size_t(i)];
            if (block->text_kind != 1 && rec->conversion_table)
                PgEngineMapHighChars(rec->globals, chars.Get(), units, rec->conversion_table);
        }
    }
    // Stored only once filled and unlocked. After a failed load the handle stays null, so a later
    // call tries again.
    block->text = text;
}

// Looks for a paragraph end near the middle, then for one a little earlier, then for a word break,
// and last takes the middle itself. The answer counts from the block's begin; 0 means no split.
int64_t PgEngineDefaultSplitPoint(rozav_rec* rec, text_block* block) {
    int64_t index = 0;
    PgEngineFindBlock(rec, block->begin, &index, false, false);
    PgEngineUnlockMemory(rec->text_blocks);
    PgEngineCharClassReader reader(rec, index);
    const int64_t n = reader.Length();
    // For 800 units this is 300, so the first search covers 300 to 600. The second covers 200 to
    // 600 and so adds only the stretch before 300.
    const int64_t window = (n / 4) * 2 - n / 8;
    if (int64_t split = BreakIn(reader, 3 * n / 8, window, kPgCharParEnd))
        return split;
    if (int64_t split = BreakIn(reader, n / 4, (n / 4) * 2, kPgCharParEnd))
        return split;
    if (int64_t split = BreakIn(reader, 3 * n / 8, window, kPgCharWordBreak))
        return split;
    // Moves past continuing units so that no character is cut in two.
    int64_t split = n / 2;
    while (split < n && reader.Classes(split, kPgCharContinuation))
        ++split;
    return split < n ? split : 0;
}
