/*
 * Defines style sheets one by one on a freshly reset text, and separately walks a record's
 * paragraph runs, splitting each into paragraphs for a visitor. The walk works from copied runs
 * and formats but keeps the record locked throughout, as it still asks the engine for paragraph
 * bounds.
 */
#include "enginetext/styles/QSStyleSheetDefinitions.h"

#include "engine/hooks/PgEngineDefaultHooks.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/styles/PgEngineRunTypes.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <stdexcept>

void DefineStyleSheets(QSRozavText& text, std::vector<QSStyleSheetDefinition>& definitions) {
    text.ResetStyles(qs::textinterface::range::DOCUMENT);
    for (QSStyleSheetDefinition& definition : definitions) {
        QSParagraphSpec paragraph = definition.mParagraph;
        // The old id is cleared before the look-up, so that the definition goes in by its formats
        // and not under an id left from earlier; the spec is then stored back with what the call
        // put in it.
        paragraph.SetStyleSheetID(QSStyleSheetID());
        text.GetStyleSheetForFontSpec(definition.mFont, paragraph, true);
        definition.mParagraph = paragraph;
    }
}

void VisitParagraphFormats(QSDirection direction, const QSGenericRange<int>& range,
                           mem_reference record, const QSParagraphFormatVisitor& visitor) {
    if (direction != QSDirection::kForward)
        throw std::domain_error("Not fully Implemented");
    PgEngineRecordLock rec(record);
    const int64_t length = rec->text_size;
    // Copied out first, so that the visitor may read the record.
    struct Run {
        int64_t start;
        int64_t end;
        par_info format;
    };
    std::vector<Run> runs;
    {
        PgEngineLocked<run_record> list(rec->par_runs);
        PgEngineLocked<par_info> formats(rec->par_table);
        // The last record of the list closes it.
        for (int64_t i = 0; i + 1 < list.Count(); ++i)
            runs.push_back(
                {list[i].offset, std::min(list[i + 1].offset, length), formats[list[i].index]});
    }
    const bool caret = range.IsEmpty();
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        const bool lastRun = i + 1 == runs.size();
        // A caret on a boundary belongs to the run that starts there: with runs 0 to 10 and 10 to
        // 20, a caret at 10 is in the second. At 20 no run follows, so the last one takes it.
        const bool holdsCaret = caret && run.start <= range.start &&
                                (range.start < run.end || (lastRun && range.start == run.end));
        if (!holdsCaret && run.start >= range.end) {
            // The first run wholly after the range ends the walk.
            if (lastRun && run.start == range.end)
                visitor(QSGenericRange<int>(int(run.start), int(run.end), true), run.format, range);
            return;
        }
        if (caret ? !holdsCaret : run.end <= range.start)
            continue;
        int64_t start = 0;
        int64_t end = 0;
        PgEngineGetParagraphRange(rec.Get(), std::max<int64_t>(run.start, range.start), &start,
                                  &end);
        // A paragraph may begin before the run, so its start is clipped to the run.
        int64_t at = std::max(start, run.start);
        while (true) {
            PgEngineGetParagraphRange(rec.Get(), at, &start, &end);
            start = std::max(start, run.start);
            end = std::min(end, run.end);
            if (!caret && start >= range.end)
                return;
            const QSGenericRange<int> paragraph(int(start), int(end), lastRun && end == run.end);
            if (visitor(paragraph, run.format, range) == kVisitStop)
                return;
            // A caret gets one paragraph only. The test of end against at stops the loop should
            // the bounds fail to advance.
            if (caret || end >= run.end || end <= at)
                break;
            at = end;
        }
        if (caret)
            return;
    }
}
