// The identifiers of the string table "Imports", the texts of opening files of other kinds.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSImportStrings {
// The progress caption while a file is imported; the file's name follows.
extern const QSStringResourceID kOpeningCaption;
// The question whether a text file opens as a script or as text: before and after the file's
// name, its explanation, and its three buttons.
extern const QSStringResourceID kScriptOrTextStart;
extern const QSStringResourceID kScriptOrTextEnd;
extern const QSStringResourceID kScriptOrTextExplanation;
extern const QSStringResourceID kScriptButton;
extern const QSStringResourceID kTextButton;
extern const QSStringResourceID kCancelButton;
} // namespace QSImportStrings
