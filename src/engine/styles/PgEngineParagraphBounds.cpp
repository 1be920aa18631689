#include "engine/styles/PgEngineParagraphBounds.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineSelect.h"
#include "engine/styles/PgEngineRuns.h"

#include <algorithm>

namespace {

// A paragraph character ends its paragraph unless its style says otherwise.
bool EndsParagraph(rozav_rec* rec, int64_t offset) {
    const style_info* style = PgEngineStyleAt(rec, offset);
    const bool ends = !(style->class_bits & kPgClassParCharNoEnd);
    PgEngineUnlockMemory(rec->style_table);
    return ends;
}

// The block that holds the offset, which the searches either way start from.
int64_t BlockIndexOf(rozav_rec* rec, int64_t offset) {
    int64_t index = 0;
    PgEngineFindBlock(rec, std::min(offset, rec->text_size), &index, false, false);
    PgEngineUnlockMemory(rec->text_blocks);
    return index;
}

// Finds a paragraph character that ends a paragraph, from the offset in the block of that
// index towards the start (step -1, from the character before the offset) or the end of the
// text; -1 when there is none.
int64_t FindParagraphEnd(rozav_rec* rec, int64_t offset, int64_t step, int64_t index) {
    const uint16_t par_char = rec->globals->special_chars.par_char;
    const int64_t blocks = PgEngineGetMemorySize(rec->text_blocks);
    for (; index >= 0 && index < blocks; index += step) {
        text_block block;
        {
            PgEngineLocked<text_block> list(rec->text_blocks);
            if (rec->hooks.load_block_text)
                rec->hooks.load_block_text(rec, &list[index]);
            block = list[index];
        }
        if (!block.text)
            continue;
        PgEngineLocked<uint16_t> text(block.text);
        const int64_t length = text.Count();
        // The block's text stays where it is while styles are looked up.
        const uint16_t* units = text.Get();
        if (step < 0) {
            for (int64_t i = std::min(offset - block.begin, length) - 1; i >= 0; --i)
                if (units[i] == par_char && EndsParagraph(rec, block.begin + i))
                    return block.begin + i;
        } else {
            for (int64_t i = std::max<int64_t>(offset - block.begin, 0); i < length; ++i)
                if (units[i] == par_char && EndsParagraph(rec, block.begin + i))
                    return block.begin + i;
        }
    }
    return -1;
}

// Where the paragraph that holds the offset (within the text, in the block of that index)
// begins: after the paragraph character before it.
int64_t StartFrom(rozav_rec* rec, int64_t at, int64_t index) {
    const int64_t before = FindParagraphEnd(rec, at, -1, index);
    return before < 0 ? 0 : before + 1;
}

// Where it ends: after its own paragraph character, or at the end of the text.
int64_t EndFrom(rozav_rec* rec, int64_t at, int64_t index) {
    const int64_t after = FindParagraphEnd(rec, at, 1, index);
    return after < 0 ? rec->text_size : after + 1;
}

// Whether the character at the offset is a paragraph character that ends its paragraph.
bool IsParagraphEnd(rozav_rec* rec, int64_t offset) {
    if (offset < 0 || offset >= rec->text_size)
        return false;
    int64_t index = 0;
    const text_block* block = PgEngineFindBlock(rec, offset, &index, false, true);
    const mem_reference text = block->text;
    const int64_t begin = block->begin;
    PgEngineUnlockMemory(rec->text_blocks);
    if (!text)
        return false;
    uint16_t unit = 0;
    PgEngineGetRecord(text, offset - begin, &unit);
    return unit == rec->globals->special_chars.par_char && EndsParagraph(rec, offset);
}

} // namespace

void PgEngineGetParagraphRange(rozav_rec* rec, int64_t offset, int64_t* start, int64_t* end) {
    select_pair paragraph{offset, offset};
    if (rec->hooks.par_boundary_hook)
        rec->hooks.par_boundary_hook(rec, &paragraph);
    if (start)
        *start = paragraph.begin;
    if (end)
        *end = paragraph.end;
}

void PgEngineGetParagraphRange(mem_reference record, int64_t offset, int64_t* start, int64_t* end) {
    PgEngineRecordLock rec(record);
    PgEngineGetParagraphRange(rec.Get(), offset, start, end);
}

int64_t PgEngineParagraphStart(rozav_rec* rec, int64_t offset) {
    if (rec->hooks.par_boundary_hook != PgEngineDefaultParBoundary) {
        int64_t start = 0;
        PgEngineGetParagraphRange(rec, offset, &start, nullptr);
        return start;
    }
    if (offset < 0)
        return 0;
    const int64_t at = std::min(offset, rec->text_size);
    return StartFrom(rec, at, BlockIndexOf(rec, at));
}

int64_t PgEngineParagraphEnd(rozav_rec* rec, int64_t offset) {
    if (rec->hooks.par_boundary_hook != PgEngineDefaultParBoundary) {
        int64_t end = 0;
        PgEngineGetParagraphRange(rec, offset, nullptr, &end);
        return end;
    }
    if (offset < 0)
        return 0;
    const int64_t at = std::min(offset, rec->text_size);
    return EndFrom(rec, at, BlockIndexOf(rec, at));
}

bool PgEngineDefaultParBoundary(rozav_rec* rec, select_pair* range) {
    if (!range) {
        t_select caret{};
        PgEngineGetRecord(rec->select_list, 0, &caret);
        if (caret.offset <= 0)
            return true;
        return IsParagraphEnd(rec, std::min(caret.offset, rec->text_size) - 1);
    }
    const int64_t offset = range->begin;
    if (offset < 0) {
        *range = {0, 0};
        return false;
    }
    const int64_t at = std::min(offset, rec->text_size);
    const int64_t index = BlockIndexOf(rec, at);
    range->begin = StartFrom(rec, at, index);
    range->end = EndFrom(rec, at, index);
    return true;
}
