// Paragraph spacing in lines, tab stops, and finding paragraphs by their paragraph style: what
// screenplay formatting speaks of, in the engine's points and style runs.
#include "enginetext/text/QSRozavText.h"
#include "enginetext/text/QSParagraphStyleSearch.h"

#include "engine/layout/PgEngineTabs.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/graphics/QSFontMetrics.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The undo code of a format change.
constexpr int kFormatChangedCode = 3;
constexpr int64_t kTabKindMask = 0xFFF;
constexpr double kPointsPerInch = 72.0;

// Kinds that are no stop the program knows become left stops.
int32_t KnownTabKind(int64_t kind) {
    return kind >= QSTabstop::kLeft && kind <= QSTabstop::kDecimal ? static_cast<int32_t>(kind)
                                                                   : QSTabstop::kLeft;
}

// The paragraph-format runs of a record, with the paragraph style of each, locked for the
// length of one search.
class ParagraphRuns {
public:
    explicit ParagraphRuns(mem_reference record)
        : mRec(record), mRuns(mRec->par_runs), mFormats(mRec->par_table) {}

    // The sentinel after the last run is not one.
    int64_t Count() const { return std::max<int64_t>(mRuns.Count() - 1, 1); }
    int Start(int64_t i) const { return static_cast<int>(mRuns[i].offset); }
    int64_t StyleOf(int64_t i) const {
        const uint16_t format = mRuns[i].index;
        return format < mFormats.Count() ? std::llabs(mFormats[format].style_sheet_id) : 0;
    }
    bool Is(int64_t i, const QSStyleSheetID& id) const {
        return StyleOf(i) == std::abs(static_cast<int64_t>(id.GetParagraphStyleID()));
    }
    // The run that holds the offset.
    int64_t IndexAt(int offset) const {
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
        if (runs.Is(i, wanted))
            return runs.Start(i) > at ? runs.Start(i) : paragraphStart;
        if (runs.Is(i, second) && secondFound)
            *secondFound = true;
    }
    return -1;
}

} // namespace

int QSRozavText::GetLineHeightAt(int offset) {
    const QSStyleSheetID id = GetStyleSheetId(QSRangeSpec(offset));
    style_info definition{};
    if (PgEngineGetNamedStyle(GetRozavRef(), id.GetStyleID(), &definition) &&
        definition.ascent + definition.descent > 0)
        return definition.ascent + definition.descent;
    QSGraphics graphics = MakeGraphics();
    return graphics.GetFontMetrics(GetFontSpec(QSRangeSpec(offset))).GetHeight();
}

int QSRozavText::GetSpaceBeforeInLines(const QSRangeSpec& range) {
    const int lineHeight = GetLineHeightAt(ResolveInText(range).start);
    if (lineHeight <= 0)
        return 0;
    return GetParagraphSpec(range).GetSpaceBefore() / lineHeight;
}

void QSRozavText::SetSpaceBeforeInLines(int lines, const QSPositionSpec& position) {
    const int lineHeight =
        GetLineHeightAt(std::clamp(ResolvePosition(position), 0, GetTextLength()));
    QSParagraphDesc desc;
    desc.SetSpaceBefore(lines * lineHeight);
    desc.SetSpaceBeforeValid(true);
    SetParagraphSpec(desc, QSRangeSpec(GetSelection()));
}

std::vector<QSTabstop> QSRozavText::GetTabStops(const QSRangeSpec& range) {
    const std::pair<int64_t, int64_t> pair = GetRozavRange(range);
    const select_pair asked{pair.first, pair.second};
    mem_reference tabs = PgEngineAllocMemory(QKRozavDependancyMgr::Globals().mem_globals,
                                             sizeof(tab_record), 0, kPgMaxTabs, false);
    PgEngineGetTabs(GetRozavRef(), &asked, tabs, nullptr, nullptr);
    std::vector<QSTabstop> stops;
    {
        PgEngineLocked<tab_record> records(tabs);
        for (int64_t i = 0; i < records.Count(); ++i) {
            const int64_t kind = records[i].kind & kTabKindMask;
            if (kind == 0)
                continue;
            stops.emplace_back(static_cast<int>(records[i].position), KnownTabKind(kind),
                               records[i].info != 0);
        }
    }
    PgEngineDisposeMemory(tabs);
    return stops;
}

void QSRozavText::SetTabStop(const QSTabstop& tab, const QSRangeSpec& range) {
    const QSDrawPrepGuard scope(mDrawPrepMgr, !IsDrawingSuspended());
    const QSGenericRange<int> resolved = ResolveRange(range);
    const select_pair asked{resolved.start, resolved.end};
    const int64_t kind = tab.GetKind() == 0 ? 0 : KnownTabKind(tab.GetKind());
    const tab_record record{kind, 0, tab.GetPosition(), 0};
    NotifyDocModified(kFormatChangedCode);
    PgEngineSetTab(GetRozavRef(), &asked, &record, RedrawMode());
    const QSGenericRange<int> selection = GetSelection();
    const bool isSelection = resolved.start == selection.start && resolved.end == selection.end;
    Invalidate(isSelection ? kTextChangedReason | kSelectionTouchedReason : kTextChangedReason,
               false);
}

double QSRozavText::GetDefaultTabSpacing(const QSRangeSpec& range) {
    const std::pair<int64_t, int64_t> pair = GetRozavRange(range);
    const select_pair asked{pair.first, pair.first == pair.second ? pair.first : pair.second};
    par_info format{};
    par_info mask{};
    PgEngineGetParInfo(GetRozavRef(), &asked, false, &format, &mask);
    return static_cast<double>(format.default_tab_spacing) / kPointsPerInch;
}

int QSRozavText::FindParagraphEndBefore(const QSStyleSheetID& id, const QSPositionSpec& position) {
    const int at = ResolvePosition(position);
    if (at < 0 || at > GetTextLength())
        return -1;
    const int paragraphStart = GetParagraphRange(at).start;
    const ParagraphRuns runs(GetRozavRef());
    const int64_t holder = runs.IndexAt(at);
    // The paragraph before belongs to the same run.
    if (runs.Is(holder, id) && paragraphStart != runs.Start(holder))
        return paragraphStart - 1;
    for (int64_t i = holder - 1; i >= 0; --i)
        if (runs.Is(i, id))
            return runs.Start(i + 1) - 1;
    return -1;
}

int QSRozavText::FindParagraphOfStyle(const QSStyleSheetID& wanted, bool skipCurrent,
                                      const QSStyleSheetID& second, bool* secondFound,
                                      const QSPositionSpec& position) {
    if (secondFound)
        *secondFound = false;
    const int at = ResolvePosition(position);
    const int length = GetTextLength();
    if (at < 0 || at > length)
        return -1;
    const QSGenericRange<int> paragraph = GetParagraphRange(at);
    const ParagraphRuns runs(GetRozavRef());
    int64_t i = runs.IndexAt(at);
    if (skipCurrent) {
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
    return FindRunOfStyle(runs, runs.IndexAt(from), from, text.GetParagraphRange(from).start,
                          std::min(length, last), wanted, QSStyleSheetID(), nullptr);
}

int QSRozavText::FindParagraphWithStyle(const QSStyleSheetID& id, std::string& text,
                                        const QSPositionSpec& position) {
    const int at = ResolvePosition(position);
    const int length = GetTextLength();
    if (at < 0 || at > length)
        return -1;
    int found = -1;
    {
        QSRozavStyleWalker walker(*this, QSRangeSpec(at, length), true);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
            if (run.GetStyleSheetID().HasSameParagraphStyle(id)) {
                found = run.GetPosition();
                break;
            }
        }
    }
    if (found < 0)
        return -1;
    const QSGenericRange<int> paragraph = GetParagraphRange(found);
    const int textEnd = paragraph.end > paragraph.start && GetCharacterAt(paragraph.end - 1) == '\r'
                            ? paragraph.end - 1
                            : paragraph.end;
    text = GetText(QSRangeSpec(paragraph.start, textEnd), kRemovePlaceholders);
    return paragraph.end;
}
