/*
 * Turns the recorded action codes into usage events. A code is used directly as an index into the
 * table, so the table's order must match the Code enumeration: 0 to 14 belong to the revisions
 * window and 15 to 23 to the edit window. An entry put in the middle of one without the other
 * would shift the events after it.
 */
#include "revisions/QSRevDlgAnalytics.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"

#include <iterator>
#include <string>

namespace {

// Holds addresses, not copies, so the strings are read when Report runs and not while the table is
// initialised.
struct Event {
    const std::string* name;
    const std::string* group;
};

// By code.
const Event kEvents[] = {
    {&QSUsageEvents::kEventModeOnOff, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventDblClkActivate, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventEditSet, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventAddSet, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventDeleteSet, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventActivatePrevSet, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventActivateNextSet, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventPageColorsOnOff, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventTMActiveOnly, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventTMCollated, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventTMAllSets, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventTMAllAfterFull, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventTMNone, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventChangeMarkLoc, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventDragReorderSet, &QSUsageEvents::kCategoryRevisionsDialog},
    {&QSUsageEvents::kEventEditLabel, &QSUsageEvents::kCategoryRevisionsEditDialog},
    {&QSUsageEvents::kEventChangePageColor, &QSUsageEvents::kCategoryRevisionsEditDialog},
    {&QSUsageEvents::kEventChangeShowOn, &QSUsageEvents::kCategoryRevisionsEditDialog},
    {&QSUsageEvents::kEventBoldOnOff, &QSUsageEvents::kCategoryRevisionsEditDialog},
    {&QSUsageEvents::kEventUnderlineOnOff, &QSUsageEvents::kCategoryRevisionsEditDialog},
    {&QSUsageEvents::kEventStrikethruOnOff, &QSUsageEvents::kCategoryRevisionsEditDialog},
    {&QSUsageEvents::kEventChangeColor, &QSUsageEvents::kCategoryRevisionsEditDialog},
    {&QSUsageEvents::kEventChangeUndStyle, &QSUsageEvents::kCategoryRevisionsEditDialog},
    {&QSUsageEvents::kEventEditMark, &QSUsageEvents::kCategoryRevisionsEditDialog},
};

} // namespace

void QSRevDlgAnalytics::Report() {
    // The set yields each code once in ascending order, however often and in whatever order the
    // actions were recorded.
    for (const int32_t code : mCodes) {
        // Skips codes outside 0 to 23. It cannot catch a display mode out of range: mode 4 becomes
        // 12, but mode 5 would become 13 and be reported as kEventChangeMarkLoc.
        if (code < 0 || code >= static_cast<int32_t>(std::size(kEvents)))
            continue;
        TrackAnalyticsEvent(*kEvents[code].name, *kEvents[code].group, "");
    }
    // Skipped codes are dropped as well, and a second Report sends nothing.
    mCodes.clear();
}
