// Stepping from the selection to the next or previous paragraph of a style, for the scene and
// paragraph finders.
#pragma once

class QSStyleSheetID;
class QSTextDisplay;
class QSRozavText;

namespace QSParagraphSteps {

// The start of the nearest paragraph of the style before the offset; -1 when there is none.
int FindPreviousParagraphOfStyle(QSRozavText& text, const QSStyleSheetID& style, int offset);
// Selects and shows the next (or previous) paragraph of the style from the selection's start;
// beeps when there is none.
void StepToParagraphOfStyle(QSTextDisplay& display, const QSStyleSheetID& style, bool backward);

} // namespace QSParagraphSteps
