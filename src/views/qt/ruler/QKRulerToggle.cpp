/*
 * Compares a ruler's new state with the stored preference: equal states change nothing, while
 * hiding a ruler stored as shown detaches it.
 */
#include "views/qt/ruler/QKRulerToggle.h"

#include "core/prefs/QSPreference.h"
#include "views/modes/QSDisplayModeMgr.h"

std::string QKRulerToggle::GetControlName() const {
    return "Ruler";
}

void QKRulerToggle::RulerChanged(bool shown) {
    bool stored = true;
    QSPreference().GetBool(QSPreferenceKeys::kRulerShown, stored);
    if (shown != stored)
        DetachFromMode(QSDisplayModeMgr::kAllModes);
}
