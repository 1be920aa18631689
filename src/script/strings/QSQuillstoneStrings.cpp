#include "script/strings/QSQuillstoneStrings.h"

#include "script/strings/QSUnnamedStringsInternals.h"

namespace {
constexpr const char* kTable = "Quillstone";
} // namespace

// Each identifier takes the next index of the table, so all of them are made here, in the order
// of the table file's entries, and in this one unit, so that no order of initialisation between
// units can change their numbers.
namespace {
const QSUnnamedStrings kEntries0To11(kTable, 12);
} // namespace

namespace QSQuillstoneStrings {
const QSStringResourceID kLockedPageDeletion(kTable);        // 12
const QSStringResourceID kFirstPageCannotBeUnlocked(kTable); // 13
const QSStringResourceID kOmittedSceneMarker(kTable);        // 14
} // namespace QSQuillstoneStrings

namespace {
const QSUnnamedStrings kEntries15To567(kTable, 568 - 15);
} // namespace

namespace QSQuillstoneStrings {
const QSStringResourceID kRavuzArazCharactersTitle(kTable);     // 568
const QSStringResourceID kRavuzArazExtensionsTitle(kTable);     // 569
const QSStringResourceID kRavuzArazSceneIntrosTitle(kTable);    // 570
const QSStringResourceID kRavuzArazLocationsTitle(kTable);      // 571
const QSStringResourceID kRavuzArazTimesOfDayTitle(kTable);     // 572
const QSStringResourceID kRavuzArazElementChooserTitle(kTable); // 573
const QSStringResourceID kReformatEndOfScript(kTable);          // 574
const QSStringResourceID kLocationReportName(kTable);           // 575
const QSStringResourceID kLocationReportProgress(kTable);       // 576
const QSStringResourceID kNoLocationLabel(kTable);              // 577
const QSStringResourceID kNoIntroLabel(kTable);                 // 578
const QSStringResourceID kNoTimeOfDayLabel(kTable);             // 579
const QSStringResourceID kEmptyHeadingLabel(kTable);            // 580
const QSStringResourceID kOneSceneWord(kTable);                 // 581
const QSStringResourceID kScenesWord(kTable);                   // 582
const QSStringResourceID kScriptNoteReportName(kTable);         // 583
const QSStringResourceID kScriptNoteReportProgress(kTable);     // 584
const QSStringResourceID kScriptNoteReportTitleSuffix(kTable);  // 585
} // namespace QSQuillstoneStrings
