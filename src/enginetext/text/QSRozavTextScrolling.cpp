#include "enginetext/text/QSRozavText.h"

QSGenericRect<int> QSRozavText::GetVisibleBounds() {
    return mPaintSurface.GetBounds();
}
