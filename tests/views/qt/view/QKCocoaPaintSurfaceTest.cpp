/*
 * Checks a paint surface made for a child view inside a window: how points convert between view,
 * window and screen, and what it reports before the window is shown or after the view is deleted.
 * The fixture places the view at (30, 20) in its window, and the expected points follow from that
 * offset.
 */
#include "views/qt/view/QKCocoaPaintSurface.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include <memory>

namespace {

using Point = QSGenericPoint<int>;
using Rect = QSGenericRect<int>;

class QKCocoaPaintSurfaceTest : public ::testing::Test {
protected:
    QKCocoaPaintSurfaceTest() {
        mWindow.setGeometry(100, 80, 400, 300);
        mView->setGeometry(30, 20, 200, 100);
    }

    QWidget mWindow;
    // The window owns the view as its Qt child. Deleting the view early, as one test does, also
    // unlinks it from the window, so it is not deleted twice.
    QWidget* mView = new QWidget(&mWindow);
    QPainter mPainter;
    QKCocoaPaintSurface mSurface{mView, &mPainter, {}, 1.0};
};

TEST_F(QKCocoaPaintSurfaceTest, PointsConvertBetweenTheViewItsWindowAndTheScreen) {
    mWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    EXPECT_TRUE(mSurface.IsValid());
    EXPECT_EQ(mSurface.GetBounds(), (Rect{0, 0, 200, 100}));
    // The view's offset is added: 5 + 30 = 35 and 6 + 20 = 26.
    EXPECT_EQ(mSurface.ViewToWindow({5, 6}), (Point{35, 26}));
    EXPECT_EQ(mSurface.WindowToView({35, 26}), (Point{5, 6}));
    const QPoint origin = mWindow.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(mSurface.ViewToScreen({5, 6}), (Point{origin.x() + 35, origin.y() + 26}));
    EXPECT_EQ(mSurface.ScreenToView({origin.x() + 35, origin.y() + 26}), (Point{5, 6}));
    const QRect frame = mWindow.geometry();
    EXPECT_EQ(mSurface.GetWindowFrame(),
              (Rect{frame.x(), frame.y(), frame.width(), frame.height()}));
    EXPECT_EQ(mSurface.GetContext(), &mPainter);
    EXPECT_EQ(mSurface.GetView(), mView);
    EXPECT_EQ(mSurface.GetWindow(), &mWindow);
}

TEST_F(QKCocoaPaintSurfaceTest, ASurfaceIsValidOnlyWhileItsWindowIsShown) {
    EXPECT_FALSE(mSurface.IsValid());
    mView->resize(150, 90);
    EXPECT_EQ(mSurface.GetBounds(), (Rect{0, 0, 150, 90}));
}

TEST_F(QKCocoaPaintSurfaceTest, AViewDeletedMeanwhileLeavesAnInertSurface) {
    delete mView;
    EXPECT_FALSE(mSurface.IsValid());
    EXPECT_EQ(mSurface.GetBounds(), (Rect{0, 0, 0, 0}));
    EXPECT_EQ(mSurface.GetContext(), nullptr);
    // With no view to convert through, the point comes back unchanged.
    EXPECT_EQ(mSurface.ViewToScreen({5, 6}), (Point{5, 6}));
    mSurface.InvalidateViewRect({0, 0, 10, 10});
}

} // namespace
