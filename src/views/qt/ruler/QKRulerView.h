// The strip above a text view that shows its ruler: the ruler is drawn into an image of the
// view's own, which the view shows, and the view's mouse events become the ruler's press, drag
// and release.
#pragma once

#include "core/events/QSMouseEvent.h"
#include "core/geometry/QSGenericRect.h"
#include "views/qt/view/QKViewInput.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>

class QKRuler;
class QSRulerClient;

// A text view controller puts the view above its text view, sets it up with the text's pane
// when the text is shown and with no client when it goes, and shows or hides the view with
// the ruler preference; a hidden view follows no notification until it is shown again.
class QKRulerView : public QWidget {
    Q_OBJECT

public:
    // The height the view is designed for; the controller shows the ruler at this height.
    static constexpr int kDesignedHeight = 30;

    // Without a client the ruler stays empty until setupWithClient.
    explicit QKRulerView(QSRulerClient* client = nullptr, QWidget* parent = nullptr);
    ~QKRulerView() override;

    // Makes the ruler on first use, then gives it the client (none detaches it) and whether it
    // shows tab stops and the well of new tabs; script panes have none.
    void setupWithClient(QSRulerClient* client, bool tabsEnabled = true);
    // Null until the first setup.
    QKRuler* ruler() const { return mRuler.get(); }
    // The view's bounds.
    QSGenericRect<int> rulerRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The ruler's objects take their places on the new scale.
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Qt holds a pointer's leaving back while a button is down: a release outside the ruler is
    // its exit too, handed on first, so that a tab pulled off quickly is removed.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // At the last point the view saw, moved just outside the ruler when it left through the
    // top or the bottom.
    QSMouseEvent ExitEvent(const QPoint& point) const;
    void Press(QMouseEvent* event);

    std::unique_ptr<QKRuler> mRuler;
    QImage mImage;
    QKClickCounter mClicks;
    QPoint mLastPoint;
};
