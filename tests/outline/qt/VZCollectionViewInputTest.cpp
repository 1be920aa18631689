/*
 * Sends mouse, key and drag events to a grid of cells in a scroll area and checks what the view
 * selects, scrolls to, drags and reports. Each test builds its own GridFixture, whose source
 * writes delegate messages to mLog as lines of text, so messages and their order can be compared
 * as strings. That log grows from the first step on, so a test clears it before the step it wants
 * to judge. Events are delivered synchronously and their results are checked right after the call,
 * while the context menu may come later and is waited for. The usual grid has 10 cells of 100 × 50
 * in a view 400 wide, which gives 4 columns, and the expected indexes and rectangles follow from
 * that.
 */
#include "outline/qt/VZCollectionView.h"

#include "outline/qt/GridFixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// A vector keeps the order of its entries, so comparing with one also checks the order in which
// the cells were selected.
std::vector<int32_t> List(std::initializer_list<int32_t> entries) {
    return entries;
}

// The preprocessor would split a bare braced list at its commas when it stands in a macro
// argument; the parentheses of this call keep it whole. The set sorts its entries, so order plays
// no part in the comparison.
std::set<uint64_t> Set(std::initializer_list<uint64_t> entries) {
    return entries;
}

// Each case starts on a fresh grid, so neither the anchor nor the selection of the case before can
// leak into the next.
TEST(VZCollectionViewInputTest, ClicksWithModifiersMakeTheSelectionAndItsOrder) {
    struct Click {
        uint64_t cell;
        Qt::KeyboardModifiers modifiers;
    };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        std::set<uint64_t> selection;
        // Expected order, which runs outward from the anchor: an anchor at 3 extended back to 1
        // gives 3, 2, 1, while the set holds the same cells sorted.
        std::vector<int32_t> list;
    };
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The anchor stays put while shift clicks move the other end. In the third case cell 3 is the
    // anchor, shift on 7 selects 3 to 7, and shift on 1 then drops 4 to 7 and takes 1 to 3. Shift
    // with ctrl does not extend: it leaves just the clicked cell.
    const Case cases[] = {
        {"click", {{3, {}}}, Set({3}), List({3})},
        {"shift extends from the anchor", {{3, {}}, {7, shift}}, Set({3, 4, 5, 6, 7}),
         List({3, 4, 5, 6, 7})},
        {"shift back past the anchor", {{3, {}}, {7, shift}, {1, shift}}, Set({1, 2, 3}),
         List({3, 2, 1})},
        {"shift without an anchor selects", {{5, shift}}, Set({5}), List({5})},
        {"ctrl adds and makes current", {{3, {}}, {6, ctrl}}, Set({3, 6}), List({3, 6})},
        {"ctrl on a selected cell removes it", {{3, {}}, {6, ctrl}, {3, ctrl}}, Set({6}),
         List({6})},
        {"shift-ctrl replaces", {{3, {}}, {6, ctrl}, {8, shift | ctrl}}, Set({8}), List({8})},
        {"click on empty space keeps the selection", {{3, {}}, {11, {}}}, Set({3}), List({3})},
        {"plain click narrows a selection on release", {{3, {}}, {5, shift}, {4, {}}}, Set({4}),
         List({4})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 10 cells, 4 columns of 100 × 50; cell 11's place is empty.
        GridFixture grid(10, {100, 50}, {400, 300});
        // Aims at the middle of a cell's place: cell 6 is column 2 of row 1, so the click lands at
        // (250, 75). Cell 11 gives (350, 125), in the last row but past cell 9, which is how a
        // case clicks on empty space.
        for (const Click& click : c.clicks)
            grid.Click(QPointF((click.cell % 4) * 100 + 50, (click.cell / 4) * 50 + 25),
                       click.modifiers);
        EXPECT_EQ(grid.mView->selection(), c.selection);
        EXPECT_EQ(grid.mView->selectionList(), c.list);
        // The placed cells carry a selected flag of their own, which must agree with the view's
        // set in both directions: set for members and clear for the others.
        for (const auto& [index, cell] : grid.mView->visibleCells())
            EXPECT_EQ(cell->isSelected(), c.selection.count(index) == 1) << index;
    }
}

// A press on a selected cell must not narrow the selection yet, since a drag may start from it.
// The two halves of the click are sent apart here so that the state between them can be checked.
TEST(VZCollectionViewInputTest, APressOnASelectedCellKeepsTheSelectionUntilRelease) {
    GridFixture grid(10, {100, 50}, {400, 300});
    grid.Click(grid.At(1));
    // Extends from the anchor at 1, so cells 1, 2 and 3 are selected and cell 2 lies inside the
    // selection.
    grid.Click(grid.At(3), Qt::ShiftModifier);
    grid.Send(QEvent::MouseButtonPress, grid.At(2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(grid.mView->selection(), Set({1, 2, 3}));
    grid.Send(QEvent::MouseButtonRelease, grid.At(2), Qt::LeftButton, Qt::NoButton);
    // With no drag in between, the release turns the press into a plain click, which leaves the
    // clicked cell alone.
    EXPECT_EQ(grid.mView->selection(), Set({2}));
}

// With shift and ctrl held, a double click acts as a replacing selection: cell 5 takes the place
// of cell 2 and the delegate gets no double click for it.
TEST(VZCollectionViewInputTest, DoubleClicksReachTheDelegateButNotWithShiftAndCtrl) {
    GridFixture grid(10, {100, 50}, {400, 300});
    grid.Click(grid.At(2));
    grid.Send(QEvent::MouseButtonDblClick, grid.At(2), Qt::LeftButton, Qt::LeftButton);
    grid.Send(QEvent::MouseButtonDblClick, grid.At(5), Qt::LeftButton, Qt::LeftButton,
              Qt::ShiftModifier | Qt::ControlModifier);
    const std::vector<std::string>& log = grid.mSource.mLog;
    EXPECT_EQ(std::count(log.begin(), log.end(), "double 2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "double 5"), 0);
    EXPECT_EQ(grid.mView->selection(), Set({5}));
}

// The order is fixed: first the cells that leave the selection, then those that join it, each
// group ascending, and a single change message at the end, when the new selection is complete.
TEST(VZCollectionViewInputTest, AppliesASelectionWithItsDelegateMessagesInOrder) {
    GridFixture grid(10, {100, 50}, {400, 300});
    grid.mView->applySelection(Set({1, 4}));
    // Drops the messages of the first selection, so that the empty log below speaks for the
    // repeated call alone.
    grid.mSource.mLog.clear();
    // Applying the selection that is already there is no change, so not even the closing message
    // may be sent.
    grid.mView->applySelection(Set({1, 4}));
    EXPECT_TRUE(grid.mSource.mLog.empty());
    grid.mView->applySelection(Set({2, 6}));
    EXPECT_EQ(grid.mSource.mLog, (std::vector<std::string>{"deselect 1", "deselect 4", "select 2",
                                                           "select 6", "changed"}));
}

// Without multiple selection, calls that would select several cells do nothing, and a call that
// would add a cell replaces the one selected.
TEST(VZCollectionViewInputTest, SingleSelectionGridsKeepOneCell) {
    GridFixture grid(10, {100, 50}, {400, 300});
    VZCollectionView& view = *grid.mView;
    view.setAllowsMultipleSelection(false);
    view.selectCellAtIndex(2, true);
    // The second argument false asks to keep the rest of the selection, as it does in a grid that
    // allows several cells; here cell 2 has to go all the same.
    view.selectCellAtIndex(5, false);
    EXPECT_EQ(view.selection(), Set({5}));
    // The next three calls each ask for more than one cell. They are ignored as a whole and not
    // cut down to one cell, so 5 stays selected.
    view.selectAllCells();
    view.selectCellsInRange({0, 3}, true);
    view.extendSelectionWithCellAtIndex(8);
    EXPECT_EQ(view.selection(), Set({5}));

    view.setAllowsMultipleSelection(true);
    view.selectAllCells();
    EXPECT_EQ(view.selection().size(), 10u);
    // Selecting all makes the last cell current, index 9 of 10.
    EXPECT_EQ(view.currentIndex(), 9u);
    // A grid without cells has no last index to make current, so selecting all must leave the
    // current index at kNotFound.
    GridFixture empty(0, {100, 50}, {400, 300});
    empty.mView->selectAllCells();
    EXPECT_TRUE(empty.mView->selection().empty());
    EXPECT_TRUE(empty.mView->selectionList().empty());
    EXPECT_EQ(empty.mView->currentIndex(), VZCollectionView::kNotFound);
}

// Left and right step by one index, up and down by the 4 columns, and a step to a cell that does
// not exist leaves the selection alone. Down from 5 reaches 9, but down from 6 would be 10 and
// stays on 6. Shift extends along the indexes and not as a block: up from 5 reaches 1 and selects
// 1 to 5.
TEST(VZCollectionViewInputTest, MovementKeysMoveTheCurrentCell) {
    struct Case {
        const char* name;
        uint64_t from;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::set<uint64_t> selection;
    };
    // 10 cells in 4 columns: rows 0–3, 4–7, 8–9.
    const Case cases[] = {
        {"left on the first cell", 0, Qt::Key_Left, {}, Set({0})},
        {"left", 5, Qt::Key_Left, {}, Set({4})},
        {"right on the last cell", 9, Qt::Key_Right, {}, Set({9})},
        {"right", 5, Qt::Key_Right, {}, Set({6})},
        {"down from the last row", 8, Qt::Key_Down, {}, Set({8})},
        {"down into a short row", 5, Qt::Key_Down, {}, Set({9})},
        {"down past the last cell", 6, Qt::Key_Down, {}, Set({6})},
        {"up from row 1", 5, Qt::Key_Up, {}, Set({1})},
        {"up from row 0", 2, Qt::Key_Up, {}, Set({2})},
        {"shift right extends", 5, Qt::Key_Right, Qt::ShiftModifier, Set({5, 6})},
        {"shift up extends", 5, Qt::Key_Up, Qt::ShiftModifier, Set({1, 2, 3, 4, 5})},
        {"shift ctrl end selects the last", 5, Qt::Key_End,
         Qt::ShiftModifier | Qt::ControlModifier, Set({9})},
        {"shift ctrl home selects the first", 5, Qt::Key_Home,
         Qt::ShiftModifier | Qt::ControlModifier, Set({0})},
        {"ctrl end only scrolls", 5, Qt::Key_End, Qt::ControlModifier, Set({5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three rows take 150 points and the view shows 100, so the end keys have something to
        // scroll.
        GridFixture grid(10, {100, 50}, {400, 100});
        grid.mView->selectCellAtIndex(c.from, true);
        // sendEvent does not take ownership, so the event can live on the stack.
        QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(grid.mView, &key);
        EXPECT_EQ(grid.mView->selection(), c.selection);
    }
}

TEST(VZCollectionViewInputTest, UpAndDownScrollTheNewCellIntoView) {
    GridFixture grid(10, {100, 50}, {400, 100});
    grid.mView->selectCellAtIndex(5, true);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid.mView, &down);
    EXPECT_EQ(grid.mView->currentIndex(), 9u);
    // Cell 9 is in row 2, which spans 100 to 150. The view is 100 high, so scrolling by 50 is the
    // least that shows the whole row.
    EXPECT_EQ(grid.mArea.verticalScrollBar()->value(), 50);
    // Stops the test here if the cell was not placed, as the next line calls through the pointer.
    ASSERT_NE(grid.mView->cellAtIndex(9), nullptr);
    EXPECT_TRUE(grid.mView->cellAtIndex(9)->isSelected());
}

// The view offers a key to the delegate for one selected cell after another, in ascending order
// here. Not handled ends the asking and lets the view act on the key, handled-continue goes on to
// the next cell, and handled-stop ends it with the key used up.
TEST(VZCollectionViewInputTest, KeysGoToTheDelegateForEachSelectedCellFirst) {
    struct Case {
        const char* name;
        VZKeyResult answer;
        std::vector<std::string> asked;
        uint64_t current;
    };
    const Case cases[] = {
        {"not handled is interpreted", VZKeyResult::kNotHandled, {"key 2"}, 6},
        {"handled for every cell is not", VZKeyResult::kHandledContinue, {"key 2", "key 5"}, 5},
        {"handled and stop", VZKeyResult::kHandledStop, {"key 2"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture grid(10, {100, 50}, {400, 300});
        grid.mView->selectCellAtIndex(2, true);
        // Adds 5 to the selection and makes it current, so a right arrow that the view interprets
        // moves to 6, and one that the delegate takes leaves 5.
        grid.mView->selectCellAtIndex(5, false);
        grid.mSource.mKeyResult = c.answer;
        grid.mSource.mLog.clear();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(grid.mView, &key);
        std::vector<std::string> asked;
        for (const std::string& line : grid.mSource.mLog) {
            // Keeps the lines that begin with the prefix. An interpreted key also changes the
            // selection, and its messages land in the same log.
            if (line.rfind("key ", 0) == 0)
                asked.push_back(line);
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(grid.mView->currentIndex(), c.current);
    }
    // An empty selection takes no key at all.
    GridFixture grid(10, {100, 50}, {400, 300});
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(grid.mView, &key);
    EXPECT_TRUE(grid.mSource.mLog.empty());
}

// Each axis is measured by its distance in either direction, and the limit itself does not count:
// 4 starts nothing and 4.5 does.
TEST(VZCollectionViewInputTest, ADragStartsOnlyPastFourPoints) {
    struct Case {
        const char* name;
        QPointF moved;
        int drags;
    };
    const Case cases[] = {
        {"four points across", {4, 0}, 0},
        {"four points down", {0, -4}, 0},
        {"four and a half across", {4.5, 0}, 1},
        {"four and a half up", {0, -4.5}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture grid(10, {100, 50}, {400, 300});
        const QPointF start = grid.At(5);
        grid.Send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // In a Qt move event the button that caused it is NoButton, and the held button shows only
        // in the buttons state, which the view needs to tell a drag from a plain move.
        grid.Send(QEvent::MouseMove, start + c.moved, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(grid.mView->mDrags, c.drags);
    }
}

TEST(VZCollectionViewInputTest, DrawsTheDragFromTheSelectedCellsAtTheirPlaces) {
    GridFixture grid(10, {100, 50}, {400, 300});
    grid.mView->selectCellsInRange({1, 2}, true);
    grid.mView->selectCellAtIndex(6, false);
    // The union of the selected cells: 1 at (100, 0), 2 at (200, 0) and 6 at (200, 50) together
    // span x 100 to 300 and y 0 to 100.
    EXPECT_EQ(grid.mView->draggingFrame(), QRect(100, 0, 200, 100));
    const std::vector<VZDragComponent> components =
        grid.mView->prepareDragComponents(grid.mView->draggingFrame());
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(components[0].key, "com.quillstone.vzcollection.drag.1");
    EXPECT_EQ(components[0].frame, QRect(0, 0, 100, 50));
    EXPECT_EQ(components[2].key, "com.quillstone.vzcollection.drag.6");
    // Component frames are relative to the dragging frame: cell 6 at (200, 50) less the frame's
    // corner (100, 0) is (100, 50).
    EXPECT_EQ(components[2].frame, QRect(100, 50, 100, 50));
    // Nothing selected: an empty frame and no picture.
    grid.mView->deselectAllCells();
    EXPECT_TRUE(grid.mView->draggingFrame().isEmpty());
    EXPECT_TRUE(grid.mView->dragImage(grid.mView->draggingFrame()).isNull());
}

// The type decides at every stage. The move and the drop are sent even after a refused enter, so a
// foreign type must leave the log empty through all three events.
TEST(VZCollectionViewInputTest, TakesOnlyDropsOfScenes) {
    struct Case {
        const char* name;
        const char* type;
        bool accepted;
    };
    const Case cases[] = {
        {"scenes", VZCollectionView::kSceneDragType, true},
        {"text of another program", "text/plain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture grid(10, {100, 50}, {400, 300});
        QMimeData data;
        data.setData(c.type, "scenes");
        const QPoint at(150, 60);
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(grid.mView, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(grid.mView, &move);
        QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(grid.mView, &drop);
        // The whole log is compared, so enter and move together may report one update, and the end
        // has to follow the drop.
        const std::vector<std::string> expected =
            c.accepted ? std::vector<std::string>{"updated",
                                                  std::string("drop ") + c.type + " scenes",
                                                  "ended"}
                       : std::vector<std::string>{};
        EXPECT_EQ(grid.mSource.mLog, expected);
    }
}

// A drag that leaves the view keeps it scrolling until the drag comes back, which the second enter
// event stands for.
TEST(VZCollectionViewInputTest, ADragThatLeavesAutoscrollsUntilItEnds) {
    GridFixture grid(100, {400, 50}, {400, 300});
    QMimeData data;
    data.setData(VZCollectionView::kSceneDragType, "scenes");
    QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.mView, &enter);
    QDragLeaveEvent leave;
    QApplication::sendEvent(grid.mView, &leave);
    EXPECT_TRUE(grid.mView->isAutoScrolling());
    QApplication::sendEvent(grid.mView, &enter);
    EXPECT_FALSE(grid.mView->isAutoScrolling());
    // The view scrolls toward a point past the part in view.
    grid.mView->autoscroll(QPoint(10, 340));
    // The view shows y 0 to 299, so bringing 340 to its last line takes 340 - 299 = 41.
    EXPECT_EQ(grid.mArea.verticalScrollBar()->value(), 41);
}

TEST(VZCollectionViewInputTest, RightAndMetaClicksAskForTheContextMenu) {
    for (const bool meta : {false, true}) {
        SCOPED_TRACE(meta ? "meta click" : "right click");
        GridFixture grid(10, {100, 50}, {400, 300});
        grid.mArea.activateWindow();
        // Sets the application's active window directly, without waiting for the window system to
        // grant the activation.
        QApplication::setActiveWindow(&grid.mArea);
        if (meta)
            grid.Send(QEvent::MouseButtonPress, grid.At(3), Qt::LeftButton, Qt::LeftButton,
                      Qt::MetaModifier);
        else
            grid.Send(QEvent::MouseButtonPress, grid.At(3), Qt::RightButton, Qt::RightButton);
        // A window that is not yet active shows its menu a moment later.
        const auto menus = [&grid] {
            return std::count(grid.mSource.mLog.begin(), grid.mSource.mLog.end(), "menu");
        };
        // Runs the event loop for up to two seconds, which a delayed menu needs to appear, and
        // returns as soon as one is logged.
        EXPECT_TRUE(QTest::qWaitFor([&] { return menus() > 0; }, 2000));
        EXPECT_EQ(menus(), 1);
        // The press also selects the cell under it, so the menu applies to that cell.
        EXPECT_EQ(grid.mView->selection(), Set({3}));
    }
}

} // namespace
} // namespace qs::test
