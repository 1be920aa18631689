// A table view that tells its delegate which cell is under the mouse, and offers a press on a
// hovered row to the delegate before handling it. A horizontal wheel also reaches the parent, so
// that a table inside a sideways-scrolling view moves that view too.
#pragma once

#include <QTableView>

class QKHoverTableView;

class QKHoverTableDelegate {
public:
    virtual ~QKHoverTableDelegate() = default;
    // -1 for a row or column means none.
    virtual void hoverChangedForTable(QKHoverTableView& table, int toRow, int toCol, int fromRow,
                                      int fromCol) = 0;
    // True when the press is handled; the table's own handling is skipped then.
    virtual bool mouseDownInTable(QKHoverTableView&, int /*row*/, int /*col*/) { return false; }
};

class QKHoverTableView : public QTableView {
    Q_OBJECT
public:
    // The delegate, which may be null, is not owned.
    explicit QKHoverTableView(QKHoverTableDelegate* delegate, QWidget* parent = nullptr);

    int hoverRow() const { return mHoverRow; }
    int hoverCol() const { return mHoverCol; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QKHoverTableDelegate* mDelegate;
    int mHoverRow = -1;
    int mHoverCol = -1;
};
