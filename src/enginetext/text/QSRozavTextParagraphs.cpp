// Paragraph spacing in lines, and finding paragraphs by their paragraph style: what screenplay
// formatting speaks of, in the engine's points and style runs.
#include "enginetext/text/QSRozavTextFormats.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/text/QSParagraphStyleSearch.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSFontMetrics.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The paragraph-format runs of a record, with the paragraph style of each, locked for the
// length of one search.
class ParagraphRuns {
public:
    explicit ParagraphRuns(mem_reference record)
        : mRec(record), mRuns(mRec->par_runs), mFormats(mRec->par_table) {}

    // The sentinel after the last run is not one.
    int64_t Count() const { return std::max<int64_t>(mRuns.Count() - 1, 1); }
    int Start(int64_t i) const { return static_cast<int>(mRuns[i].offset); }
    // A run whose format index lies beyond the format table counts as style 0 instead of reading
    // past the table's end. The sign of a stored style id is dropped, and Is() does the same to
    // the id it is given, so -5 and 5 are the same paragraph style.
    int64_t StyleOf(int64_t i) const {
        const uint16_t format = mRuns[i].index;
        return format < mFormats.Count() ? std::llabs(mFormats[format].style_sheet_id) : 0;
    }
    bool Is(int64_t i, const QSStyleSheetID& id) const {
        return StyleOf(i) == std::abs(static_cast<int64_t>(id.GetParagraphStyleID()));
    }
    // The run that holds the offset.
    int64_t IndexAt(int offset) const {
        // Binary search for the last run that starts at or before the offset. The middle is
        // rounded up because low moves to the middle itself: with low 1 and high 2, rounding down
        // would pick 1 for ever. With runs starting at 0, 10 and 25, offset 12 tries run 1 (10,
        // kept), then run 2 (25, too far), and answers 1.
        int64_t low = 0;
        int64_t high = Count() - 1;
        while (low < high) {
            const int64_t middle = low + (high - low + 1) / 2;
            if (mRuns[middle].offset <= offset)
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }

private:
    // The record's lock must stay the first member: members are built in the order declared, and
    // the other two find their handles through it. They are also released before it, in reverse
    // order.
    PgEngineRecordLock mRec;
    PgEngineLocked<run_record> mRuns;
    PgEngineLocked<par_info> mFormats;
};

// The start of the paragraph of the wanted style in the first run from i on that has it, `at`'s
// own paragraph when that run holds `at`; -1 when no run up to `last` has it. A run of the
// second style on the way sets secondFound.
int FindRunOfStyle(const ParagraphRuns& runs, int64_t i, int at, int paragraphStart, int last,
                   const QSStyleSheetID& wanted, const QSStyleSheetID& second,
                   bool* secondFound) {
    for (; i < runs.Count() && runs.Start(i) <= last; ++i) {
        // A run that starts at or before `at` may begin many paragraphs earlier, so its start is
        // not the answer. With `at` 55 in a paragraph starting at 50, a matching run from 40 gives
        // 50, while a later matching run from 80 gives 80.
        if (runs.Is(i, wanted))
            return runs.Start(i) > at ? runs.Start(i) : paragraphStart;
        if (runs.Is(i, second) && secondFound)
            *secondFound = true;
    }
    return -1;
}

} // namespace

// The height the named style defines is preferred; the font is measured only when the style is not
// found or its ascent and descent do not add up to more than 0.
int QSRozavTextFormats::GetLineHeightAt(int offset) {
    const QSStyleSheetID id = mText.GetStyleSheetId(QSRangeSpec(offset));
    style_info definition{};
    if (PgEngineGetNamedStyle(mText.GetRozavRef(), id.GetStyleID(), &definition) &&
        definition.ascent + definition.descent > 0)
        return definition.ascent + definition.descent;
    QSGraphics graphics = mText.MakeGraphics();
    return graphics.GetFontMetrics(mText.GetFontSpec(QSRangeSpec(offset))).GetHeight();
}

int QSRozavTextFormats::GetSpaceBeforeInLines(const QSRangeSpec& range) {
    const int lineHeight = GetLineHeightAt(mText.Editing().ResolveInText(range).start);
    if (lineHeight <= 0)
        return 0;
    // Whole lines only, the rest cut off: a space of 30 over a line height of 12 gives 2. The
    // check above keeps a height of 0 out of the division.
    return mText.GetParagraphSpec(range).GetSpaceBefore() / lineHeight;
}

// The reverse of GetSpaceBeforeInLines: 2 lines at a height of 12 become a space of 24. The
// position only chooses the line height, while the space is set on the selection's paragraphs.
void QSRozavTextFormats::SetSpaceBeforeInLines(int lines, const QSPositionSpec& position) {
    const int lineHeight =
        GetLineHeightAt(std::clamp(mText.ResolvePosition(position), 0, mText.GetTextLength()));
    QSParagraphDesc desc;
    desc.SetSpaceBefore(lines * lineHeight);
    desc.SetSpaceBeforeValid(true);
    mText.SetParagraphSpec(desc, QSRangeSpec(mText.GetSelection()));
}

// Answers the offset of the last unit of the nearest earlier paragraph of the style, not its
// start, or -1 when there is none. The paragraph holding the position never counts itself.
int QSRozavTextFormats::FindParagraphEndBefore(const QSStyleSheetID& id,
                                               const QSPositionSpec& position) {
    const int at = mText.ResolvePosition(position);
    if (at < 0 || at > mText.GetTextLength())
        return -1;
    const int paragraphStart = mText.GetParagraphRange(at).start;
    const ParagraphRuns runs(mText.GetRozavRef());
    const int64_t holder = runs.IndexAt(at);
    // The paragraph before belongs to the same run.
    if (runs.Is(holder, id) && paragraphStart != runs.Start(holder))
        return paragraphStart - 1;
    // A run ends where the next one starts, so the last unit of run i is one before the start of
    // run i + 1. With runs from 0, 30 and 50 and a position in the third, a match on the second
    // gives 49.
    for (int64_t i = holder - 1; i >= 0; --i)
        if (runs.Is(i, id))
            return runs.Start(i + 1) - 1;
    return -1;
}

int QSRozavTextFormats::FindParagraphOfStyle(const QSStyleSheetID& wanted, bool skipCurrent,
                                             const QSStyleSheetID& second, bool* secondFound,
                                             const QSPositionSpec& position) {
    if (secondFound)
        *secondFound = false;
    const int at = mText.ResolvePosition(position);
    const int length = mText.GetTextLength();
    if (at < 0 || at > length)
        return -1;
    const QSGenericRange<int> paragraph = mText.GetParagraphRange(at);
    const ParagraphRuns runs(mText.GetRozavRef());
    int64_t i = runs.IndexAt(at);
    if (skipCurrent) {
        // Neighbouring paragraphs of one style share a run, so the next paragraph may have no run
        // start of its own. In a run covering 0 to 40 with paragraphs ending at 20 and 40,
        // position 5 finds its next paragraph at 20 in the same run; from position 25 the end is
        // the next run's start, and the search moves on to that run.
        const int nextRun = i + 1 < runs.Count() ? runs.Start(i + 1) : length;
        // The next paragraph, when it lies in the same run.
        const bool nextInRun = paragraph.end != length && paragraph.end != nextRun;
        if (runs.Is(i, wanted) && nextInRun)
            return paragraph.end;
        if (runs.Is(i, second) && nextInRun && secondFound)
            *secondFound = true;
        ++i;
    }
    return FindRunOfStyle(runs, i, at, paragraph.start, length, wanted, second, secondFound);
}

int QSFindParagraphOfStyleUpTo(QSRozavText& text, const QSStyleSheetID& wanted, int from,
                               int last) {
    const int length = text.GetTextLength();
    if (from < 0 || from > length)
        return -1;
    const ParagraphRuns runs(text.GetRozavRef());
    // The search for a second style is switched off by the null flag. A run that starts exactly at
    // `last` still counts.
    return FindRunOfStyle(runs, runs.IndexAt(from), from, text.GetParagraphRange(from).start,
                          std::min(length, last), wanted, QSStyleSheetID(), nullptr);
}

// Answers the end of the paragraph found, which may be the one holding the position, and puts its
// characters into `text`. On -1, `text` is left as it was.
int QSRozavTextFormats::FindParagraphWithStyle(const QSStyleSheetID& id, std::string& text,
                                               const QSPositionSpec& position) {
    const int at = mText.ResolvePosition(position);
    const int length = mText.GetTextLength();
    if (at < 0 || at > length)
        return -1;
    int found = -1;
    {
        // The walker locks the record when it is built, so it lives in a block of its own that
        // ends before the paragraph is read.
        QSRozavStyleWalker walker(mText, QSRangeSpec(at, length), true);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
            if (run.GetStyleSheetID().HasSameParagraphStyle(id)) {
                found = run.GetPosition();
                break;
            }
        }
    }
    if (found < 0)
        return -1;
    const QSGenericRange<int> paragraph = mText.GetParagraphRange(found);
    // The closing return is left out of the text but not of the answer: a paragraph from 10 to 18
    // ending in a return gives the text of 10 to 17 and answers 18. An empty paragraph is tested
    // first, since the unit before its end belongs to the paragraph before.
    const int textEnd =
        paragraph.end > paragraph.start && mText.GetCharacterAt(paragraph.end - 1) == '\r'
            ? paragraph.end - 1
            : paragraph.end;
    text = mText.GetText(QSRangeSpec(paragraph.start, textEnd), QSRozavText::kRemovePlaceholders);
    return paragraph.end;
}
