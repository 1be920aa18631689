// Walks over the script text's paragraphs that hand each paragraph to a visitor with the
// element that formats it.
#include "script/text/QSSPTextElements.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/styles/QSParagraphFormatVisitor.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The paragraph style runs of a record, copied out so that visitors may edit the record.
struct StyleRun {
    int64_t start;
    int64_t paragraphStyleID;
};

// The locks end with this function, so the record is free again by the time visitors run. A list
// that is empty or holds just its closing entry gives no runs.
std::vector<StyleRun> CopyParagraphStyleRuns(mem_reference record) {
    PgEngineRecordLock rec(record);
    PgEngineLocked<run_record> list(rec->par_runs);
    PgEngineLocked<par_info> formats(rec->par_table);
    std::vector<StyleRun> runs;
    // The last record of the list only closes it.
    for (int64_t i = 0; i + 1 < list.Count(); ++i)
        runs.push_back({list[i].offset, formats[list[i].index].style_sheet_id});
    return runs;
}

} // namespace

// Finds each paragraph's style in runs copied before the walk, using a cursor that moves the same
// way as the walk, so the runs are passed over at most once. A paragraph whose style has no
// element is skipped and the walk goes on.
void QSSPTextElements::VisitElements(QSDirection direction, const QSGenericRange<int>& range,
                                     const ElementVisitor& visitor) {
    if (direction != QSDirection::kForward && direction != QSDirection::kBackward)
        throw std::runtime_error("Unhandled direction.");
    if (!mText.GetElementList())
        return;
    const std::vector<StyleRun> runs = CopyParagraphStyleRuns(mText.GetRozavRef());
    if (runs.empty())
        return;
    const int length = mText.GetTextLength();
    // The cursor moves with the walk and never searches from the start.
    std::size_t current = direction == QSDirection::kForward ? 0 : runs.size() - 1;
    mText.Editing().VisitRangesInRange<QSParagraphRangeSpec>(
        direction, range, [&](const QSGenericRange<int>& paragraph) {
            if (direction == QSDirection::kForward) {
                // With runs starting at 0, 40 and 90 and a paragraph at 60, the cursor steps to
                // the run at 40 and stays, as 90 lies beyond the paragraph.
                while (current + 1 < runs.size() && runs[current + 1].start <= paragraph.start)
                    ++current;
            } else {
                // Steps down until the run starts at or before the paragraph; stopping at 0 keeps
                // the unsigned index from wrapping.
                while (current > 0 && runs[current].start > paragraph.start)
                    --current;
            }
            const QSElement* element = FindElementOfParagraphStyle(runs[current].paragraphStyleID);
            if (!element)
                return kVisitContinue;
            // The flag marks the paragraph that ends where the text ended when the walk began.
            const QSGenericRange<int> visited(paragraph.start, paragraph.end,
                                              paragraph.end == length);
            return visitor(visited, element->GetType(), *element) == kVisitStop ? kVisitStop
                                                                                : kVisitContinue;
        });
}

// Takes the style from the format handed over with each paragraph, so it needs neither copied runs
// nor a cursor. The range is passed on unchanged with its flag, which VisitElementRanges depends
// on.
void QSSPTextElements::VisitElementParagraphs(QSDirection direction,
                                              const QSGenericRange<int>& range,
                                              const ElementVisitor& visitor) {
    if (!mText.GetElementList())
        return;
    VisitParagraphFormats(direction, range, mText.GetRozavRef(),
                          [&](const QSGenericRange<int>& paragraph, const par_info& format,
                              const QSGenericRange<int>&) {
                              const QSElement* element =
                                  FindElementOfParagraphStyle(format.style_sheet_id);
                              if (!element)
                                  return kVisitContinue;
                              return visitor(paragraph, element->GetType(), *element) == kVisitStop
                                         ? kVisitStop
                                         : kVisitContinue;
                          });
}

// Reports stretches that run from a paragraph of the element up to, but not including, the
// paragraph that closes them. The walk goes forward whatever direction is given.
void QSSPTextElements::VisitElementRanges(QSDirection, const QSElement& element,
                                          const QSGenericRange<int>& range,
                                          const ElementVisitor& visitor) {
    const int level = element.GetParagraphSpec().GetOutlineLevel();
    int open = -1;
    bool stopped = false;
    std::optional<QSGenericRange<int>> last;
    VisitElementParagraphs(
        QSDirection::kForward, range,
        [&](const QSGenericRange<int>& paragraph, int32_t, const QSElement& found) {
            const int own = found.GetParagraphSpec().GetOutlineLevel();
            // At level 2, a paragraph of level 2 or a higher number closes the stretch and level 1
            // does not. At level 1, only the element itself or a level above 1 closes it; other
            // elements at level 1 or lower leave it open.
            const bool closes = (own > 1 || level != 1) ? own >= level : found == element;
            if (closes && open >= 0) {
                // With the element at 0 and 50 and a paragraph at 20 that does not close, the
                // visitor gets 0 to 50 once the walk reaches 50, and the next stretch opens there.
                if (visitor(QSGenericRange<int>(open, paragraph.start), element.GetType(),
                            element) == kVisitStop) {
                    stopped = true;
                    return kVisitStop;
                }
                open = -1;
            }
            if (found == element)
                open = paragraph.start;
            // Only a stretch that reaches the end of the text is reported after the walk.
            if (paragraph.flag && open >= 0)
                last = QSGenericRange<int>(open, paragraph.end, true);
            return kVisitContinue;
        });
    if (!stopped && last) {
        const QSElement copy = element;
        visitor(*last, copy.GetType(), copy);
    }
}
