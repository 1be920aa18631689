// The grid's selection: the set of selected cells, which the placed cells mirror, and the
// ordered list that gives the anchor (its first entry) and the current cell (its last).
#include "outline/qt/VZCollectionView.h"

#include "outline/qt/VZCollectionViewCell.h"
#include "outline/qt/VZCollectionViewProtocols.h"

#include <algorithm>

namespace {

// Each index stands once in the list, at the place it was added last.
void AppendToList(std::vector<int32_t>& list, int64_t index) {
    // Adding 4 to the list 3, 4, 5 gives 3, 5, 4: the anchor is still 3 and the current cell is
    // now 4.
    const auto entry = static_cast<int32_t>(index);
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    list.push_back(entry);
}

} // namespace

uint64_t VZCollectionView::currentIndex() const {
    return mSelectionList.empty() ? kNotFound : uint64_t(int64_t(mSelectionList.back()));
}

uint64_t VZCollectionView::anchorIndex() const {
    return mSelectionList.empty() ? kNotFound : uint64_t(int64_t(mSelectionList.front()));
}

// Both ends are included and may come in either order: 6 and 3 give location 3 and length 4.
VZIndexRange VZCollectionView::makeOrderedRange(int64_t from, int64_t to) {
    const int64_t low = std::min(from, to);
    const int64_t high = std::max(from, to);
    return {uint64_t(low), uint64_t(high - low + 1)};
}

void VZCollectionView::selectionListAddIndexes(int64_t from, int64_t to, bool replaceAll) {
    if (replaceAll)
        mSelectionList.clear();
    // Walks from the first argument towards the second, so the first ends up as anchor and the
    // second as current cell: 6 to 3 is stored as 6, 5, 4, 3. The test after the append lets equal
    // ends add one entry.
    const int64_t step = to >= from ? 1 : -1;
    for (int64_t index = from;; index += step) {
        AppendToList(mSelectionList, index);
        if (index == to)
            break;
    }
}

void VZCollectionView::applySelection(const std::set<uint64_t>& selection) {
    // An unchanged set sends no calls to the delegate, even if the caller has reordered the list.
    if (selection == mSelection)
        return;
    // The delegate hears of each index while the old set still holds.
    for (uint64_t index : mSelection) {
        // Only the difference is reported: going from 1, 2, 3 to 2, 3, 4 deselects 1 and selects
        // 4.
        if (selection.count(index))
            continue;
        if (VZCollectionViewCell* cell = cellAtIndex(index))
            cell->setSelected(false);
        if (mDelegate)
            mDelegate->didDeselectCellAtIndex(*this, index);
    }
    for (uint64_t index : selection) {
        if (mSelection.count(index))
            continue;
        if (VZCollectionViewCell* cell = cellAtIndex(index))
            cell->setSelected(true);
        if (mDelegate)
            mDelegate->didSelectCellAtIndex(*this, index);
    }
    // Replaced before selectionChanged, so that call, unlike the ones for each index, sees the new
    // set.
    mSelection = selection;
    if (mDelegate)
        mDelegate->selectionChanged(*this);
}

void VZCollectionView::selectCellAtIndex(uint64_t index, bool replaceAll) {
    // Returns before the list is touched, so a refused index leaves the list and the set as they
    // were.
    if (!mAllowsSelection || index >= mNumberOfCells)
        return;
    if (replaceAll)
        mSelectionList.clear();
    AppendToList(mSelectionList, int64_t(index));
    std::set<uint64_t> selection;
    if (!replaceAll && mAllowsMultipleSelection)
        selection = mSelection;
    selection.insert(index);
    applySelection(selection);
}

void VZCollectionView::selectCellsInRange(VZIndexRange range, bool replaceAll) {
    if (!mAllowsSelection || !mAllowsMultipleSelection)
        return;
    if (replaceAll)
        mSelectionList.clear();
    std::set<uint64_t> selection;
    if (!replaceAll)
        selection = mSelection;
    // The range is not checked against the number of cells; the caller must keep it inside the
    // grid. An empty range with replaceAll clears the selection.
    for (uint64_t index = range.location; index < range.location + range.length; ++index) {
        AppendToList(mSelectionList, int64_t(index));
        selection.insert(index);
    }
    applySelection(selection);
}

void VZCollectionView::extendSelectionWithCellAtIndex(uint64_t index) {
    if (!mAllowsSelection || !mAllowsMultipleSelection || index >= mNumberOfCells)
        return;
    // Must be read before the list is rebuilt, since rebuilding clears it. The anchor is then put
    // back as the first entry.
    const uint64_t anchor = anchorIndex();
    if (anchor == kNotFound) {
        selectCellAtIndex(index, true);
        return;
    }
    selectionListAddIndexes(int64_t(anchor), int64_t(index), true);
    const VZIndexRange range = makeOrderedRange(int64_t(anchor), int64_t(index));
    std::set<uint64_t> selection;
    for (uint64_t at = range.location; at < range.location + range.length; ++at)
        selection.insert(at);
    applySelection(selection);
}

void VZCollectionView::selectAllCells() {
    if (!mAllowsSelection || !mAllowsMultipleSelection)
        return;
    mSelectionList.clear();
    for (uint64_t index = 0; index < mNumberOfCells; ++index)
        mSelectionList.push_back(static_cast<int32_t>(index));
    mNumberOfCells = mDataSource ? mDataSource->numberOfCellsInCollectionView(*this) : 0;
    std::set<uint64_t> selection;
    // The indexes rise, so the hint at the end of the set spares a search for each insertion.
    for (uint64_t index = 0; index < mNumberOfCells; ++index)
        selection.insert(selection.end(), index);
    applySelection(selection);
}

void VZCollectionView::deselectAllCells() {
    // Cleared first, so a delegate called from applySelection already finds no anchor and no
    // current cell.
    mSelectionList.clear();
    applySelection({});
}

void VZCollectionView::deselectCellAtIndex(uint64_t index) {
    if (!isCellSelectedAtIndex(index))
        return;
    const auto entry = static_cast<int32_t>(index);
    // Removing the anchor makes the next entry the anchor: 3, 5, 4 without 3 leaves 5 as anchor
    // and 4 as current cell.
    mSelectionList.erase(std::remove(mSelectionList.begin(), mSelectionList.end(), entry),
                         mSelectionList.end());
    // Works on a copy because applySelection compares with mSelection; erasing in place would make
    // the two equal, and neither the cell nor the delegate would be told.
    std::set<uint64_t> selection = mSelection;
    selection.erase(index);
    applySelection(selection);
}
