/*
 * Sends mouse moves to a bare widget and checks which cursor it then shows and how often its
 * rectangles are rebuilt. The rectangles belong to the widget and call Rebuild when a move finds
 * them stale. Invalidate only marks them, so the work waits for the next move.
 */
#include "views/qt/utils/QKCursorRects.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace {

class QKCursorRectsTest : public ::testing::Test {
protected:
    QKCursorRectsTest() { mView.resize(100, 100); }

    void Rebuild(QKCursorRects& rects) {
        ++mRebuilds;
        // The order matters: (85, 85) lies in both this rectangle and the next, and the later one
        // wins.
        rects.Add(QRect(0, 0, 100, 100), Qt::IBeamCursor);
        rects.Add(QRect(80, 80, 10, 10), Qt::SizeBDiagCursor);
        rects.Add(QRect(0, 0, 0, 10), Qt::WaitCursor);
    }
    void MoveTo(const QPoint& point) {
        QMouseEvent move(QEvent::MouseMove, point, mView.mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&mView, &move);
    }

    QWidget mView;
    int mRebuilds = 0;
    QKCursorRects mRects{&mView, [this](QKCursorRects& rects) { Rebuild(rects); }};
};

TEST_F(QKCursorRectsTest, TheLastRectangleAddedThatHoldsThePointGivesTheCursor) {
    MoveTo({85, 85});
    EXPECT_EQ(mView.cursor().shape(), Qt::SizeBDiagCursor);
    MoveTo({10, 10});
    EXPECT_EQ(mView.cursor().shape(), Qt::IBeamCursor);
    // An empty rectangle is never added.
    EXPECT_EQ(mRects.GetEntries().size(), 2U);
}

TEST_F(QKCursorRectsTest, StaleRectanglesAreRebuiltOnceBeforeTheNextMouseEvent) {
    EXPECT_TRUE(mView.hasMouseTracking());
    // The rectangles start out stale, so this first move builds them and the second uses them
    // again.
    MoveTo({10, 10});
    MoveTo({20, 20});
    EXPECT_EQ(mRebuilds, 1);
    mRects.Invalidate();
    mRects.Invalidate();
    EXPECT_EQ(mRebuilds, 1);
    MoveTo({20, 20});
    EXPECT_EQ(mRebuilds, 2);
    // Still two and not four: a rebuild replaces the old entries.
    EXPECT_EQ(mRects.GetEntries().size(), 2U);
}

TEST_F(QKCursorRectsTest, OutsideEveryRectangleTheViewHasItsDefaultCursor) {
    mRects.Invalidate();
    QKCursorRects* rects = QKCursorRects::Of(&mView);
    ASSERT_EQ(rects, &mRects);
    MoveTo({85, 85});
    // The event is sent straight to the widget, so a point outside its 100 by 100 area still
    // reaches it.
    MoveTo({150, 150});
    EXPECT_EQ(mView.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
