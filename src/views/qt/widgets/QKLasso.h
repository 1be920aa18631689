// The selection box drawn while the writer drags out a selection over a board of cards: a
// 2-point grey frame over its parent, above the parent's other children, which lets the mouse
// through. It can also follow pointer positions itself: the first position of a drag is the
// anchor, later ones span the box from it.
#pragma once

#include <QPointF>
#include <QRubberBand>

class QKLasso : public QRubberBand {
public:
    static constexpr int kBorderWidth = 2;

    explicit QKLasso(QWidget* parent = nullptr);

    // A point in the parent's coordinates.
    void DragAt(const QPointF& point);
    bool IsActive() const { return mActive; }
    QPointF GetInitialPoint() const { return mInitialPoint; }
    void SetInitialPoint(const QPointF& point) { mInitialPoint = point; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new parent, or none, starts a new drag at the next position.
    bool event(QEvent* event) override;

private:
    bool mActive = false;
    QPointF mInitialPoint;
};
