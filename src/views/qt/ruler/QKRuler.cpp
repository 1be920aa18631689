/*
 * Reads its geometry from the view at each call, so nothing here goes stale on a resize or scroll.
 */
#include "views/qt/ruler/QKRuler.h"

#include "views/panes/QSRulerClient.h"
#include "views/qt/ruler/QKRulerView.h"

#include <cmath>

QKRuler::QKRuler(QKRulerView& view) : mView(view) {}

bool QKRuler::IsVisible() {
    return !mView.isHidden();
}

int QKRuler::GetOrigin() {
    QSRulerClient* client = GetClient();
    if (!client) {
        mView.update();
        return 0;
    }
    // Scaling is in thousandths: at 1500 an offset of 40 scrolls 60 pixels, so a page at x 100
    // over a ruler at 0 gives 40.
    const double zoom = client->GetBaseScaling() / 1000.0;
    const int scrolled = static_cast<int>(std::trunc(client->GetLeftOffset().x * zoom));
    return client->GetPageRect().x - mView.rulerRect().x - scrolled;
}

QSGenericRect<int> QKRuler::GetRulerRect() {
    return mView.rulerRect();
}

void QKRuler::InvalidateRect(const QSGenericRect<int>&) {
    mView.update();
}

void QKRuler::Redraw() {
    mView.update();
}

int QKRuler::ToViewX(int x) {
    return x + GetOrigin();
}
