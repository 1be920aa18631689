// Tab stops, in the engine's points and tab records.
#include "enginetext/text/QSRozavTextFormats.h"

#include "engine/layout/PgEngineTabs.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDrawPrepGuard.h"

namespace {

// The undo code of a format change.
constexpr int kFormatChangedCode = 3;
// The kind sits in the low 12 bits of a record's kind word, so 0x1002 is read as kind 2.
constexpr int64_t kTabKindMask = 0xFFF;
constexpr double kPointsPerInch = 72.0;

// Kinds that are no stop the program knows become left stops.
int32_t KnownTabKind(int64_t kind) {
    // The range test also keeps the narrowing cast exact, since only values from kLeft to kDecimal
    // reach it.
    return kind >= QSTabstop::kLeft && kind <= QSTabstop::kDecimal ? static_cast<int32_t>(kind)
                                                                   : QSTabstop::kLeft;
}

} // namespace

std::vector<QSTabstop> QSRozavTextFormats::GetTabStops(const QSRangeSpec& range) {
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    const select_pair asked{pair.first, pair.second};
    // The block belongs to this method: the engine fills it with tab records, and it is disposed
    // below once they have been copied into the vector.
    mem_reference tabs = PgEngineAllocMemory(QKRozavDependancyMgr::Globals().mem_globals,
                                             sizeof(tab_record), 0, kPgMaxTabs, false);
    PgEngineGetTabs(mText.GetRozavRef(), &asked, tabs, nullptr, nullptr);
    std::vector<QSTabstop> stops;
    {
        // The inner block ends the lock on the records before their memory is disposed.
        PgEngineLocked<tab_record> records(tabs);
        for (int64_t i = 0; i < records.Count(); ++i) {
            const int64_t kind = records[i].kind & kTabKindMask;
            // Kind 0 marks a record without a stop. It must be dropped before KnownTabKind, which
            // has no answer for "none".
            if (kind == 0)
                continue;
            stops.emplace_back(static_cast<int>(records[i].position), KnownTabKind(kind),
                               records[i].info != 0);
        }
    }
    PgEngineDisposeMemory(tabs);
    return stops;
}

void QSRozavTextFormats::SetTabStop(const QSTabstop& tab, const QSRangeSpec& range) {
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    const QSGenericRange<int> resolved = mText.ResolveRange(range);
    const select_pair asked{resolved.start, resolved.end};
    // Kind 0 is passed on unchanged for the same reason; any other unknown kind is stored as a
    // left stop.
    const int64_t kind = tab.GetKind() == 0 ? 0 : KnownTabKind(tab.GetKind());
    const tab_record record{kind, 0, tab.GetPosition(), 0};
    // The change is announced before the engine makes it, while the text still has its old tabs.
    mText.Changes().NotifyDocModified(kFormatChangedCode);
    PgEngineSetTab(mText.GetRozavRef(), &asked, &record, mText.RedrawMode());
    const QSGenericRange<int> selection = mText.GetSelection();
    // Only a range that matches the selection at both ends adds the selection reason; one that
    // merely overlaps it does not.
    const bool isSelection = resolved.start == selection.start && resolved.end == selection.end;
    mText.Invalidate(isSelection ? QSRozavTextInvalidation::kTextChangedReason |
                                       QSRozavTextInvalidation::kSelectionTouchedReason
                                 : QSRozavTextInvalidation::kTextChangedReason,
                     false);
}

double QSRozavTextFormats::GetDefaultTabSpacing(const QSRangeSpec& range) {
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    const select_pair asked{pair.first, pair.first == pair.second ? pair.first : pair.second};
    par_info format{};
    par_info mask{};
    PgEngineGetParInfo(mText.GetRozavRef(), &asked, false, &format, &mask);
    // The engine keeps the spacing in points and the caller gets inches: 36 points become 0.5.
    return static_cast<double>(format.default_tab_spacing) / kPointsPerInch;
}
