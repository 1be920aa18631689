#include "enginetext/text/QSRozavText.h"

#include "engine/layout/PgEnginePositions.h"
#include "enginetext/text/QSRozavTextScroller.h"

void QSRozavText::LayOutTo(int offset) {
    if (mLinkedText)
        mLinkedText->LayOutTo(offset);
    PgEngineLayoutFrom(GetRozavRef(), offset, false);
}

void QSRozavText::UpdateScroller() {
    mScroller->CheckScrollLimits();
}

QSGenericRect<int> QSRozavText::GetVisibleBounds() {
    return mPaintSurface.GetBounds();
}
