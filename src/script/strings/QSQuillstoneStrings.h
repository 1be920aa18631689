// The identifiers of the string table "Quillstone", the program's main table of texts.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSQuillstoneStrings {
// The number of entries of the table, named or not.
inline constexpr int kCount = 586;

// Why a deletion at the start of a locked page is refused.
extern const QSStringResourceID kLockedPageDeletion;
// Why the first locked page stays locked.
extern const QSStringResourceID kFirstPageCannotBeUnlocked;
// The heading text of the paragraph that stands where an omitted scene stood.
extern const QSStringResourceID kOmittedSceneMarker;
// The titles of the completion window over each list, and over the element chooser.
extern const QSStringResourceID kRavuzArazCharactersTitle;
extern const QSStringResourceID kRavuzArazExtensionsTitle;
extern const QSStringResourceID kRavuzArazSceneIntrosTitle;
extern const QSStringResourceID kRavuzArazLocationsTitle;
extern const QSStringResourceID kRavuzArazTimesOfDayTitle;
extern const QSStringResourceID kRavuzArazElementChooserTitle;
// The reformat dialog's alert when it stepped past the script's last paragraph.
extern const QSStringResourceID kReformatEndOfScript;
// The location report: its name and progress caption, the labels of headings without a
// location, intro or time of day and of an empty heading, and the words for one scene and more.
extern const QSStringResourceID kLocationReportName;
extern const QSStringResourceID kLocationReportProgress;
extern const QSStringResourceID kNoLocationLabel;
extern const QSStringResourceID kNoIntroLabel;
extern const QSStringResourceID kNoTimeOfDayLabel;
extern const QSStringResourceID kEmptyHeadingLabel;
extern const QSStringResourceID kOneSceneWord;
extern const QSStringResourceID kScenesWord;
// The script-note report: its name, progress caption and what its title line adds.
extern const QSStringResourceID kScriptNoteReportName;
extern const QSStringResourceID kScriptNoteReportProgress;
extern const QSStringResourceID kScriptNoteReportTitleSuffix;
} // namespace QSQuillstoneStrings
