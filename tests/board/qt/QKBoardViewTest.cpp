#include "board/qt/QKBoardView.h"

#include "BoardViewFixture.h"

#include <gtest/gtest.h>

#include <QColor>

using qs::test::BoardViewTest;

namespace {

TEST_F(BoardViewTest, ViewAndBoardPointsMapThroughTheOriginAndTheZoom) {
    struct Case {
        double zoom;
        QSGenericPoint<int> origin;
        QSGenericPoint<int> board;
        QPointF view;
    };
    const Case cases[] = {
        {50, {0, 0}, {200, 100}, {100, 50}},
        {100, {40, 80}, {240, 180}, {200, 100}},
        {300, {10, 20}, {20, 30}, {30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        mBoard->SetZoomLevel(c.zoom);
        mView->SetScrollOrigin(c.origin);
        EXPECT_EQ(mView->BoardToView(c.board), c.view);
        EXPECT_EQ(mView->ViewToBoard(c.view), c.board);
        EXPECT_DOUBLE_EQ(mView->GetZoomFactor(), c.zoom / 100);
    }
    // Between two board units the point truncates toward zero.
    mBoard->SetZoomLevel(300);
    mView->SetScrollOrigin({0, 0});
    EXPECT_EQ(mView->ViewToBoard(QPointF(8, 5.9)), (QSGenericPoint<int>{2, 1}));
}

TEST_F(BoardViewTest, TheBoardDrawsItsBackgroundIntoTheView) {
    const QImage image = Paint();
    EXPECT_EQ(QColor(image.pixel(401, 301)), QColor(241, 241, 242));
}

} // namespace
