/*
 * Builds scraps from ranges of a record, cuts, pastes text and extracts filtered characters. A
 * copy takes the ranges as a plain vector, inserts each one's characters at the scrap's caret,
 * lays styles, formats and links over them, and moves the caret on for the next range. Copying and
 * filtering run under a guard whose failure handler disposes what was built and answers null. A
 * cut is a copy followed by a delete, with the change count set afterwards.
 */
#include "engine/copy/PgEngineCopy.h"

#include "engine/copy/PgEngineCopyInternals.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineFailure.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleSelection.h"

#include <vector>

namespace {

// The ranges of the list, or of the selection when there is no list.
std::vector<select_pair> RangesToCopy(rozav_rec* rec, mem_reference ranges) {
    if (ranges)
        return PgEngineTakeRanges(ranges);
    // This list is made here and so is disposed here; a list handed in by the caller is not.
    mem_reference selection = PgEngineGetSelectionRanges(rec, nullptr, false, false);
    std::vector<select_pair> pairs = PgEngineTakeRanges(selection);
    PgEngineDisposeIfAny(selection);
    return pairs;
}

int64_t SelectionStart(mem_reference record) {
    int64_t first = 0;
    int64_t last = 0;
    PgEngineGetSelection(record, &first, &last, nullptr, nullptr);
    return first;
}

// Appends one range of the source to the scrap at its selection, with its formats.
void CopyOneRange(rozav_rec* source, mem_reference scrap, const select_pair& range, int64_t& done,
                  int64_t total) {
    // The insert position is read once; later pieces go in at this offset plus what has been
    // written, whatever the inserts do to the selection.
    const int64_t at = SelectionStart(scrap);
    int64_t written = 0;
    PgEngineVisitTextPieces(source, range.begin, range.end,
                            [&](const uint16_t* units, int64_t count, int64_t) {
                                // Reported before the piece is inserted, so the first report says
                                // 0; the caller sends the final one.
                                PgEngineReportCopyProgress(source, kPgCopyVerb, done, total);
                                PgEngineInsertText(scrap, units, count, at + written, kPgInsertData,
                                                   0, 0);
                                written += count;
                                done += count;
                            });
    // The characters must be in the scrap before this point, since the formats are set on the
    // offsets they occupy.
    PgEngineRecordLock target(scrap);
    const select_pair target_range{at, at + written};
    PgEngineCopyStyleRuns(source, target.Get(), kPgReasonCopy, range, target_range);
    PgEngineCopyParFormats(target.Get(), source, range, target_range, true);
    PgEngineCopyLinks(source->link_sources, target->link_sources, range, target_range);
    PgEngineCopyLinks(source->link_targets, target->link_targets, range, target_range);
    // The next range starts at the selection, so leaving the caret behind this text is what puts
    // the ranges one after another.
    PgEngineSetCaretAfterEdit(target.Get(), at + written);
}

// Hidden styling counts only while the record's attribute for hiding it is on; otherwise such text
// passes as visible.
bool IsHidden(const rozav_rec* rec, const style_info& style) {
    return (rec->attributes & kPgAttrHideHidden) && style.styles[kPgStyleHidden] != 0;
}

constexpr uint64_t kPgSpecialClass = 0x3000000;

// Judges a whole piece at once from the style at its first character, so the caller must not pass
// a piece that crosses a style run. One character of the special class rejects the entire piece,
// and an unknown filter value lets everything through.
bool PassesFilter(mem_reference record, rozav_rec* rec, int64_t filter, int64_t from,
                  int64_t count) {
    // Copied by value, because the style table is unlocked on the next line.
    const style_info style = *PgEngineStyleAt(rec, from);
    PgEngineUnlockMemory(rec->style_table);
    const bool visible = !IsHidden(rec, style);
    // Kept as a lambda so the scan over the characters runs only for filters that need it, and not
    // at all for text already found hidden.
    const auto no_special = [&] {
        for (int64_t i = 0; i < count; ++i)
            if (PgEngineCharInfoAt(record, from + i, kPgSpecialClass))
                return false;
        return true;
    };
    switch (filter) {
    case kPgFilterNoMultiByte:
        return style.char_bytes == 0;
    case kPgFilterNoSpecialClass:
        return no_special();
    case kPgFilterVisible:
        return visible;
    case kPgFilterVisibleNoMultiByte:
        return visible && style.char_bytes == 0;
    case kPgFilterVisibleNoSpecialClass:
        return visible && no_special();
    default:
        return true;
    }
}

} // namespace

mem_reference PgEngineCopyRanges(mem_reference source, mem_reference target,
                                 mem_reference ranges) {
    std::vector<select_pair> pairs;
    mem_globals* globals = nullptr;
    engine_globals* engine = nullptr;
    {
        PgEngineRecordLock rec(source);
        pairs = RangesToCopy(rec.Get(), ranges);
        globals = PgEngineGetMemoryGlobals(source);
        engine = rec->globals;
    }
    // Leaves before the guard is entered, so a target passed in is not disposed when there is
    // nothing to copy.
    if (pairs.empty())
        return nullptr;
    // Declared outside the guard so that the failure handler can reach a record created inside it.
    mem_reference scrap = target;
    return PgEngineGuard(
        globals,
        [&]() -> mem_reference {
            int64_t total = 0;
            for (const select_pair& pair : pairs)
                total += pair.end - pair.begin;
            if (!scrap) {
                scrap = PgEngineNewRecord(engine, kPgDefaultPort, nullptr, nullptr, nullptr, 0);
                if (!scrap)
                    PgEngineRaise(globals, globals->last_error, nullptr);
            }
            PgEngineRecordLock rec(source);
            uint16_t saved_insert_style = kPgNoIndex;
            {
                PgEngineRecordLock copy(scrap);
                copy->state_flags = (copy->state_flags & ~kPgStateAllParFormats) |
                                    (rec->state_flags & kPgStateAllParFormats);
                saved_insert_style = copy->insert_style;
                // The scrap has no insert style while the ranges go in; its own is restored once
                // they are all copied.
                copy->insert_style = kPgNoIndex;
            }
            int64_t done = 0;
            for (const select_pair& pair : pairs)
                CopyOneRange(rec.Get(), scrap, pair, done, total);

            // The ranges as the scrap keeps them: their gaps kept, the first at 0.
            std::vector<select_pair> shifted = pairs;
            // Ranges 10 to 15 and 30 to 34 are kept as 0 to 5 and 20 to 24, although the scrap's
            // text is only 9 characters long. They record the layout of the selection and are not
            // offsets into the scrap.
            const int64_t base = pairs.front().begin;
            for (select_pair& pair : shifted) {
                pair.begin -= base;
                pair.end -= base;
            }
            PgEngineRecordLock copy(scrap);
            copy->insert_style = saved_insert_style;
            PgEngineUpdateInsertStyle(copy.Get());
            PgEngineReportCopyProgress(rec.Get(), kPgCopyVerb, total, total);
            // A target passed in may already hold a list from an earlier copy, which the new one
            // replaces.
            PgEngineDisposeIfAny(copy->copied_ranges);
            copy->copied_ranges = PgEngineNewRangeList(globals, shifted);
            return scrap;
        },
        [&](int64_t) -> mem_reference {
            if (scrap)
                PgEngineDisposeRecord(scrap);
            return nullptr;
        });
}

mem_reference PgEngineCopySelection(mem_reference source, mem_reference ranges) {
    return PgEngineCopyRanges(source, nullptr, ranges);
}

mem_reference PgEngineCutSelection(mem_reference source, mem_reference ranges, int64_t draw_mode) {
    int64_t change_count = 0;
    {
        PgEngineRecordLock rec(source);
        // Read before the copy and the delete, so that the whole cut counts as one change: from 7
        // it ends at 8, however often the delete raises it.
        change_count = rec->change_count;
    }
    mem_reference scrap = PgEngineCopyRanges(source, nullptr, ranges);
    if (!scrap)
        PgEngineRaise(PgEngineGetMemoryGlobals(source), kPgOutOfMemory, source);
    // The same ranges are read a second time here, so the copy must leave the caller's list
    // intact.
    PgEngineDeleteSelection(source, ranges, draw_mode);
    PgEngineRecordLock rec(source);
    rec->change_count = change_count + 1;
    return scrap;
}

void PgEnginePasteText(mem_reference target, mem_reference scrap, int64_t offset, bool text_only,
                       int64_t draw_mode) {
    // Without paragraph formats, a first paragraph that the paste starts inside keeps its own
    // format.
    PgEnginePaste(target, scrap, offset, text_only, draw_mode, false);
}

// Collects the passing characters of all ranges in one vector, with nothing between the ranges,
// and appends them in a single step. When none pass, the answer is an empty reference; null is
// kept for failure.
mem_reference PgEngineCopyTextFiltered(mem_reference source, mem_reference ranges,
                                       int64_t filter) {
    mem_globals* globals = PgEngineGetMemoryGlobals(source);
    mem_reference text = nullptr;
    return PgEngineGuard(
        globals,
        [&]() -> mem_reference {
            PgEngineRecordLock rec(source);
            const std::vector<select_pair> pairs = RangesToCopy(rec.Get(), ranges);
            text = PgEngineAllocMemory(globals, sizeof(uint16_t), 0, 256, false);
            std::vector<uint16_t> kept;
            for (const select_pair& pair : pairs) {
                PgEngineVisitTextPieces(
                    rec.Get(), pair.begin, pair.end,
                    [&](const uint16_t* units, int64_t count, int64_t offset) {
                        // A piece is as long as the style run it starts in, within the block.
                        for (int64_t done = 0; done < count;) {
                            // Cuts the piece where the style run changes. For a piece from 10 to
                            // 50 with style runs at 0, 20 and 60, the filter sees 10 to 20 and
                            // then 20 to 50.
                            int64_t run = 0;
                            PgEngineStyleRunAt(rec.Get(), offset + done, &run);
                            int64_t run_end = 0;
                            {
                                PgEngineLocked<run_record> runs(rec->style_runs);
                                run_end = run + 1 < runs.Count() ? runs[run + 1].offset
                                                                 : offset + count;
                            }
                            PgEngineUnlockMemory(rec->style_runs);
                            // At least one character is taken, so an empty run cannot stall the
                            // loop.
                            const int64_t length =
                                std::max<int64_t>(1, std::min(run_end, offset + count) -
                                                         (offset + done));
                            if (PassesFilter(source, rec.Get(), filter, offset + done, length))
                                kept.insert(kept.end(), units + done, units + done + length);
                            // Rejected characters are stepped over as well.
                            done += length;
                        }
                    });
            }
            if (!kept.empty()) {
                auto* at = static_cast<uint16_t*>(
                    PgEngineAppendMemory(text, int64_t(kept.size()), false));
                std::copy(kept.begin(), kept.end(), at);
                PgEngineUnlockMemory(text);
            }
            return text;
        },
        [&](int64_t) -> mem_reference {
            PgEngineDisposeIfAny(text);
            return nullptr;
        });
}

// Without update the height comes from the extent stored in the record, which may be older than
// the latest edits. An extent from 10 to 210 gives 200.
int64_t PgEngineGetDocHeight(mem_reference record, bool update) {
    rectangle extent{};
    if (update) {
        PgEngineDocumentBounds(record, &extent, true);
    } else {
        PgEngineRecordLock rec(record);
        extent = rec->document_extent;
    }
    return extent.bottom - extent.top;
}
