// The program's grid view: equally sized cells in rows and columns, set as the widget of a
// scroll area, that keeps a cell widget only for the rows in view (and the current cell) and
// recycles the others through reuse queues. It keeps the selection as a set and an ordered list
// whose first entry is the anchor and whose last is the current cell, turns clicks, keys and
// drags into selection changes and scene drags, and leaves what they do to the scenes to its
// data source and delegate.
#pragma once

#include "views/qt/controller/QKControlledView.h"

#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QAbstractScrollArea;
class QDrag;
class QImage;
class QMimeData;
class QTimer;
class VZCollectionViewCell;
class VZCollectionViewDataSource;
class VZCollectionViewDelegate;

// A range of cell indexes.
struct VZIndexRange {
    uint64_t location = 0;
    uint64_t length = 0;
    bool operator==(const VZIndexRange&) const = default;
};

// One picture of a drag: a selected cell drawn faintly at its place in the dragged frame.
struct VZDragComponent {
    QString key;
    QRect frame;
    QImage image;
};

class VZCollectionView : public QKControlledView {
    Q_OBJECT

public:
    // No cell.
    static constexpr uint64_t kNotFound = uint64_t(std::numeric_limits<int64_t>::max());
    // A column or row count that is not fixed.
    static constexpr uint64_t kNotFixed = std::numeric_limits<uint64_t>::max();
    // The drag type of whole scenes.
    static constexpr const char* kSceneDragType = "application/x-quillstone-scrap-index";
    // Keys of the drag's pictures, with the cell's index.
    static constexpr const char* kDragComponentKey = "com.quillstone.vzcollection.drag.%1";

    explicit VZCollectionView(QWidget* parent = nullptr);
    ~VZCollectionView() override;

    // --- Set-up.
    VZCollectionViewDataSource* dataSource() const { return mDataSource; }
    // Not owned; takes the drop types the source names.
    void setDataSource(VZCollectionViewDataSource* source);
    VZCollectionViewDelegate* delegate() const { return mDelegate; }
    void setDelegate(VZCollectionViewDelegate* delegate) { mDelegate = delegate; }
    QSizeF cellSize() const { return mCellSize; }
    // Stores the size and lays out again; initCellSize only stores it.
    void setCellSize(const QSizeF& size);
    void initCellSize(const QSizeF& size) { mCellSize = size; }
    uint64_t desiredNumberOfColumns() const { return mDesiredNumberOfColumns; }
    void setDesiredNumberOfColumns(uint64_t columns);
    uint64_t desiredNumberOfRows() const { return mDesiredNumberOfRows; }
    void setDesiredNumberOfRows(uint64_t rows);
    uint64_t numberOfColumns() const { return mNumberOfColumns; }
    void setNumberOfColumns(uint64_t columns) { mNumberOfColumns = columns; }
    uint64_t numberOfRows() const { return mNumberOfRows; }
    void setNumberOfRows(uint64_t rows) { mNumberOfRows = rows; }
    uint64_t numberOfCells() const { return mNumberOfCells; }
    void setNumberOfCells(uint64_t cells) { mNumberOfCells = cells; }
    // Moves and sizes the view, then lays it out.
    void setFrame(const QRect& frame);

    // --- Data.
    // Every cell discarded and made again from the data source; deferred between beginChanges
    // and commitChanges.
    void reloadData();
    // The placed cells brought up to date in place.
    void refreshData();
    // Leaves any pending changes and reloads.
    void restart();
    void beginChanges() { mUpdatingData = true; }
    void commitChanges();

    // --- Cells.
    // The last idle cell of the identifier, made ready for reuse; null when there is none.
    VZCollectionViewCell* dequeueReusableCellWithIdentifier(const QString& identifier);
    VZCollectionViewCell* cellAtIndex(uint64_t index) const;
    void queueCell(VZCollectionViewCell* cell);
    const std::map<uint64_t, VZCollectionViewCell*>& visibleCells() const { return mVisibleCells; }
    size_t queuedCellCount() const;

    // --- Geometry.
    void updateLayout();
    // Whole rows that meet the visible rectangle.
    VZIndexRange visibleRange() const;
    // The part of the view its scroll area shows; the whole view outside a scroll area.
    QRect visibleRect() const;
    QRect rectForCellAtIndex(uint64_t index) const;
    QPointF positionOfCellAtIndex(uint64_t index) const;
    // kNotFound outside the view; may be at or past numberOfCells in the last row.
    uint64_t indexOfCellAtPoint(const QPointF& point) const;
    uint64_t indexOfCellAtPosition(const QPointF& position) const;
    uint64_t indexOfCellAtMouse() const;
    std::set<uint64_t> indexesOfCellsInRect(const QRectF& rect) const;

    // --- Scrolling.
    void scrollToCellAtIndex(int64_t index);
    void scrollCellToTop(int64_t index);
    QAbstractScrollArea* enclosingScrollArea() const;

    // --- Hover.
    void hoverOverCellAtIndex(uint64_t index);
    void hoverOutOfCellAtIndex(uint64_t index);
    void hoverOutOfLastCell() { hoverOutOfCellAtIndex(mLastHoverCellIndex); }

    // --- Selection.
    uint64_t currentIndex() const;
    uint64_t anchorIndex() const;
    bool isCellSelectedAtIndex(uint64_t index) const { return mSelection.count(index) != 0; }
    static VZIndexRange makeOrderedRange(int64_t from, int64_t to);
    void selectionListAddIndexes(int64_t from, int64_t to, bool replaceAll);
    void applySelection(const std::set<uint64_t>& selection);
    void selectCellAtIndex(uint64_t index, bool replaceAll);
    void selectCellsInRange(VZIndexRange range, bool replaceAll);
    void extendSelectionWithCellAtIndex(uint64_t index);
    void selectAllCells();
    void deselectAllCells();
    void deselectCellAtIndex(uint64_t index);
    const std::set<uint64_t>& selection() const { return mSelection; }
    std::vector<int32_t> selectionList() const { return mSelectionList; }
    void setSelectionList(const std::vector<int32_t>& list) { mSelectionList = list; }
    bool allowsSelection() const { return mAllowsSelection; }
    void setAllowsSelection(bool allows) { mAllowsSelection = allows; }
    bool allowsMultipleSelection() const { return mAllowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows) { mAllowsMultipleSelection = allows; }
    bool unselectOnMouseUp() const { return mUnselectOnMouseUp; }
    void setUnselectOnMouseUp(bool unselect) { mUnselectOnMouseUp = unselect; }

    // --- Keys: the movement commands of the desktop's key bindings. Left and right moves do not
    // scroll; up and down moves do.
    void moveLeft();
    void moveLeftAndModifySelection();
    void moveRight();
    void moveRightAndModifySelection();
    void moveUp();
    void moveUpAndModifySelection();
    void moveDown();
    void moveDownAndModifySelection();
    void moveToBeginningOfDocument() { scrollToBeginningOfDocument(); }
    void moveToEndOfDocument() { scrollToEndOfDocument(); }
    // These two replace the selection rather than extend it.
    void moveToBeginningOfDocumentAndModifySelection();
    void moveToEndOfDocumentAndModifySelection();
    void scrollPageUp();
    void scrollPageDown();
    void scrollToBeginningOfDocument();
    void scrollToEndOfDocument();

    // --- Drags.
    // The union of the placed, selected cells' frames.
    QRect draggingFrame() const;
    std::vector<VZDragComponent> prepareDragComponents(const QRect& frame);
    // The picture of a drag: its components over the dragged frame.
    QImage dragImage(const QRect& frame);
    static Qt::DropActions draggingSourceOperationMask(bool local);
    // A drag without data, or one that offers scenes.
    static bool acceptsDrop(const QMimeData* data);
    bool isAutoScrolling() const;
    // Scrolls toward a point of the view beyond the part in view.
    void autoscroll(const QPoint& point);

    // --- Right clicks.
    void rightMouseDown(QMouseEvent* event);

protected:
    // Runs the drag; the drop's action.
    virtual Qt::DropAction execDrag(QDrag& drag);
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The left press kept until its release.
    struct MouseDown {
        QPointF windowPosition;
        Qt::KeyboardModifiers modifiers;
    };

    void addMissingCells();
    void removeInvisibleCells();
    void reorderCells();
    void discardCells();
    // The column count the geometry divides by: at least 1.
    uint64_t divisorColumns() const;
    void mouseDown(QMouseEvent* event, int clickCount);
    // The key's command of the desktop's bindings; false when it names none the view knows.
    bool interpretKeyEvent(const QKeyEvent& event);
    void finishRightMouseDown(const QPointF& windowPosition);
    void dragSelectedCells();
    void autoScrollWithTimer();
    void stopAutoScroll();
    void scrollViewDidScroll();
    void followScrollArea();
    // Scrolls the rectangle into view; true when the view moved.
    bool scrollRectToVisible(const QRect& rect);

    bool mAllowsSelection = true;
    bool mAllowsMultipleSelection = false;
    bool mDragging = false;
    VZCollectionViewDataSource* mDataSource = nullptr;
    VZCollectionViewDelegate* mDelegate = nullptr;
    uint64_t mDesiredNumberOfColumns = kNotFixed;
    uint64_t mDesiredNumberOfRows = kNotFixed;
    uint64_t mNumberOfColumns = 0;
    uint64_t mNumberOfRows = 0;
    uint64_t mNumberOfCells = 0;
    QSizeF mCellSize{32, 32};
    uint64_t mLastHoverCellIndex = std::numeric_limits<uint64_t>::max();
    // Idle cells stay hidden children of the view, so that none becomes a window of its own.
    std::map<QString, std::vector<VZCollectionViewCell*>> mReusableCellQueues;
    // Cells dequeued during a pass of addMissingCells, until they are placed.
    std::vector<VZCollectionViewCell*> mHandedOut;
    // Placed cells are children of the view.
    std::map<uint64_t, VZCollectionViewCell*> mVisibleCells;
    std::set<uint64_t> mSelection;
    std::vector<int32_t> mSelectionList;
    bool mUnselectOnMouseUp = false;
    bool mUpdatingData = false;
    bool mCalledReloadData = false;
    // Set while the layout sizes the view, whose resize then lays nothing out again.
    bool mSettingFrame = false;
    std::optional<MouseDown> mMouseDownEvent;
    QTimer* mAutoScrollTimer = nullptr;
    QPointer<QAbstractScrollArea> mScrollArea;
    // The area's viewport, whose size the view follows.
    QPointer<QWidget> mViewport;
};
