// The ruler of a ruler view: the view supplies its rectangle, its visibility and its repainting,
// and the origin follows the page of the client's text as it scrolls.
#pragma once

#include "views/ruler/QSRuler.h"

class QKRulerView;

class QKRuler : public QSRuler {
public:
    // The view owns the ruler and outlives it.
    explicit QKRuler(QKRulerView& view);

    // While the view is not hidden.
    bool IsVisible() override;
    // The view x of the page's left edge: the page's x less the text's horizontal scroll at the
    // client's scaling; 0 without a client.
    int GetOrigin() override;
    QSGenericRect<int> GetRulerRect() override;
    // Both repaint the whole view: a ruler costs little to draw.
    void InvalidateRect(const QSGenericRect<int>& rect) override;
    void Redraw() override;
    int ToViewX(int x) override;

private:
    QKRulerView& mView;
};
