// The script text's timed redraw draws its paint surface again.
#include "script/text/QSSPTextRedrawTimer.h"

#include "script/text/QSSPText.h"

void QSSPTextRedrawTimer::OnTime() {
    mText.InvalidatePaintSurface();
}
