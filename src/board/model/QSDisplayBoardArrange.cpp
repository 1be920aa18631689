// Aligning the selected items to the grid, as a column or a row, and cascading them.
#include "board/model/QSDisplayBoard.h"

#include "board/model/QSItem.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/ui/QSDialogFactory.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kColumnAlert =
    "Not all beats could be arranged because the column encountered the edge of the ruru rired.";
constexpr const char* kRowAlert =
    "Not all beats could be arranged because the row encountered the edge of the ruru rired.";

// When no dialog factory exists the message is dropped without a sign, and the caller carries on
// as if it had been shown.
void ShowAlert(const std::string& message) {
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
        const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
        dialogs->Alert(message, std::string(), 0, standard, nullptr, std::string(), std::string());
    }
}

// Whether the rectangle lies wholly within the area, in 64 bits.
bool Fits(const QSGenericRect<int>& rect, const QSGenericRect<int>& area) {
    // Touching edges count as inside: in an area from 0 to 100, a rectangle at x 90 with width 10
    // fits (100 <= 100), while width 11 does not. Adding as int could overflow for coordinates
    // near the int limit, hence the widening before each sum.
    return rect.x >= area.x && rect.y >= area.y &&
           static_cast<long long>(rect.x) + rect.width <=
               static_cast<long long>(area.x) + area.width &&
           static_cast<long long>(rect.y) + rect.height <=
               static_cast<long long>(area.y) + area.height;
}

} // namespace

// Grid alignment, the anchored first item of a line and the cascade all move items through here.
// The old rectangle has to be captured and handed to SetUndoValue before SetItemRect replaces it.
// The undo value is the address of a local, so it is valid only until this function returns.
void QSDisplayBoard::ArrangeItem(QSItem& item, const QSGenericRect<int>& rect) {
    const QSItemRectChange change{item.GetID(), item.GetRect()};
    SetUndoValue(QSBoardChangeCodes::kItemRect, reinterpret_cast<std::intptr_t>(&change));
    SetItemRect(item, rect, false);
}

void QSDisplayBoard::AlignSelectedItemsToGrid() {
    // A local copy, so the loop does not depend on the board's own selection while items are being
    // changed.
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    if (selected.empty())
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventAlignBeatsToGrid, QSUsageEvents::kCategoryRuruRired,
                        "");
    // Lives until the function returns, so the moves and the deselection below all happen while
    // this one scope is open.
    const QSUndoRecordingScope recording(*this, QSBoardChangeCodes::kArrangeAction, false);
    SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                 reinterpret_cast<std::intptr_t>(&mSubscriberID));
    for (const QSUUID& id : selected) {
        const std::shared_ptr<QSItem> item = FindListItem(id) ? FindItem(id) : nullptr;
        if (!item)
            continue;
        const QSGenericRect<int> rect = item->GetRect();
        // Only the origin is snapped; width and height pass through unchanged.
        const QSGenericPoint<int> origin = SnapPointToGrid({rect.x, rect.y});
        ArrangeItem(*item, {origin.x, origin.y, rect.width, rect.height});
    }
    // Of the arranging operations here, only this one clears the selection; column, row and
    // cascade make no such call.
    UnSelectAllItems();
    const QSGenericRect<int> area = GetDisplayArea();
    ForEachBoardDelegate(
        [this, &area](QSDisplayBoardDelegate& d) { d.InvalidateRect(*this, area); });
}

void QSDisplayBoard::AlignSelectedItemsAsColumn(const QSGenericPoint<int>& anchor) {
    AlignSelectedItemsInLine(anchor, true);
}

void QSDisplayBoard::AlignSelectedItemsAsRow(const QSGenericPoint<int>& anchor) {
    AlignSelectedItemsInLine(anchor, false);
}

// Column and row share this code and differ in sort key, direction of growth, alert text and
// codes. The first item after sorting fixes the line, and each later one is placed against its
// predecessor.
void QSDisplayBoard::AlignSelectedItemsInLine(const QSGenericPoint<int>& anchor, bool column) {
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    if (selected.size() < 2)
        return;
    TrackAnalyticsEvent(column ? QSUsageEvents::kEventAlignBeatsAsCol
                               : QSUsageEvents::kEventAlignBeatsAsRow,
                        QSUsageEvents::kCategoryRuruRired, "");
    const QSUndoRecordingScope recording(
        *this, column ? QSBoardChangeCodes::kColumnAction : QSBoardChangeCodes::kRowAction, false);
    SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                 reinterpret_cast<std::intptr_t>(&mSubscriberID));
    // Identifiers without a display item here take no place in the line.
    std::vector<std::shared_ptr<QSItem>> items;
    for (const QSUUID& id : selected)
        if (const std::shared_ptr<QSItem> item = FindListItem(id) ? FindItem(id) : nullptr)
            items.push_back(item);
    if (items.empty())
        return;
    // Position decides the order, not selection: a column goes top to bottom with x breaking ties,
    // a row left to right with y breaking ties. Items with identical origins may come out in
    // either order.
    std::sort(items.begin(), items.end(), [column](const auto& a, const auto& b) {
        const QSGenericRect<int>& ra = a->GetRect();
        const QSGenericRect<int>& rb = b->GetRect();
        return column ? std::pair(ra.y, ra.x) < std::pair(rb.y, rb.x)
                      : std::pair(ra.x, ra.y) < std::pair(rb.x, rb.y);
    });
    QSItem& first = *items.front();
    // The anchor (-1, -1) means none was given, so the first item stays where it is and the line
    // grows from there.
    if (anchor != QSGenericPoint<int>{-1, -1}) {
        const QSGenericPoint<int> origin = ApplySnapToGrid(anchor);
        const QSGenericRect<int> rect = first.GetRect();
        ArrangeItem(first, {origin.x, origin.y, rect.width, rect.height});
    }
    // Read again because the anchor may just have moved the item.
    const QSGenericRect<int> r0 = first.GetRect();
    const QSGenericRect<int> visible = GetActiveVisibleArea();
    // The offsets aim for an origin 100 before the item, but never below 0. With the visible area
    // at x 200, an item at x 500 gives 500 - 200 - 100 = 200, and one at x 30 gives 100 - 200 -
    // 100 = -200.
    if (!Fits(r0, visible))
        ScrollWindow(std::max(r0.x, 100) - visible.x - 100, std::max(r0.y, 100) - visible.y - 100,
                     nullptr, true);
    // Integer division, so a grid of 25 gives a gap of 12.
    const int gap = GetGridSize() / 2;
    std::vector<QSUUID> placed;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        // This item was moved in the previous pass, so its new rectangle carries the line forward.
        // In a column with gap 10, an item at y 40 with height 30 puts the next at y 80, sharing
        // its x.
        const QSGenericRect<int> rc = items[i]->GetRect();
        QSItem& next = *items[i + 1];
        const QSGenericRect<int> rn = next.GetRect();
        const QSItemRectChange change{next.GetID(), rn};
        SetUndoValue(QSBoardChangeCodes::kItemRect, reinterpret_cast<std::intptr_t>(&change));
        // In 64 bits: the line may run past the limits of int before it leaves the board.
        const long long x = column ? rc.x : static_cast<long long>(rc.x) + rc.width + gap;
        const long long y = column ? static_cast<long long>(rc.y) + rc.height + gap : rc.y;
        const QSGenericRect<int> area = GetDisplayArea();
        const bool fits = x >= area.x && y >= area.y &&
                          x + rn.width <= static_cast<long long>(area.x) + area.width &&
                          y + rn.height <= static_cast<long long>(area.y) + area.height;
        // Stops at the first item that does not fit, so at most one alert appears per run. Items
        // already placed keep their new positions, and the rest are not moved.
        if (!fits) {
            ShowAlert(column ? kColumnAlert : kRowAlert);
            break;
        }
        SetItemRect(next, {static_cast<int>(x), static_cast<int>(y), rn.width, rn.height}, false);
        placed.push_back(next.GetID());
    }
    // Walking backwards leaves the earliest placed item frontmost: for B, C, D the calls run D, C,
    // B. The item that starts the line is not in this list.
    for (auto id = placed.rbegin(); id != placed.rend(); ++id)
        MoveItemToFront(*id);
    const QSGenericRect<int> area = GetDisplayArea();
    ForEachBoardDelegate(
        [this, &area](QSDisplayBoardDelegate& d) { d.InvalidateRect(*this, area); });
}

void QSDisplayBoard::CascadeSelectedItems(const QSGenericPoint<int>& start) {
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    if (selected.size() < 2)
        return;
    // Only the start is snapped. Steps are half a grid, so with grid 20 and a snapped start of
    // (100, 60) the items go to (100, 60), (110, 70), (120, 80).
    QSGenericPoint<int> origin = ApplySnapToGrid(start);
    const int stepX = GetGridSize() / 2;
    const int stepY = GetGridSize() / 2;
    TrackAnalyticsEvent(QSUsageEvents::kEventCascadeBeats, QSUsageEvents::kCategoryRuruRired, "");
    const QSUndoRecordingScope recording(*this, QSBoardChangeCodes::kArrangeAction, false);
    SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                 reinterpret_cast<std::intptr_t>(&mSubscriberID));
    // Newest first: the last selected item stands at the start, the first selected in front.
    for (const QSUUID& id : selected) {
        // Each call puts its item above the ones before it, so stacking follows the loop order and
        // later items overlap earlier ones.
        MoveItemToFront(id);
        if (const std::shared_ptr<QSItem> item = FindListItem(id) ? FindItem(id) : nullptr) {
            const QSGenericRect<int> rect = item->GetRect();
            ArrangeItem(*item, {origin.x, origin.y, rect.width, rect.height});
        }
        // The step is taken even when the identifier had no item, which leaves an empty place in
        // the cascade; the column and row code closes such gaps instead.
        origin.x += stepX;
        origin.y += stepY;
    }
    const QSGenericRect<int> area = GetDisplayArea();
    ForEachBoardDelegate(
        [this, &area](QSDisplayBoardDelegate& d) { d.InvalidateRect(*this, area); });
}
