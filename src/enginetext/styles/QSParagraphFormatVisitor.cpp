#include "enginetext/styles/QSParagraphFormatVisitor.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"
#include "engine/styles/PgEngineParagraphBounds.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

void VisitParagraphFormats(QSDirection direction, const QSGenericRange<int>& range,
                           mem_reference record, const QSParagraphFormatVisitor& visitor) {
    if (direction != QSDirection::kForward)
        throw std::domain_error("Not fully Implemented");
    PgEngineRecordLock rec(record);
    const int64_t length = rec->text_size;
    // Copied out first, so that the visitor may read and change the record: the runs, and the
    // formats once each (a long text has thousands of runs and a few dozen formats).
    struct Run {
        int64_t start;
        int64_t end;
        uint16_t format;
    };
    std::vector<par_info> formatsCopied;
    // Only the runs from the last one that ends before the range up to the first one that
    // starts after it can be visited: a walk of a few paragraphs copies a few formats, not the
    // whole list.
    std::vector<Run> runs;
    int64_t lastIndex = -1;
    int64_t firstIndex = 0;
    {
        PgEngineLocked<run_record> list(rec->par_runs);
        PgEngineLocked<par_info> formats(rec->par_table);
        // The last record of the list closes it.
        const int64_t count = list.Count() - 1;
        lastIndex = count - 1;
        const auto endOf = [&](int64_t i) { return std::min(list[i + 1].offset, length); };
        // Run ends rise along the list: the first run that does not end before the range (before
        // its lower end, should the range be reversed).
        const int64_t from = std::min(range.start, range.end);
        int64_t low = 0;
        int64_t high = std::max<int64_t>(count, 0);
        while (low < high) {
            const int64_t middle = low + (high - low) / 2;
            if (endOf(middle) < from)
                low = middle + 1;
            else
                high = middle;
        }
        firstIndex = low;
        for (int64_t i = firstIndex; i < count; ++i) {
            runs.push_back({list[i].offset, endOf(i), list[i].index});
            if (list[i].offset > range.end)
                break;
        }
        formatsCopied.assign(formats.Get(), formats.Get() + formats.Count());
    }
    const bool caret = range.IsEmpty();
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        const bool lastRun = firstIndex + static_cast<int64_t>(i) == lastIndex;
        const bool holdsCaret = caret && run.start <= range.start &&
                                (range.start < run.end || (lastRun && range.start == run.end));
        if (!holdsCaret && run.start >= range.end) {
            // The first run wholly after the range ends the walk.
            if (lastRun && run.start == range.end)
                visitor(QSGenericRange<int>(int(run.start), int(run.end), true),
                        formatsCopied[run.format], range);
            return;
        }
        if (caret ? !holdsCaret : run.end <= range.start)
            continue;
        int64_t start = 0;
        int64_t end = 0;
        PgEngineGetParagraphRange(rec.Get(), std::max<int64_t>(run.start, range.start), &start,
                                  &end);
        int64_t at = std::max(start, run.start);
        while (true) {
            PgEngineGetParagraphRange(rec.Get(), at, &start, &end);
            start = std::max(start, run.start);
            end = std::min(end, run.end);
            if (!caret && start >= range.end)
                return;
            const QSGenericRange<int> paragraph(int(start), int(end), lastRun && end == run.end);
            if (visitor(paragraph, formatsCopied[run.format], range) == kVisitStop)
                return;
            if (caret || end >= run.end || end <= at)
                break;
            at = end;
        }
        if (caret)
            return;
    }
}
