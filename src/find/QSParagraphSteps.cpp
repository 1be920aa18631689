/*
 * Finds a paragraph of a style on either side of the selection's start and hands its offset to
 * QSGotoShow. The text's formats do the searching; a negative offset means no such paragraph and
 * leads to the beep.
 */
#include "find/QSParagraphSteps.h"

#include "core/ui/QSUserLiason.h"
#include "enginetext/text/QSRozavText.h"
#include "find/QSGotoShow.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "views/panes/QSTextDisplay.h"

namespace QSParagraphSteps {

int FindPreviousParagraphOfStyle(QSRozavText& text, const QSStyleSheetID& style, int offset) {
    const int end = text.Formats().FindParagraphEndBefore(style, QSPositionSpec(offset));
    if (end < 0)
        return -1;
    // The backward search answers a paragraph's end, so the paragraph around that offset is
    // resolved to get its start.
    return text.ResolveRange(QSParagraphRangeSpec(QSRangeSpec(end))).start;
}

void StepToParagraphOfStyle(QSTextDisplay& display, const QSStyleSheetID& style, bool backward) {
    QSRozavText* text = display.GetRozavText();
    if (text == nullptr)
        return;
    const int from = display.GetSelectionRange().start;
    const int found = backward ? FindPreviousParagraphOfStyle(*text, style, from)
                               : text->Formats().FindParagraphOfStyle(
                                     style, true, QSStyleSheetID(), nullptr, QSPositionSpec(from));
    if (found < 0) {
        QSBeep();
        return;
    }
    QSGotoShow::ShowParagraphAt(display, found);
}

} // namespace QSParagraphSteps
