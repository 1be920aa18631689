// Counts the paint events a widget receives, for tests that a change reaches the screen.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace qs::test {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }

    int mPaints = 0;
};

} // namespace qs::test
