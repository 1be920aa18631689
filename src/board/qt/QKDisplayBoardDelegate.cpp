/*
 * Carries out in the view what the board announces, and answers the board's questions about
 * activity and scroll position. The saved scroll origin, the count of pushed notification filters
 * and the flag that marks a data sync link calls that arrive apart. A reload runs
 * WillInitFromScript, then DidInitFromScript, which finishes in a task queued on the main thread;
 * the filter pushed by the first must be popped by the second. Focus changes and undo meet in the
 * card controls: where the board reports no change of selection, the delegate focuses the control
 * itself.
 */
#include "board/qt/QKDisplayBoardDelegate.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/qt/QKBoardScrollView.h"
#include "board/qt/QKBoardView.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSMainThread.h"
#include "core/base/QSScopedAction.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"
#include "windows/display/QSSplitViewState.h"

#include <QPointer>
#include <QScrollBar>

#include <stdexcept>

namespace {

constexpr const char* kBufferedZoomChanged = "Buffered Board Zoom was Changed";
constexpr const char* kBufferedScriptChanged = "Buffered Script Changed Message";
constexpr QSItemType kSceneCard = 4;

QSGenericRect<int> Grown(const QSGenericRect<int>& r, int by) {
    // Moves the origin out and widens by twice as much, so all four sides gain the same: {10, 20,
    // 30, 40} by 10 gives {0, 10, 50, 60}.
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

QSSplitView* ActiveSplitView() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveSplitView() : nullptr;
}

// The card's colour is the one that stands for none, which the theme paints.
bool TakesThemeBackground(const QSItem& item, const QSListItem* listItem) {
    const QSAttributeValue<QSColor>* color =
        listItem != nullptr ? listItem->GetAttributeValue(QSListItemKeys::kColor) : nullptr;
    return color != nullptr && color->GetValue() == item.GetDefaultBackgroundColor();
}

bool ShownIn(const QScrollBar* bar, const QWidget* scroll) {
    // Asks whether the bar would show with its scroll view, which holds even while the window
    // itself is hidden.
    return bar != nullptr && bar->isVisibleTo(scroll);
}

} // namespace

QKDisplayBoardDelegate::QKDisplayBoardDelegate(QKBoardView& view) : mView(view) {}

QKDisplayBoardDelegate::~QKDisplayBoardDelegate() {
    QSNotificationCenter* center = QSNotificationCenter::Instance();
    if (center == nullptr)
        return;
    center->RemoveObserver(this, "");
    // The filters sit in the centre that the whole program shares, so one left behind would go on
    // holding back notifications after this view is gone.
    for (; mPushedFilters > 0; --mPushedFilters)
        center->PopNameFilter();
}

bool QKDisplayBoardDelegate::IsActive() {
    if (QSIsMainThread())
        return mView.IsActive();
    bool active = false;
    // The call waits for the main thread, so the reference to the local stays good; the guarded
    // pointer answers false for a view destroyed before the task runs.
    QSRunOnMainThreadSync([view = QPointer<QKBoardView>(&mView), &active] {
        active = view != nullptr && view->IsActive();
    });
    return active;
}

void QKDisplayBoardDelegate::DidSelectItem(QSDisplayBoard&, const QSUUID& id) {
    if (id.is_nil())
        mView.update();
    else
        mView.SetNeedsDisplayForItem(id);
}

void QKDisplayBoardDelegate::DidUnselectItem(QSDisplayBoard& board, const QSUUID& id) {
    DidSelectItem(board, id);
}

void QKDisplayBoardDelegate::DoResetOfRects(std::list<QSUUID>& ids) {
    const std::shared_ptr<QSDisplayBoard> board = mView.GetBoard();
    auto* ruruRired = dynamic_cast<QSBeatDisplayBoard*>(board.get());
    if (ruruRired == nullptr)
        return;
    // Each connector of the cards lays itself out again from its two ends.
    ruruRired->VisitPeerLinks(
        ids,
        [this, ruruRired](QSListItem* link, const std::shared_ptr<QSItem>& item) {
            // The old rectangle is emptied before the link is refreshed, so the refresh does not
            // start from a stale place.
            if (item)
                item->SetRect({0, 0, 0, 0});
            if (link != nullptr)
                DidUpdateItem(*ruruRired, link->GetUUID(), false);
            return static_cast<QSVisitorStatus>(0);
        },
        false);
}

void QKDisplayBoardDelegate::InvalidateItem(QSDisplayBoard&, const QSUUID& id) {
    mView.SetNeedsDisplayForItem(id);
}

void QKDisplayBoardDelegate::DidUpdateItem(QSDisplayBoard& board, const QSUUID& id, bool) {
    if (!board.FindItem(id))
        return;
    mView.RefreshCard(id);
}

void QKDisplayBoardDelegate::DidUpdateItems(QSDisplayBoard& board,
                                            const std::vector<std::shared_ptr<QSItem>>& items) {
    for (const std::shared_ptr<QSItem>& item : items) {
        if (!item)
            continue;
        const QSUUID id = item->GetID();
        if (!id.is_nil())
            DidUpdateItem(board, id, false);
    }
    // One invalidation serves the whole batch; DidUpdateItem alone makes none.
    mView.InvalidateTrackingAreas();
}

void QKDisplayBoardDelegate::DidAddItem(QSDisplayBoard& board, const QSUUID& id) {
    mView.AddCard(id);
    if (board.IsInitialized())
        mView.InvalidateTrackingAreas();
}

void QKDisplayBoardDelegate::DidRemoveItem(QSDisplayBoard&, const QSUUID& id,
                                           const QSGenericRect<int>& rect) {
    mView.RemoveCards({id});
    // The card is out of the view by now, so the rectangle handed in is what tells where it stood;
    // 10 units more on each side are redrawn with it.
    mView.SetNeedsDisplayInRect(Grown(rect, 10));
}

std::function<void(QSUndoObject&, QSUndoObject&)>
QKDisplayBoardDelegate::PrepareUndo(QSDisplayBoard& board) {
    if (!IsActive())
        return {};
    const QSSplitView* splitView = ActiveSplitView();
    const QSSplitViewState state = splitView != nullptr ? QSSplitViewState(*splitView)
                                                        : QSSplitViewState();
    std::weak_ptr<QSDisplayBoard> weakBoard = board.FindSharedBoard();
    // The split state is copied and the board held weakly, so the handler can wait in the undo
    // history without keeping the board alive. It brings back the pane that was active, readies
    // the redo and only then undoes; the redo handler has to be made while the undo has not yet
    // changed anything.
    return [state, weakBoard](QSUndoObject& undo, QSUndoObject& redo) {
        if (QSSplitView* shown = ActiveSplitView()) {
            QSView* pane =
                state.GetActivePanel() == 1 ? shown->GetFirstView() : shown->GetSecondView();
            if (pane == nullptr)
                throw std::runtime_error("Unexpected split state.");
            shown->ActivateView(pane);
        }
        // The redo brings the pane back the same way.
        if (const std::shared_ptr<QSDisplayBoard> board = weakBoard.lock())
            redo.SetUndoHandler(board->PrepareUndo());
        undo.PerformUndo(redo);
    };
}

void QKDisplayBoardDelegate::WillUndoItemAttribute(QSDisplayBoard& board, const QSUUID& id,
                                                   const std::string& attribute) {
    if (!IsActive() || !board.FindItem(id))
        return;
    // No control to show the attribute in: selection and focus stay as they are.
    if (!mView.EnableCardControl(id, attribute))
        return;
    const std::shared_ptr<QSListItem> item = board.FindListItem(id);
    // Without a change of selection no focus change follows to focus the control.
    if (item && !board.SelectOnlyItem(item))
        mView.FocusCardControl(id);
}

void QKDisplayBoardDelegate::DidUndoItemAttribute(QSDisplayBoard&, const QSUUID& id,
                                                  const std::string& attribute) {
    mView.PlaceCardControlSelectionAtEnd(id, attribute);
}

void QKDisplayBoardDelegate::EditItemAtPoint(QSDisplayBoard& board,
                                             const QSGenericPoint<int>& point, QSUUID id) {
    if (!mView.EditCardAtPoint(id, point))
        return;
    const std::shared_ptr<QSListItem> item = board.FindListItem(id);
    if (item && !board.SelectOnlyItem(item))
        mView.FocusCardControl(id);
}

void QKDisplayBoardDelegate::ScrollWindow(QSDisplayBoard&, const QSGenericPoint<int>& delta,
                                          void* view, bool keepOrigin) {
    // A null view addresses any view; a scroll meant for another one is ignored.
    if (view != nullptr && view != &mView)
        return;
    mView.AdjustOrigin(delta.x, delta.y);
    if (keepOrigin)
        mView.ScrollPoint(mView.GetScrollOrigin());
}

void QKDisplayBoardDelegate::DidChangeDisplayArea(QSDisplayBoard& board,
                                                  const QSGenericRect<int>& area) {
    // A change that this operation itself causes (the frame may store a new display area) is
    // not handled again.
    if (mDisplayAreaUpdatePending.exchange(true))
        return;
    // Clears the flag on each way out, an exception included; left set, it would shut out later
    // area changes for good.
    const QSScopedAction done([this] { mDisplayAreaUpdatePending = false; });
    mView.SetFrame(area);
    mView.update();
    mView.SyncDisplayArea(false);
    if (const QKBoardScrollView* scroll = mView.GetScrollView()) {
        // Axis 0 is the horizontal bar, axis 1 the vertical one. They are read after the sync,
        // since a new frame size can show or hide a bar.
        board.SetScrollAxisEnabled(0, ShownIn(scroll->horizontalScrollBar(), scroll));
        board.SetScrollAxisEnabled(1, ShownIn(scroll->verticalScrollBar(), scroll));
    }
}

bool QKDisplayBoardDelegate::DidDragSelection(QSDisplayBoard& board, const QSGenericPoint<int>&,
                                              const QSGenericPoint<int>& to) {
    const QPointF origin = mView.GetDragOrigin();
    const QSGenericPoint<int> d{static_cast<int>(origin.x()), static_cast<int>(origin.y())};
    QSGenericRect<int> frame = mView.GetSelectionFrame();
    // The frame shifts by the distance dragged so far: from origin (100, 100) to (130, 90) a frame
    // at (80, 80) lands at (110, 70), and the display area grows to hold it there.
    frame.x += to.x - d.x;
    frame.y += to.y - d.y;
    board.ExtendDisplayAreaToInclude(frame);
    mView.SyncDisplayArea(true);
    return false;
}

void QKDisplayBoardDelegate::InvalidateRect(QSDisplayBoard&, const QSGenericRect<int>& rect) {
    mView.SetNeedsDisplayInRect(Grown(rect, 1));
}

void QKDisplayBoardDelegate::WillInitFromScript(QSDisplayBoard&, QSScript*) {
    mSavedScrollOrigin = mView.GetScrollOrigin();
    mView.SyncDisplayArea(true);
    // Syncing the area can move the view, so the origin is put back, except in a reload that
    // Notify started itself.
    if (!mIsSyncingData)
        mView.ScrollPoint(mSavedScrollOrigin);
    // Notifications posted while the board reloads its items are dropped.
    QSNotificationCenter::The().PushNameFilter(true, {});
    ++mPushedFilters;
}

void QKDisplayBoardDelegate::DidInitFromScript(QSDisplayBoard& board, QSScript* script) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    // Removing first keeps repeated reloads from registering twice, and ties the observer to the
    // present board and script instead of earlier ones.
    center.RemoveObserver(this, kBufferedZoomChanged);
    center.AddObserver(this, kBufferedZoomChanged, &board);
    center.RemoveObserver(this, kBufferedScriptChanged);
    center.AddObserver(this, kBufferedScriptChanged, script);
    // Copies, since the queued task below may run after this delegate is gone; it touches no
    // member.
    const QPointer<QKBoardView> view(&mView);
    const QSGenericPoint<int> saved = mSavedScrollOrigin;
    // The count guards against popping a filter this delegate did not push, when no
    // WillInitFromScript came first.
    if (mPushedFilters > 0) {
        center.PopNameFilter();
        --mPushedFilters;
    }
    const QSUUID focused = board.GetCurrentFocusedItem();
    mView.PictureCard(focused, mView.IsActive());
    QSRunOnMainThreadAsync([view, saved] {
        if (view.isNull() || !view->window()->isVisible())
            return;
        view->SetScrollOrigin(saved);
        view->SyncDisplayArea(true);
        if (const std::shared_ptr<QSDisplayBoard> shown = view->GetBoard()) {
            if (QKBoardScrollView* scroll = view->GetScrollView())
                scroll->SyncScrollBars();
            const QSUUID card = shown->GetCurrentFocusedItem();
            bool editing = false;
            // A focused card that can be brought up decides the position: it is shown through
            // ShowBoardItem, and the saved origin applies only otherwise.
            if (!card.is_nil() && view->BringUpCard(card, view->IsActive(), &editing)) {
                view->ShowBoardItem({card}, nullptr);
                if (editing)
                    view->FocusCardControl(card);
                return;
            }
        }
        view->ScrollPoint(saved);
    });
}

void QKDisplayBoardDelegate::WillChangeZoomLevel(QSDisplayBoard& board, double level) {
    QSDisplayBoardDelegate::WillChangeZoomLevel(board, level);
    mView.RefreshItemBoxCacheSoon();
}

void QKDisplayBoardDelegate::DidChangeZoomLevel(QSDisplayBoard& board, double) {
    // Area and stored scroll position are renewed before the frame is synced to them; the
    // scrolling below counts on the new frame.
    board.RecalculateDisplayArea();
    board.RefreshActiveScrollPosition(false);
    mView.SyncDisplayArea(true);
    // The cards' pictures were taken at the zoom before: scaled, they would blur.
    mView.RefreshItemBoxCacheSoon();
    QSGenericRect<int> selection;
    for (const QSUUID& id : board.GetSelectedItemIDs()) {
        const std::shared_ptr<QSItem> item = board.FindItem(id);
        if (!item || item->GetItemType() == kSceneCard)
            continue;
        // An empty rectangle marks that no card has been taken yet; a union with it could pull in
        // the board's origin.
        selection = selection.IsEmpty() ? item->GetRect()
                                        : QSGenericRect<int>::Union(selection, item->GetRect());
    }
    if (selection.width >= 1 && selection.height >= 1) {
        // The origin is chosen so that the selection's centre falls in the middle: selection {900,
        // 700, 100, 40} has its centre at (950, 720), and a view of 800 by 600 then starts at
        // (550, 420).
        const QSGenericPoint<int> centre{selection.x + selection.width / 2,
                                         selection.y + selection.height / 2};
        const QSGenericRect<int> shown = mView.GetVisibleSize();
        SetActiveScrollPosition(board,
                                {centre.x - shown.width / 2, centre.y - shown.height / 2});
        ScrollToActivePosition();
        board.RefreshActiveScrollPosition(false);
    } else {
        mView.ScrollPoint(board.GetStoredScrollPosition());
    }
    // Posted last, so that observers meet the view at its new area and scroll position.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kBoardZoomChanged, &board);
}

void QKDisplayBoardDelegate::DidChangeZOrder(QSDisplayBoard&) {
    mView.update();
}

// Here current is the card losing the focus; in DidChangeFocusedItem the same name is the card
// that has gained it.
void QKDisplayBoardDelegate::WillChangeFocusedItem(QSDisplayBoard&, const QSUUID& current,
                                                   const QSUUID& next) {
    if (current == next || IsActive())
        return;
    // An inactive view keeps no live editor for a card that loses the focus.
    mView.PictureCard(current, true);
}

void QKDisplayBoardDelegate::DidChangeFocusedItem(QSDisplayBoard&, const QSUUID& current,
                                                  const QSUUID&) {
    if (!IsActive())
        return;
    // The card's live editor comes up over it, not only over a card that had one already.
    if (!current.is_nil() && mView.BringUpCard(current, true, nullptr) &&
        mView.FocusCardControl(current))
        return;
    // Reached for a nil card or one whose control takes no focus: the keyboard goes back to the
    // view if it accepts it.
    mView.ReleaseEditor();
    if (mView.AllowsFirstResponder())
        mView.setFocus(Qt::OtherFocusReason);
}

void QKDisplayBoardDelegate::SetItemSelection(QSDisplayBoard&, const QSUUID& id,
                                              const QSGenericRange<int>& range) {
    mView.SetCardControlSelection(id, range);
}

void QKDisplayBoardDelegate::DidChangeTheme(QSDisplayBoard& board) {
    for (const QSUUID& id : board.GetItemIDs()) {
        const std::shared_ptr<QSItem> item = board.FindItem(id);
        if (!item)
            continue;
        // A colour the writer chose stays as its picture shows it.
        const std::shared_ptr<QSListItem> listItem = board.FindListItem(id);
        if (TakesThemeBackground(*item, listItem.get()) ||
            item->GetBackgroundColor() == item->GetDefaultBackgroundColor())
            mView.RepictureCard(id);
    }
    mView.update();
}

QSDisplayBoardDelegate::Answer<QSGenericPoint<int>>
QKDisplayBoardDelegate::GetActiveScrollPosition(QSDisplayBoard&) {
    return {IsActive(), mView.GetScrollOrigin()};
}

void QKDisplayBoardDelegate::SetActiveScrollPosition(QSDisplayBoard&,
                                                     const QSGenericPoint<int>& point) {
    mView.SetScrollOrigin(point);
}

void QKDisplayBoardDelegate::ScrollToActivePosition() {
    mSavedScrollOrigin = mView.GetScrollOrigin();
    mView.SyncDisplayArea(true);
    mView.ScrollPoint(mSavedScrollOrigin);
}

QSDisplayBoardDelegate::Answer<QSGenericRect<int>>
QKDisplayBoardDelegate::GetActiveVisibleArea(QSDisplayBoard&) {
    const QSGenericPoint<int> origin = mView.GetScrollOrigin();
    const QSGenericRect<int> shown = mView.GetVisibleRect();
    // Runs from the scroll origin to the far corner of the visible part: origin (0, 0) and visible
    // {20, 10, 800, 600} give {0, 0, 820, 610}.
    return {IsActive(), {origin.x, origin.y, shown.x + shown.width - origin.x,
                         shown.y + shown.height - origin.y}};
}

void QKDisplayBoardDelegate::Notify(const QSNotification&) {
    // Keeps the present board alive through the sync, during which the view may change boards.
    const std::shared_ptr<QSDisplayBoard> keep = mView.GetBoard();
    // WillInitFromScript reads this flag when the sync reloads the board, and then leaves the
    // scrolling alone.
    mIsSyncingData = true;
    const QSScopedAction done([this] { mIsSyncingData = false; });
    mView.SyncData(true);
}

void QKDisplayBoardDelegate::WillScroll(QSDisplayBoard&) {
    mView.DismissPopover();
}
