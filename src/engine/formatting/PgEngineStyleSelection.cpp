// Styles and paragraph formats got and set over the selection, declared with the styles.
#include "engine/styles/PgEngineStyleSelection.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineChangeNote.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleMasks.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// Gets and sets formats run by run over the ranges of the selection. A setter packs its change
// into a pg_change_state, and ApplyOverSelection passes a callback over the runs; the callback
// edits a copy of the run's record and answers the index of an equal or new table entry, so other
// text sharing the old entry is unaffected. PgEngineFinishFormatChange then merges runs,
// invalidates and draws. With a bare caret, style setters change the insertion style instead,
// while paragraph setters have no such fallback. The getters fold the runs into one record and a
// mask.
struct StyleChange {
    const style_info* style;
    style_info mask;
};

// The format is borrowed from the caller and has to last as long as the pass over the runs; the
// mask is a copy. StyleChange is built the same way.
struct ParChange {
    const par_info* format;
    par_info mask;
};

// New bits are the old ones kept by and_mask, then joined with or_mask: bits 6 with an and_mask of
// ~2 and an or_mask of 8 give 4, then 12.
struct ClassChange {
    uint64_t and_mask;
    uint64_t or_mask;
};

// The run records of [start, end): the run at start and every run that starts before end.
std::vector<uint16_t> IndexesIn(mem_reference list, int64_t start, int64_t end) {
    int64_t at = 0;
    PgEngineFindRun(list, start, &at);
    // The search leaves the list locked for the pointer it answers. Only the index is wanted here,
    // so that lock is given back before the list is locked for the loop.
    PgEngineUnlockMemory(list);
    PgEngineLocked<run_record> runs(list);
    std::vector<uint16_t> indexes;
    for (; at < runs.Count() - 1; ++at) {
        // The test for an empty vector lets the first run in even when start equals end. With runs
        // at 0, 10 and 20, the range 10 to 10 gives the run at 10, and 5 to 20 gives those at 0
        // and 10, as the run at 20 begins where the range ends.
        if (!indexes.empty() && runs[at].offset >= end)
            break;
        indexes.push_back(runs[at].index);
    }
    return indexes;
}

// The format of every run of the ranges: without compare, the first range's first record with
// the mask cleared where any later run, of any range, differs; with compare, the mask set where
// some run equals the given record.
template <typename Record>
void Gather(std::span<const select_pair> ranges, mem_reference runs, mem_reference table,
            bool compare, Record* record, Record* mask, int64_t kind) {
    // The flag lies outside the loop over the ranges, so later ranges are measured against the
    // first run of the first one and not against a start of their own.
    bool first = true;
    for (const select_pair& r : ranges) {
        for (const uint16_t index : IndexesIn(runs, r.begin, r.end)) {
            Record run_record;
            PgEngineGetRecord(table, index, &run_record);
            // With compare the given record is only read, and the mask gathers ones. Otherwise the
            // first run's record is the answer and later runs only take ones out of the mask, so
            // runs A, B, A still end with the differing words cleared.
            if (compare)
                PgEngineCompareUnderMask(record, &run_record, mask, kind, true);
            else if (first)
                *record = run_record;
            else
                PgEngineCompareUnderMask(record, &run_record, mask, kind, false);
            first = false;
        }
    }
}

// The words of a record in which a derived record still equals its named definition.
template <typename Record>
void NarrowToDefinition(const Record& record, const Record* definition, Record* mask,
                        int64_t kind) {
    Record same;
    // Zero is the starting point so that a missing definition leaves nothing of the mask but the
    // id set at the end.
    std::memset(static_cast<void*>(&same), 0, sizeof same);
    if (definition)
        PgEngineCompareUnderMask(&record, definition, &same, kind, true);
    auto* bytes = reinterpret_cast<uint8_t*>(mask);
    const auto* keep = reinterpret_cast<const uint8_t*>(&same);
    // Both masks work bit by bit, so joining them a byte at a time gives the same result as
    // joining them by field.
    for (size_t i = 0; i < sizeof(Record); ++i)
        bytes[i] &= keep[i];
    // The derived record holds the negated id and the definition the positive one, so the
    // comparison drops this word. It is set again because the id of the newly applied style must
    // be copied in every case.
    mask->style_sheet_id = -1;
}

// While a named style is applied, an object's style takes only what an object may wear.
style_info ObjectMask() {
    style_info mask;
    std::memset(static_cast<void*>(&mask), 0, sizeof mask);
    // In the integer fields -1 has all bits set, which selects the whole field. Fields not named
    // here stay at zero, so the object reference and the hooks of the run's style are kept.
    mask.font_index = -1;
    std::memset(mask.styles, 0xFF, sizeof mask.styles);
    std::memset(&mask.fg_color, 0xFF, sizeof mask.fg_color);
    std::memset(&mask.bk_color, 0xFF, sizeof mask.bk_color);
    mask.style_sheet_id = -1;
    mask.small_caps_index = -1;
    mask.top_extra = mask.bot_extra = mask.space_extra = mask.char_extra = -1;
    return mask;
}

// The words of the change under the mask copied into a run's style, which may adjust them;
// false when they change nothing.
bool RestyleRecord(rozav_rec* rec, style_info* old, style_info* updated, const style_info* style,
                   style_info* mask) {
    // The hook is not called when the copy changed nothing. When it is, it belongs to the old
    // style and runs after the copy, so it sees the new values and can still adjust them.
    if (!PgEngineCopyUnderMask(updated, style, mask, kPgStyleCompareBytes))
        return false;
    if (old->procs.alter_style)
        old->procs.alter_style(rec, old, updated, mask);
    return true;
}

// Answering the run's own index means that the run stays as it is. The change is worked out on a
// copy, and the table entry itself is not written, because other runs may share it.
uint16_t ChangeStyle(pg_change_state* state, const run_record* run) {
    const auto* change = static_cast<const StyleChange*>(state->context);
    rozav_rec* rec = state->rec;
    style_info old;
    PgEngineGetRecord(rec->style_table, run->index, &old);
    style_info mask = change->mask;
    if (rec->state_flags & kPgStateApplyingNamedStyle) {
        if (old.embed_object) {
            // The object mask replaces the caller's mask as a whole; it is not combined with it.
            mask = ObjectMask();
        } else if (old.style_sheet_id < 0) {
            // Local formatting of a derived style is kept by narrowing the mask to what still
            // equals its present definition. A style with an id of 0 or more has no such link and
            // takes the change under the full mask.
            const style_info* found = PgEngineFindStyleById(rec, -old.style_sheet_id);
            const style_info definition = found ? *found : style_info{};
            // A found definition comes with the style table locked, so it is copied and the lock
            // given back before a new entry may be added below. When nothing is found there is no
            // lock to return.
            if (found)
                PgEngineUnlockMemory(rec->style_table);
            NarrowToDefinition(old, found ? &definition : nullptr, &mask, kPgMaskStyle);
        }
    }
    style_info updated = old;
    if (!RestyleRecord(rec, &old, &updated, change->style, &mask))
        return run->index;
    return uint16_t(PgEngineFindOrAddStyle(rec, nullptr, kPgReasonFormatChange, &updated));
}

// Copies the words of the change under its mask that the old format still shares with its
// definition (none without one), and the id whatever the mask: the narrowed mask of a
// format derived from a named one, applied in the same pass. Words are compared as the
// paragraph mask compares them: two bytes wide before the tab stops, eight from there on.
template <typename Word>
uint64_t MergeWhereDefined(uint8_t* to, const uint8_t* from, const uint8_t* mask,
                           const uint8_t* definition, size_t begin, size_t end) {
    // The result gathers the exclusive or of old and new words, so it is zero only when no word
    // changed.
    uint64_t changed = 0;
    for (size_t at = begin; at + sizeof(Word) <= end; at += sizeof(Word)) {
        Word word, value, bits, defined;
        // The words are moved with memcpy because the byte pointers carry no promise of alignment
        // for Word.
        std::memcpy(&word, to + at, sizeof word);
        std::memcpy(&value, from + at, sizeof value);
        std::memcpy(&bits, mask + at, sizeof bits);
        std::memcpy(&defined, definition + at, sizeof defined);
        // A word that differs from the definition is a local override and keeps its value. With
        // the mask fully set, an old word 5 and a new value 9, a definition of 5 gives 9, while a
        // definition of 7 leaves 5.
        if (word != defined)
            bits = 0;
        const auto merged = Word((word & ~bits) | (value & bits));
        std::memcpy(to + at, &merged, sizeof merged);
        changed |= uint64_t(merged ^ word);
    }
    return changed;
}

// The same a group of words at a time: a word whose new value is its old one stays as it is
// whatever the mask and the definition, and a sheet's format mostly repeats the one it replaces
// (its unused tab stops, most of its fields), so such a group is passed with one comparison.
template <typename Word>
uint64_t CopyWhereDefined(uint8_t* to, const uint8_t* from, const uint8_t* mask,
                          const uint8_t* definition, size_t begin, size_t end) {
    // A group is 16 bytes for two-byte words and 64 for eight-byte ones.
    constexpr size_t kGroup = 8 * sizeof(Word);
    uint64_t changed = 0;
    size_t at = begin;
    for (; at + kGroup <= end; at += kGroup)
        if (std::memcmp(to + at, from + at, kGroup) != 0)
            changed |= MergeWhereDefined<Word>(to, from, mask, definition, at, at + kGroup);
    // The words left after the last full group go through the plain merge. Two-byte words from 0
    // to 70 make four groups up to 64, then three single words.
    return changed | MergeWhereDefined<Word>(to, from, mask, definition, at, end);
}

bool CopyFormatWhereDefined(par_info* updated, const par_info& format, const par_info& mask,
                            const par_info* definition) {
    bool changed = false;
    // Without a definition no word can be shown to follow one, so only the id below is taken over.
    if (definition) {
        auto* to = reinterpret_cast<uint8_t*>(updated);
        const auto* from = reinterpret_cast<const uint8_t*>(&format);
        const auto* bits = reinterpret_cast<const uint8_t*>(&mask);
        const auto* defined = reinterpret_cast<const uint8_t*>(definition);
        constexpr size_t kTabs = offsetof(par_info, tabs);
        // The single bar is needed: both copies must run, and a logical or would skip the tab
        // stops as soon as an earlier word had changed.
        changed = (CopyWhereDefined<uint16_t>(to, from, bits, defined, 0, kTabs) |
                   CopyWhereDefined<uint64_t>(to, from, bits, defined, kTabs,
                                              size_t(kPgParCompareBytes))) != 0;
    }
    // The merge passes over the id, because a derived format's negated id never equals the
    // positive one in its definition. It is therefore set here, and a new id alone counts as a
    // change.
    if (updated->style_sheet_id != format.style_sheet_id) {
        updated->style_sheet_id = format.style_sheet_id;
        changed = true;
    }
    return changed;
}

// The paragraph counterpart of ChangeStyle. For a format derived from a named one it merges and
// compares in a single pass instead of building a narrowed mask first.
uint16_t ChangeFormat(pg_change_state* state, const run_record* run) {
    const auto* change = static_cast<const ParChange*>(state->context);
    rozav_rec* rec = state->rec;
    par_info old;
    PgEngineGetRecord(rec->par_table, run->index, &old);
    par_info updated = old;
    bool changed;
    if ((rec->state_flags & kPgStateApplyingNamedStyle) && old.style_sheet_id < 0) {
        const par_info* found = PgEngineFindParById(rec, -old.style_sheet_id);
        // The copy is made while the table is still locked by the search, and outlives the unlock
        // that follows.
        const par_info definition = found ? *found : par_info{};
        if (found)
            PgEngineUnlockMemory(rec->par_table);
        changed = CopyFormatWhereDefined(&updated, *change->format, change->mask,
                                         found ? &definition : nullptr);
    } else {
        changed =
            PgEngineCopyUnderMask(&updated, change->format, &change->mask, kPgParCompareBytes);
    }
    // The hook is called even when nothing changed and is told so through its last argument. What
    // it writes into updated counts only when changed is true, as the run otherwise keeps its
    // index.
    if (old.procs.format_set)
        old.procs.format_set(rec, &old, &updated, 1, changed);
    if (!changed)
        return run->index;
    return uint16_t(PgEngineFindOrAddParInfo(rec, nullptr, kPgReasonFormatChange, &updated));
}

uint16_t ChangeClassBits(pg_change_state* state, const run_record* run) {
    const auto* change = static_cast<const ClassChange*>(state->context);
    style_info style;
    PgEngineGetRecord(state->rec->style_table, run->index, &style);
    const uint64_t bits = (style.class_bits & change->and_mask) | change->or_mask;
    // Equal bits answer the old index at once, which spares a search of the style table.
    if (bits == style.class_bits)
        return run->index;
    style.class_bits = bits;
    return uint16_t(PgEngineFindOrAddStyle(state->rec, nullptr, kPgReasonFormatChange, &style));
}

int64_t CaretOffset(rozav_rec* rec) {
    t_select caret{};
    PgEngineGetRecord(rec->select_list, 0, &caret);
    return caret.offset;
}

// An empty text takes a new insertion style as its one run, so that its empty line is
// laid out in it.
void RestyleEmptyText(rozav_rec* rec, int64_t draw_mode) {
    style_info style;
    PgEngineGetRecord(rec->style_table, rec->insert_style, &style);
    // Only a truly empty text qualifies, and an insertion style that stands for an object or has a
    // nonzero char_bytes is not put on its run.
    if (rec->text_size != 0 || style.embed_object || style.char_bytes != 0)
        return;
    // The run is changed and merged before the layout, since the block is laid out from the runs
    // as they stand.
    PgEngineSetRunIndex(rec, false, rec->insert_style, 0, 0);
    PgEngineMergeRuns(rec, true, false);
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        blocks[0].flags |= kPgBlockNeedsLayout;
        PgEngineNoteChangeFrom(rec, 0);
        // The block is laid out at once, under the same lock that flagged it, so that the cursor
        // hook below meets the line in its new style.
        PgEngineLayOutBlock(rec, &blocks[0], nullptr, 0);
    }
    if (draw_mode != 0 && rec->select_count == 0 && rec->hooks.cursor_hook) {
        PgEngineLocked<t_select> caret(rec->select_list);
        rec->hooks.cursor_hook(rec, caret.Get(), 4);
        rec->hooks.cursor_hook(rec, caret.Get(), 3);
        if (rec->hooks.port_hook)
            rec->hooks.port_hook(rec, 1, &rec->port, 0);
    }
}

// Applies a change to every range of the selection, or to the insertion style at a
// caret (when a range is given, only if the caret stands at its start).
template <typename CaretChange>
void ApplyOverSelection(rozav_rec* rec, const select_pair* range, pg_change_state* state,
                        pg_change_run_proc proc, int64_t draw_mode, CaretChange&& caret_change) {
    const PgEngineRangePairs ranges =
        PgEngineSelectionRangePairs(rec, range, state->paragraphs, true);
    // No ranges means there is no text to change. A caller's empty range at offset 7 changes the
    // insertion style only when the caret stands at 7 with nothing selected; elsewhere it is
    // dropped. The return also skips the merging, change count and drawing for text.
    if (ranges.empty()) {
        if (rec->select_count == 0 && (!range || range->begin == CaretOffset(rec)))
            caret_change();
        return;
    }
    // The runs of all the ranges are changed before the finishing step, so merging and drawing
    // happen once for the whole selection.
    for (const select_pair& r : ranges)
        PgEngineChangeRuns(state->paragraphs ? rec->par_runs : rec->style_runs, state, proc,
                           r.begin, r.end);
    // A format given to text through its end reaches the empty paragraph after a final return
    // too, as it did before that paragraph had a format of its own; a caret in that paragraph
    // formats it alone.
    if (state->paragraphs && range && range->begin < range->end && range->end >= rec->text_size)
        PgEngineDropTrailingParRun(rec);
    PgEngineFinishFormatChange(rec, state, ranges, true, draw_mode);
}

} // namespace

// Copies the pairs out and leaves the list to its owner, despite the name; a null list gives no
// ranges.
std::vector<select_pair> PgEngineTakeRanges(mem_reference list) {
    std::vector<select_pair> ranges;
    if (!list)
        return ranges;
    PgEngineLocked<select_pair> pairs(list);
    ranges.assign(pairs.Get(), pairs.Get() + pairs.Count());
    return ranges;
}

// The list is allocated at its full size from the start, and whoever receives it has to dispose of
// it.
mem_reference PgEngineNewRangeList(mem_globals* globals, const std::vector<select_pair>& ranges) {
    mem_reference list =
        PgEngineAllocMemory(globals, sizeof(select_pair), int64_t(ranges.size()), 0, false);
    PgEngineLocked<select_pair> pairs(list);
    for (size_t i = 0; i < ranges.size(); ++i)
        pairs[int64_t(i)] = ranges[i];
    return list;
}

// Takes over the range list: it is disposed of as soon as its pairs are copied, so the caller must
// not use it afterwards.
int64_t PgEngineFinishFormatChange(rozav_rec* rec, const pg_change_state* state,
                                   mem_reference ranges, bool recompute, int64_t draw_mode) {
    const std::vector<select_pair> pairs = PgEngineTakeRanges(ranges);
    PgEngineDisposeIfAny(ranges);
    return PgEngineFinishFormatChange(rec, state, pairs, recompute, draw_mode);
}

int64_t PgEngineFinishFormatChange(rozav_rec* rec, const pg_change_state* state,
                                   std::span<const select_pair> ranges, bool recompute,
                                   int64_t draw_mode) {
    // The span starts inverted so that the first range sets both ends. Ranges 5 to 8 and 20 to 24
    // give 5 to 24, with the text between them included; with no ranges the inverted span becomes
    // 0 to 0.
    select_pair changed{rec->text_size, 0};
    for (const select_pair& r : ranges) {
        changed.begin = std::min(changed.begin, r.begin);
        changed.end = std::max(changed.end, r.end);
    }
    if (changed.end < changed.begin)
        changed = {0, 0};
    // Merging comes before the early return, so the runs are tidied even when no format changed.
    PgEngineMergeRunsAround(rec, !state->paragraphs, state->paragraphs, changed.begin, changed.end);
    // A redraw still pending from earlier keeps the work going even though this pass changed
    // nothing; the answer is then still 0.
    if (state->changed == 0 && !(rec->attributes & kPgAttrNeedsRedraw))
        return 0;
    if (recompute)
        PgEngineInvalidateRange(rec, changed.begin, changed.end);
    if (state->changed != 0) {
        rec->attributes |= kPgAttrNeedsRedraw;
        ++rec->change_count;
    }
    if (draw_mode != 0) {
        // Drawing starts at the beginning of the line that holds the first change, because the
        // text before it on that line shares its layout.
        int64_t line_start = changed.begin;
        int64_t line_end = changed.begin;
        PgEngineGetLineBounds(rec, changed.begin, &line_start, &line_end);
        PgEngineDisplayRange(rec->self, line_start, changed.end, nullptr, nullptr, nullptr, nullptr,
                             draw_mode == 1 ? 5 : draw_mode);
    }
    return state->changed;
}

// Answers an offset besides the style: the start of the first range or, without ranges, the place
// whose style was read.
int64_t PgEngineGetSelectionStyle(mem_reference record, const select_pair* range, bool compare,
                                  style_info* style, style_info* mask) {
    PgEngineRecordLock rec(record);
    const PgEngineRangePairs ranges = PgEngineSelectionRangePairs(rec.Get(), range, false, true);
    // The two uses need opposite starts: comparing adds ones where a run agrees, gathering takes
    // them away where runs differ.
    PgEngineFillStyle(mask, compare ? 0 : 0xFF);
    if (ranges.empty()) {
        style_info source;
        // A range given without any text in it is read at its start, held within the text: 50 in a
        // text of 40 becomes 40.
        const int64_t at =
            range ? std::clamp<int64_t>(range->begin, 0, rec->text_size) : CaretOffset(rec.Get());
        if (range) {
            const style_info* found = PgEngineStyleAt(rec.Get(), at);
            // The pointer leads into the locked style table, so the style is copied before the
            // lock is given back.
            source = *found;
            PgEngineUnlockMemory(rec->style_table);
        } else {
            // With no range given, the caret answers with the insertion style, which may differ
            // from the text around it when a style has been set but nothing typed yet.
            PgEngineGetRecord(rec->style_table, rec->insert_style, &source);
        }
        if (compare)
            PgEngineCompareUnderMask(style, &source, mask, kPgMaskStyle, true);
        else
            *style = source;
        // Without compare the mask keeps all its ones here, as a single style is the same
        // throughout.
        return at;
    }
    Gather(ranges, rec->style_runs, rec->style_table, compare, style, mask, kPgMaskStyle);
    return ranges.front().begin;
}

namespace {

void SetStyleUnderMask(mem_reference record, const select_pair* range, const style_info* style,
                       const style_info* mask, int64_t draw_mode, bool with_font) {
    PgEngineRecordLock rec(record);
    StyleChange change{style, *mask};
    // Clearing the mask word makes the runs keep their own font, whatever the caller's mask says.
    // This is the one difference between the two public setters.
    if (!with_font)
        change.mask.font_index = 0;
    pg_change_state state{rec.Get(), false, 0, &change};
    // The change and the state are locals used through pointers and references, which is sound
    // because the whole pass ends before this function returns.
    ApplyOverSelection(rec.Get(), range, &state, ChangeStyle, draw_mode, [&] {
        style_info insert;
        PgEngineGetRecord(rec->style_table, rec->insert_style, &insert);
        PgEngineCopyUnderMask(&insert, style, &change.mask, kPgStyleCompareBytes);
        // The hook sees the insertion style after the copy and before the table search, so its
        // adjustments become part of the stored entry.
        if (insert.procs.insert_proc)
            insert.procs.insert_proc(rec.Get(), &insert, CaretOffset(rec.Get()));
        rec->insert_style =
            uint16_t(PgEngineFindOrAddStyle(rec.Get(), nullptr, kPgReasonFormatChange, &insert));
        RestyleEmptyText(rec.Get(), draw_mode);
    });
}

} // namespace

void PgEngineSetStyleInfo(mem_reference record, const select_pair* range, const style_info* style,
                          const style_info* mask, int64_t draw_mode) {
    SetStyleUnderMask(record, range, style, mask, draw_mode, false);
}

void PgEngineSetStyleInfoWithFont(mem_reference record, const select_pair* range,
                                  const style_info* style, const style_info* mask,
                                  int64_t draw_mode) {
    SetStyleUnderMask(record, range, style, mask, draw_mode, true);
}

// Gives a style held outside the runs the same merge and alter_style hook as ChangeStyle, but
// works in place on target, adds nothing to the table and does not look at the named style flag.
void PgEngineRestyle(mem_reference record, style_info* target, const style_info* style,
                     const style_info* mask, bool with_font) {
    PgEngineRecordLock rec(record);
    style_info narrowed = *mask;
    if (!with_font)
        narrowed.font_index = 0;
    // The hook needs the style from before the merge, and target is overwritten by it.
    style_info old = *target;
    RestyleRecord(rec.Get(), &old, target, style, &narrowed);
}

void PgEngineSetStyleClassBits(mem_reference record, const select_pair* range, uint64_t and_mask,
                               uint64_t or_mask, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    ClassChange change{and_mask, or_mask};
    pg_change_state state{rec.Get(), false, 0, &change};
    // At a caret only the index of the insertion style changes; unlike the style setters, this
    // does not put it on the run of an empty text.
    ApplyOverSelection(rec.Get(), range, &state, ChangeClassBits, draw_mode, [&] {
        style_info insert;
        PgEngineGetRecord(rec->style_table, rec->insert_style, &insert);
        insert.class_bits = (insert.class_bits & and_mask) | or_mask;
        rec->insert_style =
            uint16_t(PgEngineFindOrAddStyle(rec.Get(), nullptr, kPgReasonFormatChange, &insert));
    });
}

// Takes the place to start in offset and answers the stretch found in offset and end; both are
// left alone when the answer is false. With runs at 0, 10, 20 and 30 and a start of 12, matches at
// 10 and 20 but not at 30 answer 12 to 30.
bool PgEngineFindStyleRun(mem_reference record, int64_t* offset, int64_t* end,
                          const style_info* pattern, const style_info* mask,
                          const style_info* and_mask) {
    PgEngineRecordLock rec(record);
    int64_t at = 0;
    PgEngineStyleRunAt(rec.Get(), std::max<int64_t>(*offset, 0), &at);
    // As in IndexesIn, the lookup leaves the run list locked, and that lock is returned before the
    // list is locked again.
    PgEngineUnlockMemory(rec->style_runs);
    PgEngineLocked<run_record> runs(rec->style_runs);
    const auto matches = [&](int64_t i) {
        style_info style;
        PgEngineGetRecord(rec->style_table, runs[i].index, &style);
        return PgEngineMatchUnderMask(&style, pattern, mask, and_mask, kPgStyleCompareBytes);
    };
    // Runs that begin at or after the end of the text are passed over, so an empty text never
    // matches.
    for (; at < runs.Count() - 1 && runs[at].offset < rec->text_size; ++at) {
        if (!matches(at))
            continue;
        *offset = std::max(*offset, runs[at].offset);
        // Neighbouring runs that match are joined into one stretch, even though their styles may
        // differ outside the mask.
        int64_t last = at + 1;
        while (last < runs.Count() - 1 && runs[last].offset < rec->text_size && matches(last))
            ++last;
        *end = std::min(runs[last].offset, rec->text_size);
        return true;
    }
    return false;
}

// Writes the hooks straight into the matching table entries, so the run indexes stay the same and
// text anywhere that uses such an entry is affected, whatever is selected.
void PgEngineSetMatchingHooks(mem_reference record, const pg_style_hooks* hooks,
                              const style_info* pattern, const style_info* mask,
                              const style_info* and_mask, int64_t user_id, uint64_t user_data,
                              bool recompute, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    bool matched = false;
    {
        // The table is unlocked at the end of this block, before the invalidation and drawing that
        // follow.
        PgEngineLocked<style_info> styles(rec->style_table);
        for (int64_t i = 0; i < styles.Count(); ++i) {
            if (!PgEngineMatchUnderMask(&styles[i], pattern, mask, and_mask, kPgStyleCompareBytes))
                continue;
            styles[i].procs = *hooks;
            styles[i].user_id = user_id;
            styles[i].user_data = user_data;
            matched = true;
        }
    }
    if (!matched)
        return;
    // Which runs use the changed entries is not worked out, so the whole text is invalidated.
    if (recompute)
        PgEngineInvalidateRange(rec.Get(), 0, rec->text_size);
    if (draw_mode != 0)
        PgEngineDisplayAll(record, nullptr, nullptr, nullptr, nullptr,
                           draw_mode == 1 ? 5 : draw_mode);
}

int64_t PgEngineGetParInfo(mem_reference record, const select_pair* range, bool compare,
                           par_info* format, par_info* mask) {
    PgEngineRecordLock rec(record);
    const PgEngineRangePairs ranges = PgEngineSelectionRangePairs(rec.Get(), range, true, false);
    PgEngineFillParInfo(mask, compare ? 0 : 0xFF);
    // With no ranges this reads nothing: there is no insertion format to fall back on, the mask
    // keeps its starting fill, and the caret's offset is the answer.
    Gather(ranges, rec->par_runs, rec->par_table, compare, format, mask, kPgMaskParagraph);
    return ranges.empty() ? CaretOffset(rec.Get()) : ranges.front().begin;
}

void PgEngineSetParInfo(mem_reference record, const select_pair* range, const par_info* format,
                        const par_info* mask, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    // The caret is handled before the formats change, while the lines it was placed by are still
    // the old ones.
    if (draw_mode != 0)
        PgEngineDrawCaret(record, 4);
    ParChange change{format, *mask};
    pg_change_state state{rec.Get(), true, 0, &change};
    // The empty function means that a paragraph change with no ranges ends without effect.
    ApplyOverSelection(rec.Get(), range, &state, ChangeFormat, draw_mode, [] {});
}
