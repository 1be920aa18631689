// The identifiers of the string table "Quillstone", the program's main table of texts.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSQuillstoneStrings {
// The number of entries of the table, named or not.
inline constexpr int kCount = 575;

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
} // namespace QSQuillstoneStrings
