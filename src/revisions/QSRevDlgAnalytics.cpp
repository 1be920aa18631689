#include "revisions/QSRevDlgAnalytics.h"

#include "core/base/QSAnalytics.h"

#include <iterator>

namespace {

struct Event {
    const char* name;
    const char* group;
};

constexpr const char* kWindowGroup = "RevisionsDialog";
constexpr const char* kEditGroup = "RevisionsEditDialog";

// By code.
constexpr Event kEvents[] = {
    {"ModeOnOff", kWindowGroup},       {"DblClkActivate", kWindowGroup},
    {"EditSet", kWindowGroup},         {"AddSet", kWindowGroup},
    {"DeleteSet", kWindowGroup},       {"ActivatePrevSet", kWindowGroup},
    {"ActivateNextSet", kWindowGroup}, {"PageColorsOnOff", kWindowGroup},
    {"TMActiveOnly", kWindowGroup},    {"TMCollated", kWindowGroup},
    {"TMAllSets", kWindowGroup},       {"TMAllAfterFull", kWindowGroup},
    {"TMNone", kWindowGroup},          {"ChangeMarkLoc", kWindowGroup},
    {"DragReorderSet", kWindowGroup},  {"EditLabel", kEditGroup},
    {"ChangePageColor", kEditGroup},   {"ChangeShowOn", kEditGroup},
    {"BoldOnOff", kEditGroup},         {"UnderlineOnOff", kEditGroup},
    {"StrikethruOnOff", kEditGroup},   {"ChangeColor", kEditGroup},
    {"ChangeUndStyle", kEditGroup},    {"EditMark", kEditGroup},
};

} // namespace

void QSRevDlgAnalytics::Report() {
    for (const int32_t code : mCodes) {
        if (code < 0 || code >= static_cast<int32_t>(std::size(kEvents)))
            continue;
        TrackAnalyticsEvent(kEvents[code].name, kEvents[code].group, "");
    }
    mCodes.clear();
}
