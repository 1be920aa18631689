/*
 * Turns a cell count and a cell size into the view's own size, then makes the placed cells match
 * the rectangle that the scroll area shows. Resizes, new settings and reloads go through
 * updateLayout, which moves the placed cells, queues those out of view and asks the data source
 * for the missing ones; scrolling runs just the last two steps. Cells are tracked in three places:
 * placed by index, idle in a queue by identifier, or handed out between dequeuing and placing.
 * Between beginChanges and commitChanges, layout and reload are put off.
 */
#include "outline/qt/VZCollectionView.h"

#include "outline/qt/VZCollectionViewCell.h"
#include "outline/qt/VZCollectionViewProtocols.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// A count from a single-precision quotient; a quotient that is no finite count is none.
uint64_t CountOf(float value) {
    // A division by zero gives infinity or NaN, and converting either to an integer is undefined,
    // so they are caught before the cast.
    if (!std::isfinite(value) || value <= 0)
        return 0;
    return uint64_t(value);
}

} // namespace

VZCollectionView::VZCollectionView(QWidget* parent) : QKControlledView(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    updateLayout();
    reloadData();
}

VZCollectionView::~VZCollectionView() = default;

void VZCollectionView::setDataSource(VZCollectionViewDataSource* source) {
    mDataSource = source;
    // The drop types are asked for just here, and the cells are not reloaded; a source whose types
    // change has to be set again, and new cells need reloadData.
    setAcceptDrops(source && !source->pasteboardTypesInCollectionView(*this).isEmpty());
}

void VZCollectionView::setCellSize(const QSizeF& size) {
    mCellSize = size;
    updateLayout();
}

void VZCollectionView::setDesiredNumberOfColumns(uint64_t columns) {
    mDesiredNumberOfColumns = columns;
    // The delegate hears of the change before the layout, so a cell size it stores during this
    // call is the one the layout uses.
    if (mDelegate)
        mDelegate->desiredNumberOfColumnsChanged(*this);
    updateLayout();
}

void VZCollectionView::setDesiredNumberOfRows(uint64_t rows) {
    mDesiredNumberOfRows = rows;
    updateLayout();
}

void VZCollectionView::setFrame(const QRect& frame) {
    // The flag keeps resizeEvent from laying out during setGeometry; the layout runs once, below,
    // even when only the position changed.
    mSettingFrame = true;
    setGeometry(frame);
    mSettingFrame = false;
    updateLayout();
}

void VZCollectionView::resizeEvent(QResizeEvent* event) {
    QKControlledView::resizeEvent(event);
    if (!mSettingFrame)
        updateLayout();
}

// --- Layout.

void VZCollectionView::updateLayout() {
    // Nothing is lost by leaving here: commitChanges clears the flag and then lays out or reloads.
    if (mUpdatingData)
        return;
    const double cellWidth = mCellSize.width();
    const double cellHeight = mCellSize.height();
    // A cell without an area lays out nothing.
    const bool sized = cellWidth > 0 && cellHeight > 0;
    int width = this->width();
    uint64_t columns = 0;
    // With no fixed counts, a width of 100 and cells of 32 by 32 give floor(3.125) = 3 columns;
    // ten cells then need ceil(10 / 3) = 4 rows, and the view becomes 128 high while its width
    // stays 100.
    if (mDesiredNumberOfColumns == kNotFixed) {
        if (sized)
            columns = CountOf(std::floor(float(width) / float(cellWidth)));
    } else {
        columns = mDesiredNumberOfColumns;
        // A fixed column count decides the width instead: 4 columns of 32 make the view 128 wide,
        // up to the largest size Qt allows a widget.
        width = int(std::min<double>(double(columns) * cellWidth, QWIDGETSIZE_MAX));
    }
    uint64_t rows = 0;
    if (mDesiredNumberOfRows == kNotFixed) {
        if (columns > 0 && sized)
            rows = CountOf(std::ceil(float(mNumberOfCells) / float(columns)));
    } else {
        rows = mDesiredNumberOfRows;
    }
    mNumberOfColumns = columns;
    mNumberOfRows = rows;
    const int height = sized ? int(std::min<double>(double(rows) * cellHeight, QWIDGETSIZE_MAX))
                             : 0;
    // Resizing sends a resize event, which would start this layout again from within itself if the
    // flag were not set.
    if (width != this->width() || height != this->height()) {
        mSettingFrame = true;
        resize(width, height);
        mSettingFrame = false;
    }
    // The new column count must be stored by now, as all three steps read it. Cells out of view
    // are queued before the missing ones are requested, so that the data source can reuse them in
    // the same pass.
    reorderCells();
    removeInvisibleCells();
    addMissingCells();
}

uint64_t VZCollectionView::divisorColumns() const {
    // Before a layout finds room for a column the count is 0, and the index arithmetic would
    // divide by zero.
    return std::max<uint64_t>(mNumberOfColumns, 1);
}

VZIndexRange VZCollectionView::visibleRange() const {
    // Example with 3 columns, 10 cells of height 32 and a visible part from y = 40 to 100: the
    // first row is floor(1.25) = 1 and the end row is ceil(3.125) = 4. The range starts at cell 3
    // and ends at min(4 * 3 - 1, 9) = 9, which gives location 3 and length 7.
    if (mNumberOfColumns == 0 || mCellSize.height() <= 0 || mNumberOfCells == 0)
        return {};
    const QRect visible = visibleRect();
    const float cellHeight = float(mCellSize.height());
    const uint64_t firstRow = CountOf(std::floor(float(visible.y()) / cellHeight));
    const uint64_t endRow =
        CountOf(std::ceil(float(visible.y() + visible.height()) / cellHeight));
    const uint64_t first = firstRow * mNumberOfColumns;
    // An end row of 0 has to leave here, because the unsigned subtraction below would wrap around
    // to a huge index.
    if (endRow == 0 || first >= mNumberOfCells)
        return {};
    const uint64_t last = std::min(endRow * mNumberOfColumns - 1, mNumberOfCells - 1);
    if (last < first)
        return {};
    return {first, last - first + 1};
}

QRect VZCollectionView::visibleRect() const {
    if (const QAbstractScrollArea* area = enclosingScrollArea()) {
        // Inside the viewport a scrolled view has a negative position: at y = -40 its shown part
        // starts at 40. The intersection cuts off whatever part of the viewport reaches past the
        // view.
        const QRect shown(-pos(), area->viewport()->size());
        return shown & rect();
    }
    return rect();
}

QRect VZCollectionView::rectForCellAtIndex(uint64_t index) const {
    if (index >= mNumberOfCells)
        return {};
    const uint64_t columns = divisorColumns();
    // Cells run row by row: with 3 columns of 32 by 32, index 7 is column 1 of row 2 and stands at
    // (32, 64).
    return QRectF((index % columns) * mCellSize.width(), (index / columns) * mCellSize.height(),
                  mCellSize.width(), mCellSize.height())
        .toRect();
}

QPointF VZCollectionView::positionOfCellAtIndex(uint64_t index) const {
    if (index >= mNumberOfCells)
        return {};
    const uint64_t columns = divisorColumns();
    return QPointF(double(index % columns), double(index / columns));
}

uint64_t VZCollectionView::indexOfCellAtPoint(const QPointF& point) const {
    if (point.x() < 0 || point.y() < 0 || point.x() >= width() || point.y() >= height())
        return kNotFound;
    if (mCellSize.width() <= 0 || mCellSize.height() <= 0)
        return kNotFound;
    // A point right of the last column is no cell, rather than the next row's first.
    const double column = std::floor(point.x() / mCellSize.width());
    if (mNumberOfColumns > 0 && column >= double(mNumberOfColumns))
        return kNotFound;
    const double index =
        double(divisorColumns()) * std::floor(point.y() / mCellSize.height()) + column;
    // The comparison is done in floating point before the cast, since converting a value too large
    // for the integer is undefined.
    if (index >= double(kNotFound))
        return kNotFound;
    return uint64_t(index);
}

uint64_t VZCollectionView::indexOfCellAtPosition(const QPointF& position) const {
    // The position counts columns and rows, not pixels, and reverses positionOfCellAtIndex: (1, 2)
    // with 3 columns is index 7. An empty place in the last row gives kNotFound here, unlike in
    // indexOfCellAtPoint.
    if (position.x() < 0 || position.y() < 0 || position.x() >= double(mNumberOfColumns) ||
        position.y() >= double(mNumberOfRows))
        return kNotFound;
    const uint64_t index =
        uint64_t(std::floor(position.y())) * mNumberOfColumns + uint64_t(std::floor(position.x()));
    return index < mNumberOfCells ? index : kNotFound;
}

uint64_t VZCollectionView::indexOfCellAtMouse() const {
    return indexOfCellAtPoint(mapFromGlobal(QCursor::pos()));
}

std::set<uint64_t> VZCollectionView::indexesOfCellsInRect(const QRectF& rect) const {
    std::set<uint64_t> indexes;
    // Looks through the placed cells alone, so a cell scrolled out of view is not reported even if
    // its place meets the rectangle.
    for (const auto& [index, cell] : mVisibleCells) {
        if (QRectF(cell->geometry()).intersects(rect))
            indexes.insert(index);
    }
    return indexes;
}

// --- Cells.

void VZCollectionView::addMissingCells() {
    if (!mDataSource)
        return;
    const VZIndexRange range = visibleRange();
    for (uint64_t index = range.location; index < range.location + range.length; ++index) {
        // Cells already placed are kept as they are, which makes a repeated pass cheap and keeps
        // their state.
        if (mVisibleCells.count(index))
            continue;
        VZCollectionViewCell* cell = mDataSource->cellForIndex(*this, index);
        // The place stays empty, and the source is asked again on the next pass.
        if (!cell)
            continue;
        // A dequeued cell leaves the hands of the view's queues for its place.
        mHandedOut.erase(std::remove(mHandedOut.begin(), mHandedOut.end(), cell),
                         mHandedOut.end());
        if (isCellSelectedAtIndex(index))
            cell->setSelected(true);
        cell->setIndex(int64_t(index));
        if (cell->parentWidget() != this)
            cell->setParent(this);
        cell->setGeometry(rectForCellAtIndex(index));
        // Both queueCell and a change of parent hide a widget, so the cell has to be shown
        // explicitly, after it has its place.
        cell->show();
        mVisibleCells[index] = cell;
    }
    // Cells dequeued but not returned wait in their queues again.
    for (VZCollectionViewCell* out : mHandedOut)
        mReusableCellQueues[out->cellIdentifier()].push_back(out);
    mHandedOut.clear();
}

void VZCollectionView::removeInvisibleCells() {
    const VZIndexRange range = visibleRange();
    const uint64_t current = currentIndex();
    // The cells are collected first because queueCell erases from mVisibleCells, which would
    // invalidate the iterator of a loop running over it.
    std::vector<VZCollectionViewCell*> leaving;
    for (const auto& [index, cell] : mVisibleCells) {
        const bool inView = index >= range.location && index < range.location + range.length;
        if (!inView && index != current)
            leaving.push_back(cell);
    }
    for (VZCollectionViewCell* cell : leaving)
        queueCell(cell);
}

void VZCollectionView::reorderCells() {
    for (const auto& [index, cell] : mVisibleCells)
        cell->setGeometry(rectForCellAtIndex(index));
}

void VZCollectionView::queueCell(VZCollectionViewCell* cell) {
    if (!cell)
        return;
    // Must come before the index is reset below. An unplaced cell's index of -1 converts to the
    // largest uint64, where nothing is placed, and the pointer comparison keeps a different cell
    // at the same index from being dropped.
    auto placed = mVisibleCells.find(uint64_t(cell->index()));
    if (placed != mVisibleCells.end() && placed->second == cell)
        mVisibleCells.erase(placed);
    // A cell that keeps the focus would hand it to a widget far off; the view keeps it.
    if (cell->isAncestorOf(QWidget::focusWidget()) || cell->hasFocus())
        setFocus(Qt::OtherFocusReason);
    cell->hide();
    cell->setIndex(-1);
    mReusableCellQueues[cell->cellIdentifier()].push_back(cell);
}

VZCollectionViewCell*
VZCollectionView::dequeueReusableCellWithIdentifier(const QString& identifier) {
    // A lookup with find, unlike the subscript operator, leaves no empty queue behind for an
    // identifier not seen before.
    auto queue = mReusableCellQueues.find(identifier);
    if (queue == mReusableCellQueues.end() || queue->second.empty())
        return nullptr;
    // The view keeps track of the cell until the data source hands it back to be placed.
    VZCollectionViewCell* cell = queue->second.back();
    queue->second.pop_back();
    mHandedOut.push_back(cell);
    cell->prepareForReuse();
    return cell;
}

size_t VZCollectionView::queuedCellCount() const {
    size_t count = 0;
    for (const auto& [identifier, queue] : mReusableCellQueues)
        count += queue.size();
    return count;
}

VZCollectionViewCell* VZCollectionView::cellAtIndex(uint64_t index) const {
    auto placed = mVisibleCells.find(index);
    // Null also for a valid index whose cell is out of view and has no widget.
    return placed == mVisibleCells.end() ? nullptr : placed->second;
}

// --- Data.

// A discarded cell goes once the event being handled is done: a command chosen from a cell's
// own menu rebuilds the cells while Qt is still delivering the click to the cell.
void VZCollectionView::discardCells() {
    const auto discard = [](VZCollectionViewCell* cell) {
        // Deletion waits for the event loop, so the cell is hidden now; otherwise it would stay on
        // screen among its replacements.
        cell->hide();
        cell->deleteLater();
    };
    for (const auto& [index, cell] : mVisibleCells)
        discard(cell);
    for (const auto& [identifier, queue] : mReusableCellQueues)
        for (VZCollectionViewCell* cell : queue)
            discard(cell);
    for (VZCollectionViewCell* cell : mHandedOut)
        discard(cell);
    // The containers are emptied right away, so that no later pass reaches a cell that is only
    // waiting for its deletion.
    mVisibleCells.clear();
    mReusableCellQueues.clear();
    mHandedOut.clear();
}

void VZCollectionView::reloadData() {
    if (mUpdatingData) {
        // Just noted here; commitChanges carries it out, once, however many reloads were
        // requested.
        mCalledReloadData = true;
        return;
    }
    discardCells();
    // Layout and index checks rely on this stored count until the next reload, so a source that
    // gains or loses cells has to cause one.
    mNumberOfCells = mDataSource ? mDataSource->numberOfCellsInCollectionView(*this) : 0;
    const QSizeF laidOut = mCellSize;
    updateLayout();
    addMissingCells();
    // A source that measures its cells as it makes them (initCellSize) may have changed the
    // size the layout used: the cells are laid out once more at the size they took.
    if (mCellSize != laidOut)
        updateLayout();
}

void VZCollectionView::refreshData() {
    if (!mDataSource)
        return;
    // Neither the cell count nor the layout is looked at again, so this suits changed contents,
    // not added or removed cells.
    for (const auto& [index, cell] : mVisibleCells)
        mDataSource->refreshCell(*this, *cell);
}

void VZCollectionView::restart() {
    // Cleared first, or reloadData would only note the request and return.
    mUpdatingData = false;
    mCalledReloadData = false;
    reloadData();
    mMouseDownEvent.reset();
    update();
}

void VZCollectionView::commitChanges() {
    // Both branches below return early while this flag is set, so it has to be cleared before
    // them.
    mUpdatingData = false;
    if (mCalledReloadData)
        reloadData();
    else
        updateLayout();
    mCalledReloadData = false;
}

// --- Scrolling.

QAbstractScrollArea* VZCollectionView::enclosingScrollArea() const {
    QWidget* viewport = parentWidget();
    if (!viewport)
        return nullptr;
    // A scroll area holds its widget inside its viewport, so the area is the grandparent. The
    // viewport check rules out a view that stands elsewhere within a scroll area.
    auto* area = qobject_cast<QAbstractScrollArea*>(viewport->parentWidget());
    return area && area->viewport() == viewport ? area : nullptr;
}

bool VZCollectionView::event(QEvent* event) {
    // Being set as a scroll area's widget changes the view's parent, and this event is how the
    // view learns of its new area.
    if (event->type() == QEvent::ParentChange)
        followScrollArea();
    return QKControlledView::event(event);
}

// The view follows the scroll area it stands in: its scrolling places cells, and without a
// fixed column count it takes the width of the area's viewport.
void VZCollectionView::followScrollArea() {
    // The old area is let go before the new one is taken, or its scroll bars would go on driving
    // this view. Both pointers are QPointers, so an area that has been destroyed is skipped.
    if (mViewport)
        mViewport->removeEventFilter(this);
    if (mScrollArea) {
        disconnect(mScrollArea->verticalScrollBar(), nullptr, this, nullptr);
        disconnect(mScrollArea->horizontalScrollBar(), nullptr, this, nullptr);
    }
    mScrollArea = enclosingScrollArea();
    mViewport = mScrollArea ? mScrollArea->viewport() : nullptr;
    if (!mScrollArea)
        return;
    mViewport->installEventFilter(this);
    connect(mScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &VZCollectionView::scrollViewDidScroll);
    connect(mScrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &VZCollectionView::scrollViewDidScroll);
}

bool VZCollectionView::eventFilter(QObject* watched, QEvent* event) {
    if (mViewport && watched == mViewport && event->type() == QEvent::Resize) {
        // With a fixed column count the viewport's width does not affect the layout, but other
        // rows may have come into view, so only the placed cells are worked out again.
        if (mDesiredNumberOfColumns == kNotFixed)
            resize(mViewport->width(), height());
        else
            scrollViewDidScroll();
    }
    return QKControlledView::eventFilter(watched, event);
}

void VZCollectionView::scrollViewDidScroll() {
    removeInvisibleCells();
    addMissingCells();
    update();
}

bool VZCollectionView::scrollRectToVisible(const QRect& rect) {
    QAbstractScrollArea* area = enclosingScrollArea();
    if (!area || rect.isEmpty())
        return false;
    // Taken before any scrolling; the checks on the top and left edges add the distance moved so
    // far to it. With rows 0 to 99 in view, a rectangle from 96 to 127 moves the bar by 127 - 99 =
    // 28, and its top at 96 then lies below the new upper edge at 28.
    const QRect visible = visibleRect();
    QScrollBar* vertical = area->verticalScrollBar();
    QScrollBar* horizontal = area->horizontalScrollBar();
    const int oldY = vertical->value();
    const int oldX = horizontal->value();
    // The least move that shows the rectangle, its top-left corner first when it is larger.
    if (rect.bottom() > visible.bottom())
        vertical->setValue(oldY + rect.bottom() - visible.bottom());
    if (rect.top() < visible.top() + (vertical->value() - oldY))
        vertical->setValue(rect.top());
    if (rect.right() > visible.right())
        horizontal->setValue(oldX + rect.right() - visible.right());
    if (rect.left() < visible.left() + (horizontal->value() - oldX))
        horizontal->setValue(rect.left());
    // The bars clamp values to their range, so comparing the values tells whether anything moved;
    // a call to setValue alone does not.
    return vertical->value() != oldY || horizontal->value() != oldX;
}

void VZCollectionView::scrollToCellAtIndex(int64_t index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || uint64_t(index) >= mNumberOfCells)
        return;
    if (scrollRectToVisible(rectForCellAtIndex(uint64_t(index)))) {
        removeInvisibleCells();
        addMissingCells();
    }
}

void VZCollectionView::scrollCellToTop(int64_t index) {
    if (index < 0 || uint64_t(index) >= mNumberOfCells)
        return;
    const QRect cell = rectForCellAtIndex(uint64_t(index));
    // A rectangle as large as the visible part fits only with its top at the upper edge: for a
    // cell at y = 64 and 100 visible rows from 0, it spans 64 to 163 and the bar moves by 163 - 99
    // = 64. A cell near the end stops lower, where the bar reaches its maximum.
    if (scrollRectToVisible(QRect(cell.topLeft(), visibleRect().size()))) {
        removeInvisibleCells();
        addMissingCells();
    }
}

// --- Hover.

void VZCollectionView::hoverOverCellAtIndex(uint64_t index) {
    if (index == mLastHoverCellIndex)
        return;
    // Before the first hover the last index is the largest uint64, where no cell is placed, so
    // this does nothing.
    hoverOutOfCellAtIndex(mLastHoverCellIndex);
    if (VZCollectionViewCell* cell = cellAtIndex(index))
        cell->setHovering(true);
    mLastHoverCellIndex = index;
}

void VZCollectionView::hoverOutOfCellAtIndex(uint64_t index) {
    if (VZCollectionViewCell* cell = cellAtIndex(index))
        cell->setHovering(false);
}
