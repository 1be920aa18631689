// The scroll area around a board view. Its viewport is the board view; its scroll bars span the
// view's frame (the board's display area) at the zoom, in pixels, so no widget is ever as large
// as the board's plane. A scroll bar moved by the writer proposes a new scroll origin, which the
// board view may refuse.
#pragma once

#include <QAbstractScrollArea>

class QKBoardView;

class QKBoardScrollView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The viewport is the view given (a board view of a kind of its own), else a new board view.
    explicit QKBoardScrollView(QWidget* parent = nullptr, QKBoardView* view = nullptr);

    QKBoardView* GetBoardView() const;
    // The scroll bars' ranges and positions from the view's frame, origin and zoom.
    void SyncScrollBars();
    // A wheel movement the board view does not take scrolls the view.
    void ScrollByWheel(QWheelEvent* event) { QAbstractScrollArea::wheelEvent(event); }
    // A purely vertical wheel movement scrolls a view that scrolls sideways only along its
    // width, down the wheel being on, within the view's ends. False for any other movement,
    // which the view then scrolls as usual.
    bool ScrollSidewaysByWheel(const QWheelEvent& event);

protected:
    // The viewport handles its own events; the area only follows its size.
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Takes the keyboard focus on a click and does nothing else.
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Set while the scroll bars are set from the view, whose origin they then already show.
    bool mSyncing = false;
};
