/*
 * Text arrives in pieces with changing formats, is held in an insert_buffer at the top of the
 * record's stack, and enters the document when that buffer is ended. Collect appends each piece to
 * the buffer's last block and notes a run only where the style or paragraph format changes. Ending
 * a buffer pops it, inserts its blocks in order, lays its runs over the inserted span and then
 * gives up the buffer's uses of the style and format records. That order matters because runs name
 * their records by index. When no buffer is open, the insertion calls work on the selection
 * directly.
 */
#include "engine/editing/PgEngineBufferedInsert.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/embed/PgEngineEmbedInternals.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr uint16_t kObjectUnits[] = {u'[', u']'};

// Paragraph formats are counted here directly in par_table, while styles go through their own
// call. An index at or beyond the table's count is ignored, and Release ignores it in the same
// way, so the two stay in balance.
void Retain(rozav_rec* rec, bool paragraphs, uint16_t index) {
    if (!paragraphs) {
        PgEngineRetainStyle(rec, index);
        return;
    }
    PgEngineLocked<par_info> pars(rec->par_table);
    if (index < pars.Count())
        ++pars[index].used_ctr;
}

// For a paragraph format only the count goes down. The record stays in the table even at zero, so
// the indexes held by other runs do not shift.
void Release(rozav_rec* rec, bool paragraphs, uint16_t index) {
    if (!paragraphs) {
        PgEngineReleaseStyle(rec, index);
        return;
    }
    PgEngineLocked<par_info> pars(rec->par_table);
    if (index < pars.Count())
        --pars[index].used_ctr;
}

// A change of format at a buffer offset: the runs from there on give way to one run of the
// new record, and a list made now starts with the record that was in force.
void AddRun(rozav_rec* rec, bool paragraphs, mem_reference* runs, uint16_t old_index,
            int64_t offset, uint16_t index) {
    // With "abc" collected in style 4 and then "de" in style 7, the list is made as {0, 4} and
    // grows to {0, 4}, {3, 7}. A change at offset 0 makes {0, 4} too, but the loop below drops it
    // again and only {0, 7} remains.
    if (!*runs) {
        *runs = PgEngineAllocMemoryWithId(rec->globals->mem_globals, sizeof(run_record), 0, 0,
                                          rec->record_id);
        auto* first = static_cast<run_record*>(PgEngineAppendMemory(*runs, 1, true));
        first->index = old_index;
        PgEngineUnlockMemory(*runs);
        Retain(rec, paragraphs, old_index);
    }
    int64_t count = PgEngineGetMemorySize(*runs);
    {
        PgEngineLocked<run_record> list(*runs);
        // Paragraph formats reach back to the start of their paragraph, so a new run may begin
        // before runs already in the list: one at 10 drops an earlier one at 12. Each dropped run
        // gives back its use. Style runs begin where the new text begins, so for them this happens
        // only at offset 0.
        while (count > 0 && list[count - 1].offset >= offset)
            Release(rec, paragraphs, list[--count].index);
    }
    PgEngineSetMemorySize(*runs, count);
    if (count > 0) {
        // After the trimming, the last run may already name the wanted record. With {0, 1}, {10,
        // 2} and format 1 set at 10, the second run goes and the first simply reaches on, so
        // nothing is added and no further use is taken.
        PgEngineLocked<run_record> list(*runs);
        if (list[count - 1].index == index)
            return;
    }
    auto* added = static_cast<run_record*>(PgEngineAppendMemory(*runs, 1, true));
    added->offset = offset;
    added->index = index;
    PgEngineUnlockMemory(*runs);
    Retain(rec, paragraphs, index);
}

// Hands out a copy, so callers can walk the runs without keeping the list locked while they change
// the text or the record tables. A null reference means that no format ever changed and gives an
// empty vector.
std::vector<run_record> RunsOf(mem_reference runs) {
    if (!runs)
        return {};
    PgEngineLocked<run_record> list(runs);
    return std::vector<run_record>(list.Get(), list.Get() + list.Count());
}

// Keeps a block's end in step with its text, so that end minus begin is the number of units
// stored. A count of zero leaves the block as it is, which CollectText relies on when nothing
// follows a split.
void AppendUnits(text_block* block, const uint16_t* units, int64_t count) {
    if (count <= 0)
        return;
    void* at = PgEngineAppendMemory(block->text, count, false);
    std::memcpy(at, units, size_t(count) * sizeof(uint16_t));
    PgEngineUnlockMemory(block->text);
    block->end += count;
}

// Where the paragraph holding the offset starts, looking back through the buffer's last block.
int64_t ParagraphStartInLastBlock(rozav_rec* rec, const insert_buffer& buffer, int64_t offset) {
    PgEngineLocked<text_block> blocks(buffer.blocks);
    const text_block& last = blocks[blocks.Count() - 1];
    PgEngineLocked<uint16_t> units(last.text);
    const uint16_t par_char = rec->globals->special_chars.par_char;
    // Block offsets count from the buffer's start. With the last block beginning at 100 and
    // holding "ab¶cd", offset 105 gives i = 5, and the paragraph character is met at i = 3, so the
    // answer is 103. Looking no further back than this block is enough, because a later block is
    // only ever started right after a paragraph end.
    for (int64_t i = offset - last.begin; i > 0; --i)
        if (units[i - 1] == par_char)
            return last.begin + i;
    return last.begin;
}

// The text goes into the last block; once that block holds three quarters of the largest a
// block may be, a new block starts after the text's first paragraph end (empty when the text
// ends there).
void CollectText(rozav_rec* rec, insert_buffer* buffer, const uint16_t* text, int64_t count) {
    const int64_t full = rec->globals->max_block_chars * 3 / 4;
    int64_t begin = 0;
    {
        PgEngineLocked<text_block> blocks(buffer->blocks);
        text_block& last = blocks[blocks.Count() - 1];
        const uint16_t* par_end = text + count;
        // The size is tested before the text goes in, so a long piece can carry a block well past
        // the limit. The split is made by a later piece, and only if that piece holds a paragraph
        // end; otherwise the block goes on growing.
        if (last.end - last.begin >= full)
            par_end = std::find(text, text + count, rec->globals->special_chars.par_char);
        if (par_end == text + count) {
            AppendUnits(&last, text, count);
            return;
        }
        // The paragraph character stays with the old block. For "ab¶cd" the split is 3 and "cd"
        // opens the new block.
        const int64_t split = par_end - text + 1;
        AppendUnits(&last, text, split);
        text += split;
        count -= split;
        // Read after the append, so the new block begins exactly where the old one now ends. The
        // scope then closes, and the reference into the block array is out of use before the array
        // grows.
        begin = last.end;
    }
    auto* added = static_cast<text_block*>(PgEngineAppendMemory(buffer->blocks, 1, true));
    PgEngineInitBlock(rec, begin, nullptr, added, false);
    AppendUnits(added, text, count);
    PgEngineUnlockMemory(buffer->blocks);
}

void Collect(rozav_rec* rec, mem_reference ref, const uint16_t* text, int64_t count,
             font_record* font, const style_info* style, const par_info* par) {
    PgEngineLocked<insert_buffer> buffer(ref);
    const int64_t start = buffer->buffered_size;
    // Has to be found before the text is stored: CollectText may open a new block, and the search
    // looks only into the last one. After "one¶two" a piece with a paragraph format starts at 7,
    // but its run starts at 4, so the format covers "two" as well.
    const int64_t par_start = par ? ParagraphStartInLastBlock(rec, *buffer, start) : 0;
    CollectText(rec, buffer.Get(), text, count);
    buffer->buffered_size += count;
    if (font || style) {
        // A font given without a style changes only the font of the style in force. If the font
        // gets no valid index, the style keeps the font it had.
        style_info wanted;
        if (style)
            wanted = *style;
        else
            PgEngineGetRecord(rec->style_table, buffer->cur_style, &wanted);
        if (font) {
            const int64_t font_index = PgEngineFindOrAddFont(rec, font);
            if (font_index >= 0)
                wanted.font_index = int16_t(font_index);
        }
        const auto index =
            uint16_t(PgEngineFindOrAddStyle(rec, nullptr, kPgReasonInsertStyle, &wanted));
        // An unchanged index adds no run, so pieces in the same style extend the run before them.
        if (index != buffer->cur_style) {
            AddRun(rec, false, &buffer->style_runs, buffer->cur_style, start, index);
            buffer->cur_style = index;
        }
    }
    if (par) {
        par_info wanted = *par;
        const auto index =
            uint16_t(PgEngineFindOrAddParInfo(rec, nullptr, kPgReasonInsertStyle, &wanted));
        if (index != buffer->cur_par) {
            AddRun(rec, true, &buffer->par_runs, buffer->cur_par, par_start, index);
            buffer->cur_par = index;
        }
    }
}

// Gives the inserted text the buffer's runs; a run of paragraph formats reaches the whole
// paragraphs it touches, and the span given grows to hold every range a run was given.
void ApplyRuns(rozav_rec* rec, bool paragraphs, const std::vector<run_record>& runs,
               int64_t insert_at, int64_t size, select_pair* span) {
    for (size_t i = 0; i < runs.size(); ++i) {
        // A run ends where the next one begins, and the last at the end of the inserted text. With
        // insert_at 50, size 10 and runs at 0 and 4, the ranges are 50 to 54 and 54 to 60.
        select_pair range{insert_at + runs[i].offset,
                          insert_at + (i + 1 < runs.size() ? runs[i + 1].offset : size)};
        if (range.begin >= range.end)
            continue;
        // Whole paragraphs may reach outside the inserted text, into document text on either side.
        // That is why the span is widened below: the caller tidies runs only inside it. Where two
        // widened ranges overlap, the later run wins.
        if (paragraphs) {
            const std::vector<select_pair> whole =
                PgEngineTakeRanges(PgEngineGetSelectionRanges(rec, &range, true, false));
            if (!whole.empty())
                range = {whole.front().begin, whole.back().end};
        }
        PgEngineSetRunIndex(rec, paragraphs, runs[i].index, range.begin, range.end);
        span->begin = std::min(span->begin, range.begin);
        span->end = std::max(span->end, range.end);
    }
}

// Answers the span of the text whose runs changed.
select_pair Merge(rozav_rec* rec, const insert_buffer& buffer, bool caret_at_start) {
    // The offset was fixed when the buffer was opened, so it is brought back within the text as it
    // is now.
    const int64_t insert_at = std::clamp<int64_t>(buffer.insert_at, 0, rec->text_size);
    // The buffer's runs name styles by index, so nothing may tidy the runs (which throws unused
    // styles away and renumbers the rest) before they are in the text. Text inserted at the caret
    // would, to give it the insertion style, which the buffer's runs replace anyway.
    struct InsertStyleScope {
        rozav_rec* rec;
        uint16_t saved;
        ~InsertStyleScope() { rec->insert_style = saved; }
    } insert_style{rec, rec->insert_style};
    rec->insert_style = kPgNoIndex;
    int64_t offset = insert_at;
    {
        // Each block goes in directly after the one before. The offset advances by the units
        // handed over, and the size used for the runs is taken from it.
        PgEngineLocked<text_block> blocks(buffer.blocks);
        for (int64_t i = 0; i < blocks.Count(); ++i) {
            PgEngineLocked<uint16_t> units(blocks[i].text);
            PgEngineInsertInBlock(rec, units.Get(), units.Count(), offset, nullptr, kPgInsertData);
            offset += units.Count();
        }
    }
    const int64_t size = offset - insert_at;
    std::vector<run_record> styles = RunsOf(buffer.style_runs);
    // Without a change of style the list is empty, yet the text still needs the buffer's style, so
    // one run over all of it is made up here. It is local to this call and holds no use of its
    // record.
    if (styles.empty())
        styles.push_back({0, buffer.cur_style, {}});
    select_pair span{insert_at, insert_at + size};
    ApplyRuns(rec, false, styles, insert_at, size, &span);
    ApplyRuns(rec, true, RunsOf(buffer.par_runs), insert_at, size, &span);
    PgEngineSetCaretAfterEdit(rec, caret_at_start ? insert_at : insert_at + size);
    ++rec->change_count;
    PgEngineDiscardRecordSlots(rec);
    PgEngineInvalidateRange(rec, insert_at, insert_at + size);
    return span;
}

// The document offset at which the innermost buffer's collected text ends.
int64_t BufferEnd(rozav_rec* rec) {
    // Needs an open buffer; callers test rec->insert_buffers first.
    const PgEngineLocked<insert_buffer> buffer(rec->insert_buffers);
    return buffer->insert_at + buffer->buffered_size;
}

// The buffer must already be off the record's stack, since its reference is dead afterwards. Each
// run left in the lists gives back the one use that AddRun took for it, then the blocks go, and
// the buffer itself last, once its lock has ended.
void Dispose(rozav_rec* rec, mem_reference ref) {
    {
        PgEngineLocked<insert_buffer> buffer(ref);
        for (bool paragraphs : {false, true}) {
            const mem_reference runs = paragraphs ? buffer->par_runs : buffer->style_runs;
            for (const run_record& run : RunsOf(runs))
                Release(rec, paragraphs, run.index);
            PgEngineDisposeIfAny(runs);
        }
        {
            PgEngineLocked<text_block> blocks(buffer->blocks);
            for (int64_t i = 0; i < blocks.Count(); ++i)
                PgEngineDisposeBlock(&blocks[i]);
        }
        PgEngineDisposeIfAny(buffer->blocks);
    }
    PgEngineDisposeMemory(ref);
}

} // namespace

void PgEngineBeginBufferedInsert(mem_reference record, int64_t offset) {
    PgEngineRecordLock rec(record);
    mem_globals* memory = rec->globals->mem_globals;
    const int64_t at = PgEngineClampOffset(rec.Get(), offset);
    uint16_t style = 0;
    uint16_t par = 0;
    // The formats at the insertion point become those in force, so text collected without formats
    // of its own continues the text around it.
    PgEngineGetRunIndexes(rec.Get(), at, &style, &par, false);
    style_info first_style;
    PgEngineGetRecord(rec->style_table, style, &first_style);
    // Cleared memory makes buffered_size zero and both run lists null, the state that AddRun and
    // RunsOf take as no change so far.
    const mem_reference ref =
        PgEngineAllocClearMemoryWithId(memory, sizeof(insert_buffer), 1, 0, rec->record_id);
    PgEngineLocked<insert_buffer> buffer(ref);
    buffer->insert_at = at;
    buffer->cur_style = style;
    buffer->cur_par = par;
    buffer->cur_font = uint16_t(first_style.font_index);
    // One empty block is there from the start because the collecting code always takes the block
    // at Count() - 1.
    buffer->blocks =
        PgEngineAllocClearMemoryWithId(memory, sizeof(text_block), 1, 0, rec->record_id);
    {
        PgEngineLocked<text_block> blocks(buffer->blocks);
        PgEngineInitBlock(rec.Get(), 0, nullptr, &blocks[0], false);
    }
    // The link to the outer buffer is set before the head of the stack is replaced; the other way
    // round the outer buffer would be lost.
    buffer->previous = rec->insert_buffers;
    rec->insert_buffers = ref;
}

int64_t PgEngineBufferedInsert(mem_reference record, const uint16_t* text, int64_t count,
                               font_record* font, const style_info* style, const par_info* par,
                               int64_t draw_mode) {
    {
        PgEngineRecordLock rec(record);
        // With a buffer open, draw_mode has no effect and nothing is drawn until the buffer ends.
        // An empty text adds nothing, and formats passed along with it are dropped too.
        if (rec->insert_buffers) {
            if (text && count > 0)
                Collect(rec.Get(), rec->insert_buffers, text, count, font, style, par);
            return 0;
        }
    }
    // Returns before the selection is touched, so an empty insertion deletes nothing.
    if (!text || count <= 0)
        return 0;
    PgEngineDeleteSelection(record, nullptr, 0);
    if (font || style)
        PgEngineSetInsertStyle(record, style, font);
    int64_t start = 0;
    int64_t end = 0;
    // The caret is read before the insertion, because the paragraph format below needs the place
    // where the text began: start 20 with count 5 gives the range 20 to 25.
    PgEngineGetSelection(record, &start, &end, nullptr, nullptr);
    // When a paragraph format follows, this step does not draw. PgEngineSetParInfo gets the draw
    // mode instead, so the text is drawn once.
    const int64_t result =
        PgEngineInsertText(record, text, count, -1, kPgInsertData, 0, par ? 0 : draw_mode);
    if (par) {
        par_info mask;
        PgEngineFillParInfo(&mask, 0xFF);
        const select_pair inserted{start, start + count};
        PgEngineSetParInfo(record, &inserted, par, &mask, draw_mode);
    }
    return result;
}

int64_t PgEngineBufferedInsertObject(mem_reference record, mem_reference object,
                                     int64_t style_sheet_id, pg_embed_proc callback,
                                     int64_t caller_value, const style_info* style,
                                     int64_t draw_mode) {
    {
        PgEngineRecordLock rec(record);
        if (rec->insert_buffers) {
            // Without a style the object starts from the engine's default, not from the style in
            // force in the buffer as a piece of text would.
            style_info built = style ? *style : rec->globals->default_style;
            style_info mask;
            PgEngineBuildEmbedStyle(rec.Get(), object, 2, style_sheet_id, callback, caller_value,
                                    &built, &mask);
            PgEngineCallEmbed(rec.Get(), &built, kPgEmbedAttached, caller_value, &built, nullptr);
            // The object's two characters are the first insertion in its style, which keeps the
            // object for them and gives what is typed after them plain text.
            if (built.procs.insert_proc)
                built.procs.insert_proc(rec.Get(), &built, BufferEnd(rec.Get()));
            // The position handed to insert_proc was the buffer's end before these two units, so
            // it is the offset of the object's first character.
            Collect(rec.Get(), rec->insert_buffers, kObjectUnits, 2, nullptr, &built, nullptr);
            return 0;
        }
    }
    if (style)
        PgEngineSetInsertStyle(record, style, nullptr);
    return PgEngineInsertEmbed(record, object, -1, style_sheet_id, callback, caller_value,
                               draw_mode);
}

bool PgEngineBufferedInsertStyle(mem_reference record, style_info* style) {
    PgEngineRecordLock rec(record);
    if (!rec->insert_buffers)
        return false;
    insert_buffer buffer;
    PgEngineGetRecord(rec->insert_buffers, 0, &buffer);
    // As a caret at the buffer's end would take it; the record's own insertion style stays.
    const uint16_t caret_style = rec->insert_style;
    // The result arrives as an index in rec->insert_style, so the style is copied out before the
    // record's own index is put back. The buffer itself is only read.
    PgEngineTakeInsertStyle(rec.Get(), buffer.cur_style, buffer.insert_at + buffer.buffered_size);
    PgEngineGetRecord(rec->style_table, rec->insert_style, style);
    rec->insert_style = caret_style;
    return true;
}

void PgEngineEndBufferedInsert(mem_reference record, bool caret_at_start, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    const mem_reference ref = rec->insert_buffers;
    if (!ref)
        return;
    insert_buffer buffer;
    PgEngineGetRecord(ref, 0, &buffer);
    // Popped before the merge, so the outer buffer, if there is one, is the innermost again. The
    // merge goes into the document's text, not into that outer buffer. The local copy keeps the
    // references to blocks and runs, which ref still owns until Dispose.
    rec->insert_buffers = buffer.previous;
    // An empty buffer leaves the text, the caret and the change count as they were.
    if (buffer.buffered_size == 0) {
        Dispose(rec.Get(), ref);
        return;
    }
    if (draw_mode != 0 && rec->select_count == 0)
        PgEngineDrawCaretWith(rec.Get(), kPgCursorHide);
    const select_pair changed = Merge(rec.Get(), buffer, caret_at_start);
    // The buffer's uses of its records end with it; what no run uses any more goes. Only the
    // runs the merge changed can have become redundant: a host that reads a long text in many
    // insertions must not have all of its runs walked for each.
    Dispose(rec.Get(), ref);
    PgEngineMergeRunsAround(rec.Get(), true, true, changed.begin, changed.end);
    if (draw_mode != 0)
        PgEngineUpdateDisplay(rec.Get(), nullptr, 0, -1, nullptr, nullptr,
                              draw_mode == 1 ? 5 : draw_mode, true);
}

// The text and list made here belong to the state and are given back by
// PgEngineDisposeInsertState.
void PgEngineNewInsertState(engine_globals* globals, pg_insert_state* state) {
    mem_globals* memory = globals->mem_globals;
    state->text = PgEngineAllocMemory(memory, sizeof(uint16_t), kPgInsertStateUnits, 0, true);
    state->style = globals->default_style;
    state->par = globals->default_par;
    state->font = globals->default_font;
    state->list = PgEngineAllocMemory(memory, 16, 0, 0, false);
}

void PgEngineDisposeInsertState(pg_insert_state* state) {
    PgEngineDisposeIfAny(state->text);
    PgEngineDisposeIfAny(state->list);
    // Cleared so that no reference to freed memory stays behind in the state.
    state->text = nullptr;
    state->list = nullptr;
}
