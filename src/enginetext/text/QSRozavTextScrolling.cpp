/*
 * Answers the visible bounds from the surface the drawing shows.
 */
#include "enginetext/text/QSRozavText.h"

QSGenericRect<int> QSRozavText::GetVisibleBounds() {
    return mDrawing.GetShownSurface().GetBounds();
}
