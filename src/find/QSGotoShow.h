// The last step of every go-to jump: the pane comes forward with the target selected in view.
#pragma once

#include "core/geometry/QSGenericRange.h"

class QSTextDisplay;

namespace QSGotoShow {

// Placements of the range in view: a page's start at the top, a paragraph as the selection.
constexpr int kPagePlacement = 0;
constexpr int kSelectionPlacement = 2;

void Show(QSTextDisplay& display, const QSGenericRange<int>& range, int placement);
// The whole paragraph that holds the offset.
void ShowParagraphAt(QSTextDisplay& display, int offset);

} // namespace QSGotoShow
