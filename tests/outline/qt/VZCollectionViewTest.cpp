/*
 * Checks how the view lays cells out in rows and columns, answers questions about points and
 * indexes, and keeps widgets for little more than the rows in view. Column and row counts follow
 * from the view's width, the cell size and the number of cells; the visible range follows from
 * them and the scroll position. Scrolling runs a layout pass that places the cells of that range,
 * takes widgets from a reuse queue and returns those that left the view. The fixture's source
 * counts the cells it makes, the count queries and the refreshes, which shows work that the
 * geometry alone would not.
 */
#include "outline/qt/VZCollectionView.h"

#include "outline/qt/GridFixture.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Columns are the whole cells that fit the width and rows are rounded up: 600 / 200 gives 3
// columns, and 7 cells then need 3 rows, 450 high. Fixed columns override the width instead, so 4
// of 200 make the view 800 wide. When no column fits or a cell side is zero, both counts are 0 and
// so is the height.
TEST(VZCollectionViewTest, LaysCellsOutInRowsOfTheColumnsThatFit) {
    struct Case {
        const char* name;
        int width;
        QSizeF cell;
        uint64_t cells;
        uint64_t fixedColumns;
        uint64_t columns;
        uint64_t rows;
        int viewWidth;
        int viewHeight;
    };
    const Case cases[] = {
        {"three columns, last row partly filled", 600, {200, 150}, 7, 0, 3, 3, 600, 450},
        {"three columns, rows filled", 600, {200, 150}, 6, 0, 3, 2, 600, 300},
        {"no cells", 600, {200, 150}, 0, 0, 3, 0, 600, 0},
        {"narrower than one cell", 150, {200, 150}, 7, 0, 0, 0, 150, 0},
        {"one column of rows", 600, {600, 30}, 5, 0, 1, 5, 600, 150},
        {"fixed columns set the width", 600, {200, 150}, 7, 4, 4, 2, 800, 300},
        {"cell without width", 600, {0, 150}, 7, 0, 0, 0, 600, 0},
        {"cell without height", 600, {200, 0}, 7, 0, 0, 0, 600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture grid(c.cells, c.cell, QSize(c.width, 400), c.fixedColumns);
        VZCollectionView& view = *grid.mView;
        EXPECT_EQ(view.numberOfColumns(), c.columns);
        EXPECT_EQ(view.numberOfRows(), c.rows);
        EXPECT_EQ(view.width(), c.viewWidth);
        EXPECT_EQ(view.height(), c.viewHeight);
        // Every cell is placed in its row and column; a grid without rows places none.
        EXPECT_EQ(view.visibleCells().size(), c.rows == 0 ? 0u : c.cells);
        for (const auto& [index, cell] : view.visibleCells()) {
            EXPECT_EQ(cell->geometry(), view.rectForCellAtIndex(index));
            EXPECT_EQ(cell->parentWidget(), &view);
        }
    }
}

// Geometry questions must be answered for indexes and points outside the grid too, and with zero
// columns, where index / columns would divide by zero.
TEST(VZCollectionViewTest, AnswersGeometryOfCellsAndPointsWithoutDividingByNoColumns) {
    GridFixture grid(7, {200, 150}, {600, 450});
    VZCollectionView& view = *grid.mView;
    EXPECT_EQ(view.rectForCellAtIndex(4), QRect(200, 150, 200, 150));
    EXPECT_EQ(view.rectForCellAtIndex(7), QRect());
    EXPECT_EQ(view.rectForCellAtIndex(VZCollectionView::kNotFound), QRect());
    EXPECT_EQ(view.positionOfCellAtIndex(5), QPointF(2, 1));
    // The answer for a missing cell equals the position of cell 0, so check the index first where
    // the difference matters.
    EXPECT_EQ(view.positionOfCellAtIndex(7), QPointF());
    // Column 450 / 200 = 2 and row 160 / 150 = 1 give 1 * 3 + 2 = 5.
    EXPECT_EQ(view.indexOfCellAtPoint({450, 160}), 5u);
    EXPECT_EQ(view.indexOfCellAtPoint({-1, 10}), VZCollectionView::kNotFound);
    // The height is 450, so y 450 is the first line below the grid.
    EXPECT_EQ(view.indexOfCellAtPoint({10, 450}), VZCollectionView::kNotFound);
    // The empty part of the last row is at or past the last cell.
    EXPECT_GE(view.indexOfCellAtPoint({450, 400}), view.numberOfCells());
    // Column 1 of row 2 would be index 7, one past the last cell. Unlike the lookup by point, this
    // one has to answer kNotFound.
    EXPECT_EQ(view.indexOfCellAtPosition({1, 2}), VZCollectionView::kNotFound);
    EXPECT_EQ(view.indexOfCellAtPosition({0, 2}), 6u);
    // Without a check on the column, 0 * 3 + 3 would name cell 3, which is the first of the next
    // row.
    EXPECT_EQ(view.indexOfCellAtPosition({3, 0}), VZCollectionView::kNotFound);

    // Narrower than a cell: no columns, yet a rectangle for a cell is still answered.
    view.setFrame(QRect(0, 0, 100, 0));
    EXPECT_EQ(view.numberOfColumns(), 0u);
    // With no columns, cells are measured as if stacked in one: cell 3 starts at 3 * 150 = 450.
    // None of them counts as visible, though.
    EXPECT_EQ(view.rectForCellAtIndex(3), QRect(0, 450, 200, 150));
    EXPECT_EQ(view.positionOfCellAtIndex(3), QPointF(0, 3));
    EXPECT_EQ(view.visibleRange(), VZIndexRange{});
    // A cell without area holds no point.
    view.setCellSize({0, 0});
    EXPECT_EQ(view.indexOfCellAtPoint({0, 0}), VZCollectionView::kNotFound);
}

// Three columns end at 600, which leaves 100 points free. A point at 650 divides to column 3 and
// would be taken for cell 3 of the next row if the column were not checked.
TEST(VZCollectionViewTest, AWideViewHasNoCellRightOfItsLastColumn) {
    GridFixture grid(7, {200, 150}, {700, 450});
    EXPECT_EQ(grid.mView->numberOfColumns(), 3u);
    EXPECT_EQ(grid.mView->indexOfCellAtPoint({650, 10}), VZCollectionView::kNotFound);
}

TEST(VZCollectionViewTest, PlacesWholeRowsInViewAndRecyclesTheRestThroughItsQueue) {
    // 2,000 rows of 30 points, 300 points in view.
    GridFixture grid(2000, {600, 30}, {600, 300});
    VZCollectionView& view = *grid.mView;
    EXPECT_EQ(view.visibleRange(), (VZIndexRange{0, 10}));
    EXPECT_EQ(view.visibleCells().size(), 10u);
    const int madeAtStart = grid.mSource.mMade;

    // A partly shown row is placed whole.
    grid.ScrollTo(15);
    // The view now spans 15 to 315, which touches rows 0 to 10, so eleven cells are needed.
    EXPECT_EQ(view.visibleRange(), (VZIndexRange{0, 11}));
    // Steps of 290 stay below the 300 points in view, so nearly all cells change at each step and
    // the queue has to supply them.
    for (int y = 0; y <= 40000; y += 290)
        grid.ScrollTo(y);
    EXPECT_LE(view.visibleCells().size(), 11u);
    // Well over a hundred steps may add just two widgets to those made at the start; more would
    // mean cells are made anew and not reused.
    EXPECT_LE(grid.mSource.mMade, madeAtStart + 2);
    const VZIndexRange range = view.visibleRange();
    for (const auto& [index, cell] : view.visibleCells()) {
        EXPECT_GE(index, range.location);
        EXPECT_LT(index, range.location + range.length);
        EXPECT_EQ(cell->index(), int64_t(index));
        EXPECT_EQ(cell->geometry(), view.rectForCellAtIndex(index));
    }
}

// Queueing a cell hides it, takes its index away and removes it from the placed cells, but does
// not destroy it, so the pointers stay usable. A dequeued cell comes back with its selection state
// reset.
TEST(VZCollectionViewTest, QueuesCellsLastInFirstOutAsNewCells) {
    GridFixture grid(100, {600, 30}, {600, 300});
    VZCollectionView& view = *grid.mView;
    VZCollectionViewCell* first = view.cellAtIndex(0);
    VZCollectionViewCell* second = view.cellAtIndex(1);
    ASSERT_TRUE(first && second);
    view.selectCellAtIndex(5, true);
    // Changes the flag from its default so that the check after dequeuing proves it was reset.
    first->setDrawSelection(false);
    view.queueCell(first);
    view.queueCell(second);
    EXPECT_EQ(first->index(), -1);
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(view.cellAtIndex(0), nullptr);
    EXPECT_EQ(view.dequeueReusableCellWithIdentifier("cell"), second);
    VZCollectionViewCell* again = view.dequeueReusableCellWithIdentifier("cell");
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->isSelected());
    EXPECT_TRUE(again->drawSelection());
    EXPECT_EQ(view.dequeueReusableCellWithIdentifier("cell"), nullptr);
    // An identifier finds only cells queued under it, and an empty queue answers null without
    // making a cell.
    EXPECT_EQ(view.dequeueReusableCellWithIdentifier("other"), nullptr);
    // Cells dequeued and not placed wait in their queue again after the next pass.
    grid.ScrollTo(30);
    EXPECT_GE(view.queuedCellCount(), 1u);
}

// The current cell keeps its widget however far the grid scrolls, so the number of placed cells
// may exceed the visible range by one.
TEST(VZCollectionViewTest, KeepsTheCurrentCellPlacedOutOfView) {
    GridFixture grid(200, {600, 30}, {600, 300});
    VZCollectionView& view = *grid.mView;
    view.selectCellAtIndex(2, true);
    VZCollectionViewCell* current = view.cellAtIndex(2);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->isSelected());
    grid.ScrollTo(3000);
    EXPECT_EQ(view.cellAtIndex(2), current);
    EXPECT_EQ(view.cellAtIndex(1), nullptr);
    // At 3000 the view shows exactly rows 100 to 109, ten cells, and current cell 2 is the
    // eleventh.
    EXPECT_EQ(view.visibleCells().size(), 11u);
}

TEST(VZCollectionViewTest, ReloadsOnceWhenTheChangesAreCommitted) {
    GridFixture grid(7, {200, 150}, {600, 450});
    VZCollectionView& view = *grid.mView;
    const int queries = grid.mSource.mCountQueries;
    view.beginChanges();
    // The source changes at once, but the view keeps answering 7 until the commit.
    grid.mSource.mCells = 12;
    view.reloadData();
    view.reloadData();
    EXPECT_EQ(view.numberOfCells(), 7u);
    EXPECT_EQ(grid.mSource.mCountQueries, queries);
    view.commitChanges();
    // Both reload requests were merged into one query for the count.
    EXPECT_EQ(grid.mSource.mCountQueries, queries + 1);
    EXPECT_EQ(view.numberOfCells(), 12u);
    EXPECT_EQ(view.numberOfRows(), 4u);
    // Without a reload asked for, committing lays out only.
    view.beginChanges();
    view.commitChanges();
    EXPECT_EQ(grid.mSource.mCountQueries, queries + 1);
    // Refreshing updates the placed cells in place.
    VZCollectionViewCell* cell = view.cellAtIndex(0);
    view.refreshData();
    EXPECT_EQ(grid.mSource.mRefreshed, int(view.visibleCells().size()));
    EXPECT_EQ(view.cellAtIndex(0), cell);
}

// An index outside 0 to 199 must leave the scroll position alone; 200 is the first one past the
// end.
TEST(VZCollectionViewTest, ScrollsOnlyToCellsThatExist) {
    GridFixture grid(200, {600, 30}, {600, 300});
    VZCollectionView& view = *grid.mView;
    view.scrollToCellAtIndex(-1);
    view.scrollCellToTop(200);
    EXPECT_EQ(grid.mArea.verticalScrollBar()->value(), 0);
    view.scrollToCellAtIndex(50);
    // The cell lies below the view, so the view moves just far enough for their bottom edges to
    // meet.
    EXPECT_EQ(view.visibleRect().bottom(), view.rectForCellAtIndex(50).bottom());
    EXPECT_NE(view.cellAtIndex(50), nullptr);
    view.scrollCellToTop(20);
    // Row 20 begins at 20 * 30 = 600, and here the top edges have to meet, not the nearest ones.
    EXPECT_EQ(view.visibleRect().top(), 600);
    EXPECT_NE(view.cellAtIndex(20), nullptr);
}

} // namespace
} // namespace qs::test
