// The hover table tells its delegate of each change of the cell under the mouse, offers presses
// on hovered rows first, and passes sideways wheels on; the text field grows with its lines up
// to five times its height.
#include "views/qt/widgets/QKHoverTableView.h"
#include "views/qt/widgets/QKTextField.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"

#include <QMouseEvent>
#include <QStandardItemModel>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Writes down what the table reports, as text, so that a whole run of changes can be compared in
// order.
class RecordingHoverDelegate : public QKHoverTableDelegate {
public:
    // The new cell comes first in the arguments, but the record reads from old to new. A row and
    // column of -1 stand for no cell, so entering the first cell gives "-1,-1->0,0".
    void hoverChangedForTable(QKHoverTableView&, int toRow, int toCol, int fromRow,
                              int fromCol) override {
        mChanges.push_back(std::to_string(fromRow) + "," + std::to_string(fromCol) + "->" +
                           std::to_string(toRow) + "," + std::to_string(toCol));
    }
    bool mouseDownInTable(QKHoverTableView&, int row, int col) override {
        mPresses.push_back(std::to_string(row) + "," + std::to_string(col));
        return mHandle;
    }
    std::vector<std::string> mChanges;
    std::vector<std::string> mPresses;
    bool mHandle = true;
};

// Stands in as the table's parent and counts the wheels with a horizontal part that get through to
// it.
class WheelCounter : public QWidget {
public:
    int mSideways = 0;

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (event->angleDelta().x() != 0)
            ++mSideways;
    }
};

class QKHoverTableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        mModel.setRowCount(3);
        mModel.setColumnCount(2);
        mTable.setModel(&mModel);
        mTable.resize(300, 300);
        mTable.show();
    }
    // In viewport coordinates, the ones the mouse events below are sent in.
    QPoint CellCentre(int row, int col) {
        return mTable.visualRect(mModel.index(row, col)).center();
    }
    // Sends the move straight to the viewport, where an item view receives its mouse events, so
    // the real pointer plays no part.
    void Move(const QPoint& at) {
        QMouseEvent move(QEvent::MouseMove, at, mTable.viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(mTable.viewport(), &move);
    }

    WheelCounter mParent;
    RecordingHoverDelegate mDelegate;
    QStandardItemModel mModel;
    // Declared last and so destroyed first: the table takes itself off mParent before that goes.
    // The other way round, the parent would try to delete a child that was not made with new.
    QKHoverTableView mTable{&mDelegate, &mParent};
};

TEST_F(QKHoverTableViewTest, ReportsEachChangeOfTheHoveredCellOnce) {
    Move(CellCentre(0, 0));
    // Still inside cell 0,0, so this move adds no record.
    Move(CellCentre(0, 0) + QPoint(2, 1));
    Move(CellCentre(1, 1));
    // Leaving goes to the table itself, not to its viewport, and resets the hovered cell to -1,-1.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&mTable, &leave);
    EXPECT_EQ(mDelegate.mChanges,
              (std::vector<std::string>{"-1,-1->0,0", "0,0->1,1", "1,1->-1,-1"}));
    EXPECT_EQ(mTable.hoverRow(), -1);
    EXPECT_EQ(mTable.hoverCol(), -1);
}

TEST_F(QKHoverTableViewTest, OnlyPressesOnAHoveredRowReachTheDelegate) {
    // No move came before this press, so no row is hovered and the delegate is not asked.
    QTest::mouseClick(mTable.viewport(), Qt::LeftButton, {}, QPoint(290, 290));
    EXPECT_TRUE(mDelegate.mPresses.empty());
    Move(CellCentre(2, 1));
    QTest::mouseClick(mTable.viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
    EXPECT_EQ(mDelegate.mPresses, std::vector<std::string>{"2,1"});
}

TEST_F(QKHoverTableViewTest, ASidewaysWheelAlsoReachesTheParent) {
    const QPointF at = CellCentre(0, 0);
    // One vertical wheel and one sideways. Only the second has an x part, so the parent's count
    // ends at 1.
    for (const QPoint delta : {QPoint(0, 120), QPoint(120, 0)}) {
        QWheelEvent wheel(at, mTable.mapToGlobal(at.toPoint()), QPoint(), delta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(mTable.viewport(), &wheel);
    }
    EXPECT_EQ(mParent.mSideways, 1);
}

// Observes from construction to destruction, so the notification centre is not left with a pointer
// to a dead counter.
class ResizeCounter : public QSObserver {
public:
    ResizeCounter() {
        QSNotificationCenter::The().AddObserver(this, QKTextField::kResizeNotification, nullptr);
    }
    ~ResizeCounter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification&) override { ++mPosts; }
    int mPosts = 0;
};

TEST(QKTextFieldTest, GrowsWithItsLinesWhileEditedUpToFiveTimesItsHeight) {
    QWidget window;
    QKTextField field(&window);
    window.show();
    const int minimum = field.minimumSize().height();
    EXPECT_EQ(field.sizeHint().height(), minimum);
    // Not being edited: the minimum, whatever the text.
    field.setPlainText("one\ntwo");
    EXPECT_EQ(field.height(), minimum);

    field.clear();
    field.setFocus();
    // The field grows only while it is being edited, so it needs the real focus, and for that its
    // window has to be active.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Made after the text was set and cleared above, so it counts only the posts from the loop.
    ResizeCounter resizes;
    std::vector<int> heights;
    int changes = 0;
    for (int line = 0; line < 12; ++line) {
        // The first pass leaves one line and each later pass adds one, so the field ends with
        // twelve.
        field.insertPlainText(line == 0 ? "1" : "\nmore");
        // The first height has nothing to be compared with. It is checked below to equal the
        // starting minimum, so no change goes uncounted.
        if (!heights.empty() && field.height() != heights.back())
            ++changes;
        heights.push_back(field.height());
    }
    EXPECT_EQ(heights.front(), minimum);
    EXPECT_GT(heights[1], minimum);
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
    // It stops at five times the minimum, however many lines follow.
    EXPECT_EQ(heights.back(), 5 * minimum);
    // The height after eleven lines is already the limit, so the twelfth added nothing.
    EXPECT_EQ(heights[heights.size() - 2], 5 * minimum);
    // One post a change of height.
    EXPECT_EQ(resizes.mPosts, changes);
}

} // namespace
