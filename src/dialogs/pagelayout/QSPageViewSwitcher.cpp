/*
 * Remembers whether it made the switch itself, so one nested inside another changes nothing and
 * leaves the return to the outer one.
 */
#include "dialogs/pagelayout/QSPageViewSwitcher.h"

#include "enginetext/pages/QSMultiPageText.h"

QSPageViewSwitcher::QSPageViewSwitcher(QSMultiPageText& text)
    : mText(text), mWasSpeedView(text.IsSpeedView()) {
    if (mWasSpeedView)
        mText.SetPageView();
}

QSPageViewSwitcher::~QSPageViewSwitcher() {
    if (!mWasSpeedView)
        return;
    mText.SetSpeedView();
    mText.InvalidatePaintSurface();
}
