// The identifiers of the string table "Quillstone", the program's main table of texts.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSQuillstoneStrings {
// The number of entries of the table, named or not.
inline constexpr int kCount = 568;

// Why a deletion at the start of a locked page is refused.
extern const QSStringResourceID kLockedPageDeletion;
// Why the first locked page stays locked.
extern const QSStringResourceID kFirstPageCannotBeUnlocked;
// The heading text of the paragraph that stands where an omitted scene stood.
extern const QSStringResourceID kOmittedSceneMarker;
} // namespace QSQuillstoneStrings
