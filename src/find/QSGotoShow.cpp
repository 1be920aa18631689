/*
 * Brings a display forward, selects the target and scrolls to it; ShowParagraphAt widens an offset
 * to its paragraph and hands that to Show.
 */
#include "find/QSGotoShow.h"

#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "views/panes/QSTextDisplay.h"

namespace QSGotoShow {

void Show(QSTextDisplay& display, const QSGenericRange<int>& range, int placement) {
    display.Activate();
    // The selection must be set before ShowRange, because the paragraph placement names the
    // current selection instead of passing the range.
    display.SetSelection(QSRangeSpec(range), true);
    if (placement == kPagePlacement)
        display.ShowRange(placement, QSRangeSpec(range));
    else
        display.ShowRange(placement, QSSelectionRangeSpec());
    display.RefreshAll();
}

void ShowParagraphAt(QSTextDisplay& display, int offset) {
    QSRozavText* text = display.GetRozavText();
    if (text == nullptr)
        return;
    Show(display, text->ResolveRange(QSParagraphRangeSpec(QSRangeSpec(offset))),
         kSelectionPlacement);
}

} // namespace QSGotoShow
