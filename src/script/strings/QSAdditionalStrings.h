// The identifiers of the string table "Additional Strings", the program's second table of texts.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSAdditionalStrings {
// The number of entries of the table, named or not.
inline constexpr int kCount = 475;

// The shown names of the seven basic elements. Documents store these texts as the element's
// type, so they must stay exactly as the elements are named.
extern const QSStringResourceID kGeneral;
extern const QSStringResourceID kSceneHeading;
extern const QSStringResourceID kAction;
extern const QSStringResourceID kCharacter;
extern const QSStringResourceID kParenthetical;
extern const QSStringResourceID kDialogue;
extern const QSStringResourceID kTransition;
} // namespace QSAdditionalStrings
