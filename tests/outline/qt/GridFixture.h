// A grid view in a scroll area over a data source of plain cells, with a delegate that writes
// down what the grid tells it, and mouse events with points that need not be whole.
#pragma once

#include "outline/qt/VZCollectionView.h"
#include "outline/qt/VZCollectionViewCell.h"
#include "outline/qt/VZCollectionViewProtocols.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// Counts its drags instead of running them.
class RecordingGridView : public VZCollectionView {
public:
    int mDrags = 0;

protected:
    // A real drag would run its own event loop until the mouse is released, which no test event
    // would end. Answering kIgnoreAction's Qt value, IgnoreAction, tells the grid that no target
    // took the data.
    Qt::DropAction execDrag(QDrag&) override {
        ++mDrags;
        return Qt::IgnoreAction;
    }
};

// One object is both data source and delegate, so the counters and the log sit together. The log
// holds the delegate's calls and the drops in the order they came, as short texts such as "select
// 3", which tests compare word for word.
class GridSource : public VZCollectionViewDataSource, public VZCollectionViewDelegate {
public:
    uint64_t numberOfCellsInCollectionView(VZCollectionView&) override {
        ++mCountQueries;
        return mCells;
    }
    // A cell the grid can give back is used first, and mMade counts only the new ones. Scrolling
    // that reuses cells therefore leaves mMade as it was.
    VZCollectionViewCell* cellForIndex(VZCollectionView& view, uint64_t) override {
        if (VZCollectionViewCell* cell = view.dequeueReusableCellWithIdentifier("cell"))
            return cell;
        ++mMade;
        return new VZCollectionViewCell("cell");
    }
    void refreshCell(VZCollectionView&, VZCollectionViewCell&) override { ++mRefreshed; }
    QStringList pasteboardTypesInCollectionView(VZCollectionView&) override {
        return {VZCollectionView::kSceneDragType};
    }
    std::unique_ptr<QMimeData> startDrag(VZCollectionView&) override {
        auto data = std::make_unique<QMimeData>();
        // The payload is fixed, so a drop of this data is logged with the type and then "scenes".
        data->setData(VZCollectionView::kSceneDragType, "scenes");
        return data;
    }
    void receiveDrag(VZCollectionView&, const QMimeData& data, const QString& type) override {
        mLog.push_back("drop " + type.toStdString() + " " + data.data(type).toStdString());
    }

    void didSelectCellAtIndex(VZCollectionView&, uint64_t index) override {
        mLog.push_back("select " + std::to_string(index));
    }
    void didDeselectCellAtIndex(VZCollectionView&, uint64_t index) override {
        mLog.push_back("deselect " + std::to_string(index));
    }
    void didDoubleClickCellAtIndex(VZCollectionView&, uint64_t index, uint32_t) override {
        mLog.push_back("double " + std::to_string(index));
    }
    // The key is logged whatever the answer is. A test sets mKeyResult to choose whether the grid
    // takes the key as handled.
    VZKeyResult keyEventForCellAtIndex(VZCollectionView&, QKeyEvent&, uint64_t index) override {
        mLog.push_back("key " + std::to_string(index));
        return mKeyResult;
    }
    void selectionChanged(VZCollectionView&) override { mLog.push_back("changed"); }
    void handleContextMenu(const QPoint&) override { mLog.push_back("menu"); }
    void draggingUpdatedAt(VZCollectionView&, const QPoint&) override {
        mLog.push_back("updated");
    }
    void draggingEndedAt(VZCollectionView&, const QPoint&) override { mLog.push_back("ended"); }
    void draggingExitedAt(VZCollectionView&, const QPoint&) override {
        mLog.push_back("exited");
    }

    uint64_t mCells = 0;
    int mMade = 0;
    int mRefreshed = 0;
    int mCountQueries = 0;
    VZKeyResult mKeyResult = VZKeyResult::kNotHandled;
    std::vector<std::string> mLog;
};

// A grid of the given cells in a scroll area whose viewport is the given size.
class GridFixture {
public:
    // Zero columns leaves the number to the grid. With the scroll bars and the frame off, the
    // viewport is exactly the size asked for, and since the area does not resize its widget, the
    // grid decides its own height. Its width is set to the viewport's at the start, and reloadData
    // comes last, once source, cell size and layout are in place.
    GridFixture(uint64_t cells, QSizeF cellSize, QSize viewport, uint64_t columns = 0) {
        mSource.mCells = cells;
        mArea.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mArea.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mArea.setFrameShape(QFrame::NoFrame);
        mArea.setWidgetResizable(false);
        mView = new RecordingGridView;
        mView->resize(viewport.width(), 0);
        mView->initCellSize(cellSize);
        mView->setDataSource(&mSource);
        mView->setDelegate(&mSource);
        mView->setAllowsMultipleSelection(true);
        if (columns > 0)
            mView->setDesiredNumberOfColumns(columns);
        // QScrollArea takes ownership of its widget here, so mView is never deleted by hand.
        mArea.setWidget(mView);
        mArea.resize(viewport);
        mArea.show();
        QApplication::processEvents();
        mView->reloadData();
    }

    // The scroll bar keeps the value within its range, so a y past the end scrolls to the end.
    void ScrollTo(int y) { mArea.verticalScrollBar()->setValue(y); }

    // A mouse event at a point of the view, held buttons as given.
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // mapTo is given a whole point, so the fraction is added again afterwards. For x 10.6
        // toPoint gives 11 and the rest is -0.4, which brings the mapped point back to 10.6 past
        // the view's edge.
        const QPointF window = mView->mapTo(mView->window(), at.toPoint()) +
                               (at - QPointF(at.toPoint()));
        QMouseEvent event(type, at, window, mView->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(mView, &event);
    }
    void Click(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
        // On release the held buttons no longer include the left one, as in Qt's own events.
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    // The centre of a cell.
    QPointF At(uint64_t index) const { return QRectF(mView->rectForCellAtIndex(index)).center(); }

    // Declared before mArea and so destroyed after it: the grid, which the area deletes, does not
    // outlive the source and delegate it points to.
    GridSource mSource;
    QScrollArea mArea;
    RecordingGridView* mView;
};

} // namespace qs::test
