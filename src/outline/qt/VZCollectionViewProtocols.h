// What the grid view asks of the object that supplies its cells and of the one that follows the
// writer's actions on them. The scene panes' view controller is both.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QKeyEvent;
class QMimeData;
class VZCollectionView;
class VZCollectionViewCell;

class VZCollectionViewDataSource {
public:
    virtual ~VZCollectionViewDataSource() = default;

    virtual uint64_t numberOfCellsInCollectionView(VZCollectionView& view) = 0;
    // A cell for the index, dequeued from the view where one waits; null leaves the index empty
    // until the next pass. The view takes the cell as its child.
    virtual VZCollectionViewCell* cellForIndex(VZCollectionView& view, uint64_t index) = 0;
    // Brings a placed cell up to date in place.
    virtual void refreshCell(VZCollectionView& view, VZCollectionViewCell& cell) = 0;
    // The drag types the view accepts drops of.
    virtual QStringList pasteboardTypesInCollectionView(VZCollectionView& view) = 0;
    // The data of a drag of the selected cells.
    [[nodiscard]] virtual std::unique_ptr<QMimeData> startDrag(VZCollectionView& view) = 0;
    virtual void receiveDrag(VZCollectionView& view, const QMimeData& data,
                             const QString& type) = 0;
};

// Result of keyEventForCellAtIndex: handled (go on with the next selected cell), handled (stop),
// not handled.
enum class VZKeyResult { kHandledContinue = 0, kHandledStop = 1, kNotHandled = 2 };

class VZCollectionViewDelegate {
public:
    virtual ~VZCollectionViewDelegate() = default;

    virtual void didSelectCellAtIndex(VZCollectionView&, uint64_t) {}
    virtual void didDeselectCellAtIndex(VZCollectionView&, uint64_t) {}
    // The core's modifier flags of the click.
    virtual void didDoubleClickCellAtIndex(VZCollectionView&, uint64_t, uint32_t) {}
    virtual VZKeyResult keyEventForCellAtIndex(VZCollectionView&, QKeyEvent&, uint64_t) {
        return VZKeyResult::kNotHandled;
    }
    virtual void desiredNumberOfColumnsChanged(VZCollectionView&) {}

    virtual void selectionChanged(VZCollectionView& view) = 0;
    // A point in the coordinates of the view's window.
    virtual void handleContextMenu(const QPoint& point) = 0;
    // Points in the view's coordinates.
    virtual void draggingUpdatedAt(VZCollectionView& view, const QPoint& point) = 0;
    virtual void draggingEndedAt(VZCollectionView& view, const QPoint& point) = 0;
    virtual void draggingExitedAt(VZCollectionView& view, const QPoint& point) = 0;
};
