// The texts of the reports in the main string table: the sort choices, which the settings keep
// as the chosen text, and the names, captions and labels of the reports.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSReportStrings {
// The location report's six sort choices, 1 to 6, in the order of its dialog.
QSStringResourceID LocationSortChoice(int choice);
inline constexpr int kLocationSortChoices = 6;
// The scene report's first sort choice, which sorts nothing.
extern const QSStringResourceID kSceneSortDefault;
// The cast report's first sort choice.
extern const QSStringResourceID kCastSortDefault;
} // namespace QSReportStrings
