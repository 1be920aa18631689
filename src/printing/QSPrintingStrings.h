// The identifiers of the string table "Printing", the texts of printing and PDF export.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSPrintingStrings {
// Followed by the refused character of a page range and "'".
extern const QSStringResourceID kInvalidPageRangeCharacter;
// Before and after a page label, in double quotes, that names no page of the text.
extern const QSStringResourceID kPageNotFoundStart;
extern const QSStringResourceID kPageNotFoundEnd;
// The word after the progress caption while a paged text prints.
extern const QSStringResourceID kTextPrintName;
// The word after the progress caption while a script prints.
extern const QSStringResourceID kScriptPrintName;
// The warning, and its explanation, when a dual dialogue too tall for a page prints expanded.
extern const QSStringResourceID kTallDualDialogue;
extern const QSStringResourceID kTallDualDialogueExplanation;
// Before the page number in the header line of printed outlines and index cards.
extern const QSStringResourceID kScenePageLabel;
// The words after the progress caption while index cards and the outline print.
extern const QSStringResourceID kCardsPrintName;
extern const QSStringResourceID kOutlinePrintName;
} // namespace QSPrintingStrings
