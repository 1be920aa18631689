/*
 * Checks the selection box drawn while the mouse is dragged over a board. The first DragAt after
 * the lasso gets a parent fixes the anchor, and later calls stretch the box between that anchor
 * and the new point. Taking the parent away ends the drag and forgets the anchor.
 */
#include "views/qt/widgets/QKLasso.h"

#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(QKLassoTest, TheFirstPositionAnchorsTheBoxAndLaterOnesSpanIt) {
    QWidget board;
    board.resize(400, 300);
    QKLasso lasso(&board);
    EXPECT_FALSE(lasso.IsActive());
    struct Step {
        QPointF point;
        QRect box;
    };
    // Each box spans the anchor (100, 80) and the point: (160, 120) gives 60 by 40, and (40, 30)
    // gives 60 by 50 with its corner at the point. At the anchor itself the size is 1 by 1, not
    // empty.
    const Step steps[] = {
        {{100, 80}, {100, 80, 1, 1}},    // the anchor
        {{160, 120}, {100, 80, 60, 40}}, // down and to the right
        {{40, 30}, {40, 30, 60, 50}},    // up and to the left: the far corner is the anchor
    };
    for (const Step& step : steps) {
        lasso.DragAt(step.point);
        EXPECT_EQ(lasso.geometry(), step.box);
    }
    EXPECT_TRUE(lasso.IsActive());
    EXPECT_EQ(lasso.GetInitialPoint(), QPointF(100, 80));
}

TEST(QKLassoTest, ANewParentStartsAFreshAnchorAndTheBoxStaysOnTop) {
    QWidget board;
    board.resize(400, 300);
    auto* lasso = new QKLasso(&board);
    lasso->DragAt({10, 10});
    // Made after the lasso, so it lies above it until the next DragAt.
    auto* card = new QWidget(&board);
    lasso->setParent(nullptr);
    EXPECT_FALSE(lasso->IsActive());
    lasso->setParent(&board);
    lasso->DragAt({50, 60});
    // Had the anchor (10, 10) survived, the box would start there.
    EXPECT_EQ(lasso->geometry(), QRect(50, 60, 1, 1));
    EXPECT_EQ(lasso->GetInitialPoint(), QPointF(50, 60));
    // Raised above the board's other children, and never in the way of the mouse.
    EXPECT_NE(board.childAt(50, 60), lasso);
    card->setGeometry(0, 0, 400, 300);
    lasso->DragAt({80, 90});
    // Qt keeps children in stacking order, so the last one is on top.
    EXPECT_EQ(board.children().back(), lasso);
    EXPECT_TRUE(lasso->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(QKLassoTest, DrawsATwoPointGreyFrame) {
    QWidget board;
    board.resize(100, 100);
    QKLasso lasso(&board);
    lasso.DragAt({0, 0});
    lasso.DragAt({40, 30});
    lasso.show();
    QImage image(lasso.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    lasso.render(&image);
    const QColor grey(Qt::gray);
    // The box is 40 by 30, so columns 0 and 1 are the left frame and 39 is the last on the right.
    // Column 2 is already inside.
    for (const QPoint& edge : {QPoint(0, 15), QPoint(1, 15), QPoint(20, 0), QPoint(39, 15)})
        EXPECT_EQ(image.pixelColor(edge), grey) << edge.x() << "," << edge.y();
    EXPECT_NE(image.pixelColor(2, 15), grey);
    EXPECT_NE(image.pixelColor(20, 15), grey);
}

} // namespace
