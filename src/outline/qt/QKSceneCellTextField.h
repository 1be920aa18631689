// A one-line field of a scene pane's cell: a card's heading, an outline row's heading and title.
// It takes the focus only on a selected cell (the first click selects the cell), leaves
// Ctrl-clicks and the other buttons to the grid, tells its cell when an edit begins, and hands
// Tab and Backtab to the cell, which moves on.
#pragma once

#include <QLineEdit>

class QKSceneCellView;

class QKSceneCellTextField : public QLineEdit {
    Q_OBJECT

public:
    // The cell takes the field as its child; the name is the one posted as an edit begins.
    QKSceneCellTextField(QKSceneCellView& cell, const char* beganName);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QKSceneCellView& mCell;
    const char* mBeganName;
};
