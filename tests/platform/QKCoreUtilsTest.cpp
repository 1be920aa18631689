/*
 * Checks the conversions between Qt's floating-point geometry and the integer rectangles and
 * points, and the queries that depend on the primary screen.
 */
#include "platform/QKCoreUtils.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

TEST(QKCoreUtilsTest, GeometryIsTruncatedTowardZero) {
    // Width and height are cut on their own, not derived from cut edges: 3.2 gives 3, while the
    // edges 1.9 and 5.1 would give 5 - 1 = 4.
    EXPECT_EQ(QKCoreUtils::RectFromQRectF(QRectF(-0.5, 1.9, 10.7, 3.2)),
              QSGenericRect<int>(0, 1, 10, 3));
    EXPECT_EQ(QKCoreUtils::RectFromQRectF(QRectF(-2.7, -0.2, 0, -1.5)),
              QSGenericRect<int>(-2, 0, 0, -1));
    EXPECT_EQ(QKCoreUtils::PointFromQPointF(QPointF(-1.9, 2.9)), QSGenericPoint<int>(-1, 2));
    EXPECT_EQ(QKCoreUtils::QRectFFromRect(QSGenericRect<int>(1, -2, 3, 4)), QRectF(1, -2, 3, 4));
    EXPECT_EQ(QKCoreUtils::QPointFFromPoint(QSGenericPoint<int>(5, -6)), QPointF(5, -6));
}

TEST(QKCoreUtilsTest, ScreenQuestionsAskThePrimaryScreen) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    EXPECT_EQ(
        QKCoreUtils::GetMainScreenRect(),
        QSGenericRect<int>(available.x(), available.y(), available.width(), available.height()));
    // Scaling the input by the ratio keeps the expected 20 by 10 valid at any pixel density.
    const double ratio = screen->devicePixelRatio();
    EXPECT_EQ(QKCoreUtils::PointsFromPixels(20 * ratio, 10 * ratio), QPointF(20, 10));
}
