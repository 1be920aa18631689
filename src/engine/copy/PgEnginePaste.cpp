/*
 * Replaces the target's selection with a scrap's text, as one guarded operation. The selected text
 * is deleted first and the paste offset settled against what is left; then the scrap's ranges go
 * in one by one. Each range is inserted as raw units and afterwards either put wholly in the style
 * found at the paste place or given the scrap's style runs, paragraph formats and links. The
 * display is updated once, at the end.
 */
#include "engine/copy/PgEngineCopy.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/copy/PgEngineCopyInternals.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/memory/PgEngineFailure.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <algorithm>
#include <vector>

namespace {

// The scrap's ranges, the first clamped to its text; one range over the whole text when it
// keeps none.
std::vector<select_pair> ScrapRanges(rozav_rec* scrap) {
    std::vector<select_pair> ranges;
    if (scrap->copied_ranges) {
        PgEngineLocked<select_pair> list(scrap->copied_ranges);
        for (int64_t i = 0; i < list.Count(); ++i)
            ranges.push_back(list[i]);
    }
    // A list that is there but holds nothing counts as no list.
    if (ranges.empty())
        return {{0, scrap->text_size}};
    ranges.front().end = std::min(ranges.front().end, scrap->text_size);
    return ranges;
}

// With only a caret there is nothing to delete, and the deletion is not called.
void DeleteSelectedRange(mem_reference target) {
    int64_t first = 0;
    int64_t last = 0;
    PgEngineGetSelection(target, &first, &last, nullptr, nullptr);
    if (first == last)
        return;
    PgEngineDeleteSelection(target, nullptr, 0);
}

} // namespace

void PgEnginePaste(mem_reference target, mem_reference scrap, int64_t offset, bool text_only,
                   int64_t draw_mode, bool paragraph_formats) {
    mem_globals* globals = PgEngineGetMemoryGlobals(target);
    PgEngineGuardRaise(
        globals,
        [&] {
            // Kept so that the deletion and all the insertions together count as one change:
            // whatever they add to the count, it ends at this value plus one.
            int64_t change_count = 0;
            {
                PgEngineRecordLock rec(target);
                change_count = rec->change_count;
                if (draw_mode != 0)
                    PgEngineHideSelection(rec.Get(), true);
            }
            DeleteSelectedRange(target);
            PgEngineRecordLock rec(target);
            PgEngineRecordLock source(scrap);
            // A negative offset stands for the start of the selection, read here because the
            // deletion has just changed it. The clamp also uses the shortened text's size.
            if (offset < 0)
                offset = PgEngineSelectionStart(rec.Get());
            offset = std::clamp<int64_t>(offset, 0, rec->text_size);
            PgEngineUpdateInsertStyle(rec.Get());

            const std::vector<select_pair> ranges = ScrapRanges(source.Get());
            const int64_t total = source->text_size;
            int64_t done = 0;
            int64_t scrap_at = 0;
            // The scrap's text is packed, while its ranges keep the gaps they had. With offset 10
            // and ranges 0 to 4 and 20 to 23, scrap units 0 to 4 go in at 10 and units 4 to 7 at
            // 30, or at the end of the text if that comes first.
            for (const select_pair& range : ranges) {
                const int64_t length = std::max<int64_t>(0, range.end - range.begin);
                const int64_t at = std::min(offset + range.begin, rec->text_size);
                const select_pair from{scrap_at, std::min(scrap_at + length, total)};
                scrap_at = from.end;
                // A range with no length, or one lying past the end of the scrap's text, adds
                // nothing.
                if (from.end <= from.begin)
                    continue;
                // The style the text had at the paste offset stays alive through the insertion:
                // text-only text takes it, and the text after the paste goes on in it.
                uint16_t held = 0;
                PgEngineGetRunIndexes(rec.Get(), at, &held, nullptr, false);
                PgEngineRetainStyle(rec.Get(), held);
                // The pending insert style is set aside while the pieces go in and put back once
                // they are in.
                const uint16_t saved_insert_style = rec->insert_style;
                rec->insert_style = kPgNoIndex;
                // This counts the units of the current range and places the next piece; done runs
                // on over all ranges and serves the progress report.
                int64_t written = 0;
                PgEngineVisitTextPieces(source.Get(), from.begin, from.end,
                                        [&](const uint16_t* units, int64_t count, int64_t) {
                                            PgEngineReportCopyProgress(rec.Get(), kPgPasteVerb,
                                                                       done, total);
                                            PgEngineInsertText(target, units, count, at + written,
                                                               kPgInsertData, 0, 0);
                                            written += count;
                                            done += count;
                                        });
                rec->insert_style = saved_insert_style;
                const select_pair to{at, at + written};
                if (text_only) {
                    // The new text takes the held style before the hold on it is released, so the
                    // style is in use again by then.
                    PgEngineSetRunIndex(rec.Get(), false, held, to.begin, to.end);
                    PgEngineReleaseStyle(rec.Get(), held);
                    PgEngineMergeRunsAround(rec.Get(), true, false, to.begin, to.end);
                } else {
                    PgEngineReleaseStyle(rec.Get(), held);
                    PgEngineCopyStyleRuns(source.Get(), rec.Get(), kPgReasonPaste, from, to);
                    PgEngineCopyParFormats(rec.Get(), source.Get(), from, to, paragraph_formats);
                    PgEngineCopyLinks(source->link_sources, rec->link_sources, from, to);
                    PgEngineCopyLinks(source->link_targets, rec->link_targets, from, to);
                }
                PgEngineInvalidateRange(rec.Get(), to.begin, to.end);
            }
            PgEngineReportCopyProgress(rec.Get(), kPgPasteVerb, total, total);
            rec->change_count = change_count + 1;
            // Mode 0 skips both the hiding of the selection and this update; mode 1 is passed on
            // as 5 and other modes unchanged.
            if (draw_mode != 0)
                PgEngineUpdateDisplay(rec.Get(), nullptr, 0, rec->text_size, nullptr, nullptr,
                                      draw_mode == 1 ? 5 : draw_mode, true);
        },
        [](int64_t) {});
}
