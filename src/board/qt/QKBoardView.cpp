/*
 * Shows a board in a widget that is itself the viewport of a scroll area. The view keeps a scroll
 * origin in board units and takes the zoom from the board; painting, hit coordinates, scroll bars
 * and editors are all derived from these two. InitWithBoard connects the board, its delegate and
 * the listener, sets the frame and then loads the cards; RevertView undoes this. Scroll requests
 * pass through AdjustScroll, where the board's tracking mode decides whether the origin moves,
 * while SetScrollOrigin and AdjustOrigin move it outright. The board is held weakly, so methods
 * lock it anew before using it.
 */
#include "board/qt/QKBoardView.h"

#include "board/items/QSRozovEdoTextPlacement.h"
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSDisplayBoardCmdDelegate.h"
#include "board/model/QSItem.h"
#include "board/qt/QKBoardScrollView.h"
#include "board/qt/QKBoardViewNotificationListener.h"
#include "board/qt/QKDisplayBoardDelegate.h"
#include "board/undo/QSBoardUndo.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/spelling/QSSpellingParts.h"
#include "text/graphics/QSGraphics.h"
#include "text/qt/QKGraphicsImp.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

// The Ruru Rired's board has type code 0 in its script's lists.
constexpr int kRuruRiredType = 0;
// The frames of cards being dragged to where they would land: a dashed border over a light wash.
constexpr int kDragFeedbackAlpha = 60;
constexpr int kDragFeedbackBorder = 2;

// Moves the origin out and widens by twice the amount, so the centre stays: {5, 5, 20, 20} grown
// by 10 is {-5, -5, 40, 40}.
QSGenericRect<int> Grown(const QSGenericRect<int>& r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Whether the front script window shows two panes.
bool WindowShowsTwoPanes() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    const QSSplitView* splitView = displays != nullptr ? displays->GetActiveSplitView() : nullptr;
    // Without a display manager or an active split view the answer is false.
    return splitView != nullptr && splitView->GetSplitState() != QSSplitView::kSinglePane;
}

} // namespace

QKBoardView::QKBoardView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Sets the interval in milliseconds only; the timer is not started here.
    mAutoScrollTimer.setInterval(50);
    connect(&mAutoScrollTimer, &QTimer::timeout, this, &QKBoardView::AutoScrollTimerFired);
    // The signal covers the whole application, so FocusChanged has to sort out the changes that
    // concern this view.
    connect(qApp, &QApplication::focusChanged, this, &QKBoardView::FocusChanged);
}

QKBoardView::~QKBoardView() {
    RevertView();
}

void QKBoardView::InitWithBoard(const std::weak_ptr<QSDisplayBoard>& weakBoard) {
    const std::shared_ptr<QSDisplayBoard> board = weakBoard.lock();
    // An expired board leaves the view as it was, with no partial set-up.
    if (!board)
        return;
    // The cards' editors check their spelling against the script's spelling data.
    if (const auto& provider = board->GetAutoSpellCheckerProvider())
        provider->AttachToScript(board->GetScript());
    // Set before SetFrame and SyncData below, which both reach the board through the view.
    mBoard = weakBoard;
    SetAllowsFirstResponder(true);
    // For an opaque board Qt skips erasing the widget before a paint, so the board's background
    // has to cover the exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent, board->IsOpaque());
    QKBoardScrollView* scroll = GetScrollView();
    if (scroll != nullptr && board->GetBoardItemType() == kRozovEdoType) {
        // The Rozov Edo scrolls sideways only, its rows as high as the scroll view.
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QSGenericRect<int> area = board->GetDisplayArea();
        // The area is only ever raised here: a viewport 500 high lifts an area of 300 to 500 and
        // leaves one of 700 alone.
        if (scroll->viewport()->height() > area.height) {
            area.height = scroll->viewport()->height();
            board->SetDisplayArea(area);
        }
    }
    mNotificationListener = std::make_unique<QKBoardViewNotificationListener>(*this);
    setAcceptDrops(true);
    // Must exist before the full SyncData at the end, which tells the delegate when the load
    // starts and ends.
    mBoardDelegate = std::make_shared<QKDisplayBoardDelegate>(*this);
    board->AddDelegate(mBoardDelegate);
    mBoundary = 0;
    // The frame comes before the data: SyncData restores the stored scroll position, and bars
    // still ranged for another frame would clamp it.
    SetFrame(board->GetDisplayArea());
    SyncData(true);
}

// Also run by the destructor, and harmless on a view that never had a board. The board is let go
// last, so the steps before it can still reach it.
void QKBoardView::RevertView() {
    StopAutoScroll();
    mNotificationListener.reset();
    mBoardDelegate.reset();
    ResetEditors();
    mItemBoxMap.clear();
    mBoard.reset();
}

QKBoardScrollView* QKBoardView::GetScrollView() const {
    // The board view is the scroll area's viewport and therefore its direct child; under another
    // parent the cast gives null, which callers have to check.
    return qobject_cast<QKBoardScrollView*>(parentWidget());
}

// --- Geometry.

double QKBoardView::GetZoomFactor() const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    const double zoom = board ? board->GetZoomFactor() : 1.0;
    // Other methods divide by this value, so zero, negative, infinite and NaN zooms are replaced
    // by 1.
    return zoom > 0 && std::isfinite(zoom) ? zoom : 1.0;
}

QSGenericPoint<int> QKBoardView::ViewToBoard(const QPointF& point) const {
    const double zoom = GetZoomFactor();
    // At zoom 2 with the origin at (100, 50), the view point (30, 10) is the board point (115,
    // 55). The cast drops the fraction towards zero.
    return {static_cast<int>(point.x() / zoom + mOriginInBoardCoords.x()),
            static_cast<int>(point.y() / zoom + mOriginInBoardCoords.y())};
}

QPointF QKBoardView::BoardToView(const QSGenericPoint<int>& point) const {
    const double zoom = GetZoomFactor();
    // The inverse of ViewToBoard, kept in floating point so that callers choose the rounding.
    return {(point.x - mOriginInBoardCoords.x()) * zoom,
            (point.y - mOriginInBoardCoords.y()) * zoom};
}

QSGenericRect<int> QKBoardView::GetVisibleSize() const {
    const double zoom = GetZoomFactor();
    // Board units, not pixels: a view 800 wide shows 400 units at zoom 2. The position is left at
    // zero; GetVisibleRect adds it.
    return {0, 0, static_cast<int>(width() / zoom), static_cast<int>(height() / zoom)};
}

QSGenericRect<int> QKBoardView::GetVisibleRect() const {
    const QSGenericRect<int> size = GetVisibleSize();
    return {static_cast<int>(mOriginInBoardCoords.x()), static_cast<int>(mOriginInBoardCoords.y()),
            size.width, size.height};
}

QSGenericPoint<int> QKBoardView::GetScrollOrigin() const {
    // Rounds up where GetVisibleRect truncates: an origin of 10.25 reads as 11 here and as 10
    // there.
    return {static_cast<int>(std::ceil(mOriginInBoardCoords.x())),
            static_cast<int>(std::ceil(mOriginInBoardCoords.y()))};
}

// Moves the view without asking the board and without clamping to the frame; ScrollPoint does
// both.
void QKBoardView::SetScrollOrigin(const QSGenericPoint<int>& origin) {
    mOriginInBoardCoords = QPointF(origin.x, origin.y);
    if (QKBoardScrollView* scroll = GetScrollView())
        scroll->SyncScrollBars();
    // The editors are placed after the origin has its new value, since their place in the view
    // depends on it.
    PlaceEditors();
    update();
}

void QKBoardView::AdjustOrigin(double dx, double dy) {
    // Adds to the stored floating-point origin, so fractions of a unit add up over many small
    // steps.
    mOriginInBoardCoords += QPointF(dx, dy);
    if (QKBoardScrollView* scroll = GetScrollView())
        scroll->SyncScrollBars();
    PlaceEditors();
    update();
}

void QKBoardView::ScrollPoint(const QSGenericPoint<int>& origin) {
    // As a scroll bar would: within the frame.
    const QSGenericRect<int> shown = GetVisibleSize();
    // A frame from 0 to 1000 with 400 units visible turns a request for 800 into 600. The inner
    // maximum keeps the upper bound from falling below the lower one, which std::clamp requires,
    // when the view is larger than the frame.
    const double x = std::clamp<double>(origin.x, mFrame.x,
                                        std::max(mFrame.x, mFrame.GetRight() - shown.width));
    const double y = std::clamp<double>(origin.y, mFrame.y,
                                        std::max(mFrame.y, mFrame.GetBottom() - shown.height));
    AdjustScroll(QPointF(x, y));
    // AdjustScroll does not touch the bars and may refuse the move, so they are set from the
    // resulting origin.
    if (QKBoardScrollView* scroll = GetScrollView())
        scroll->SyncScrollBars();
}

// The given frame counts only without a board or when the board's display area follows the view;
// otherwise the board's own area is used.
void QKBoardView::SetFrame(const QSGenericRect<int>& frame) {
    const auto apply = [this](const QSGenericRect<int>& f) {
        mFrame = f;
        if (QKBoardScrollView* scroll = GetScrollView())
            scroll->SyncScrollBars();
    };
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board) {
        apply(frame);
        return;
    }
    QSGenericRect<int> area = board->GetDisplayArea();
    // A board with an empty area leaves the present frame in place.
    if (area.width <= 0 || area.height <= 0)
        return;
    if (!board->DisplayAreaFollowsView()) {
        apply(area);
        return;
    }
    const QKBoardScrollView* scroll = GetScrollView();
    // The Rozov Edo's lanes stand above its scroll bar.
    const bool strip = board->GetBoardItemType() == kRozovEdoType;
    // The viewport's height leaves out the horizontal scroll bar, while the scroll area's own
    // height includes it.
    const int scrollHeight =
        scroll == nullptr ? 0 : strip ? scroll->viewport()->height() : scroll->height();
    if (frame.width <= 0 || scrollHeight <= 0)
        return;
    // A strip not laid out yet has only a default height, which is not the board's.
    const bool laidOut = !strip || scroll->isVisible();
    // The board's area is written only when the height differs, so an unchanged layout does not
    // set it again.
    if (board->IsInitialized() && laidOut && scrollHeight != area.height) {
        area.height = scrollHeight;
        area.width = frame.width;
        // The base board's own, passing over a board kind's; the Rozov Edo lays its lanes out
        // again at the strip's height.
        if (strip)
            board->SetDisplayArea(area);
        else
            board->QSDisplayBoard::SetDisplayArea(area);
    }
    apply(frame);
}

void QKBoardView::AdjustScroll(const QPointF& proposed) {
    const QKBoardScrollView* scroll = GetScrollView();
    // With the vertical bar switched off, a proposal with a positive y is refused whole, its x
    // included.
    if (scroll != nullptr && scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
        proposed.y() > 0)
        return;
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    // The board hears of the scroll before the origin changes, even in a mode that then keeps the
    // origin.
    board->WillScroll();
    switch (board->GetTrackingMode()) {
    // A lasso or a resize may run past the visible part, so the view follows it without the check
    // for an initialized board made below.
    case QSDisplayBoard::kLasso:
    case QSDisplayBoard::kResizing:
        mOriginInBoardCoords = proposed;
        break;
    case QSDisplayBoard::kDragging:
        // The view does not scroll under a dragged selection.
        break;
    default:
        // Until the board is initialized, a proposal does not overwrite the origin.
        if (board->IsInitialized())
            mOriginInBoardCoords = proposed;
        break;
    }
    PlaceEditors();
    update();
}

void QKBoardView::SyncDisplayArea(bool notify) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    const QSGenericRect<int> area = board->GetDisplayArea();
    const QSGenericRect<int> size = GetVisibleSize();
    const QSGenericPoint<int> origin = GetScrollOrigin();
    // The union only grows the area: one from 0 to 1000 with 400 units shown from 900 now reaches
    // 1300, so the part on view stays within the board.
    board->ExtendDisplayAreaToInclude(
        QSGenericRect<int>::Union(area, {origin.x, origin.y, size.width, size.height}));
    if (QKBoardScrollView* scroll = GetScrollView())
        scroll->SyncScrollBars();
    // Converted to the view's scale, the same one GetZoomLevel answers in, and stored before the
    // signal so that its receivers read the new limits.
    mMinZoomLevel = board->ZoomLevelToViewValue(board->GetMinZoomLevel());
    mMaxZoomLevel = board->ZoomLevelToViewValue(board->GetMaxZoomLevel());
    emit ZoomLevelChanged();
    if (notify && mBoardDelegate)
        mBoardDelegate->DidChangeDisplayArea(*board, board->GetDisplayArea());
}

double QKBoardView::GetZoomLevel() const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    return board ? board->ZoomLevelToViewValue(board->GetZoomLevel()) : 100.0;
}

void QKBoardView::SetZoomLevel(double level) {
    // The view's value is converted back first; the board keeps levels on its own scale.
    if (const std::shared_ptr<QSDisplayBoard> board = GetBoard())
        board->SetZoomLevel(board->ZoomLevelFromViewValue(level));
}

void QKBoardView::ZoomIn() {
    if (const std::shared_ptr<QSDisplayBoard> board = GetBoard())
        board->ZoomIn();
}

void QKBoardView::ZoomOut() {
    if (const std::shared_ptr<QSDisplayBoard> board = GetBoard())
        board->ZoomOut();
}

void QKBoardView::resizeEvent(QResizeEvent*) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    board->RecalculateDisplayArea();
    // The level is handed back unchanged, and only after the display area has been recalculated
    // for the new size.
    board->SetZoomLevel(board->GetZoomLevel());
    update();
}

// --- Drawing.

void QKBoardView::paintEvent(QPaintEvent* event) {
    // Declared first and so destroyed last: the filter stays in force until the painter and all
    // drawing are done.
    const QSNotificationFilterScope blockEverything;
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    QPainter painter(this);
    // The blocks of a strip measure their texts on one context for the whole paint.
    const QSRozovEdoTextPlacement::MeasuringScope measuring;
    const double zoom = GetZoomFactor();
    // Qt applies the later call to a point first, so the origin is subtracted before scaling.
    // Board point (115, 55) with origin (100, 50) at zoom 2 lands on (30, 10), as in BoardToView.
    painter.scale(zoom, zoom);
    painter.translate(-mOriginInBoardCoords);
    const QRectF exposed = painter.transform().inverted().mapRect(QRectF(event->rect()));
    // Rounds outwards on all sides, then widens by 10 units, so that a card whose border or
    // overlay reaches slightly past its rectangle is still drawn.
    const int left = static_cast<int>(std::floor(exposed.left()));
    const int top = static_cast<int>(std::floor(exposed.top()));
    const QSGenericRect<int> area =
        Grown({left, top, static_cast<int>(std::ceil(exposed.right())) - left,
               static_cast<int>(std::ceil(exposed.bottom())) - top},
              10);
    // The graphics object holds a pointer to the local painter and must not outlive this call.
    QSGraphics graphics(std::make_shared<QKGraphicsImp>(
        &painter, QRectF(area.x, area.y, area.width, area.height)));
    board->DrawBackground(graphics, area);
    // In a collaboration session a card learns through the session's record whether another
    // writer holds it, cards made since the session began included.
    QSDisplayBoardCmdDelegate* commands = board->GetCommandDelegate();
    const bool shared = commands != nullptr && !commands->IsLocalDelegate();
    const std::list<QSUUID> ids = board->GetItemIDs();
    const QSGenericRect<int> visible = GetVisibleRect();
    bool unpictured = false;
    // The front-most item is first in the order: it is drawn last.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const std::shared_ptr<QSItem> item = board->FindItem(*id);
        // Skips identifiers whose card is gone as well as cards outside the area to paint.
        if (!item || !QSGenericRect<int>::Intersects(item->GetRect(), area))
            continue;
        if (shared)
            item->SetDelegate(commands->GetDisplayDataDelegate());
        const QSGenericRect<int> rect = item->GetRect();
        // A card being edited gets no picture or background from here, but its border and overlay
        // are still drawn below.
        if (!IsItemBeingEdited(*id)) {
            const auto cached = mItemBoxMap.find(*id);
            const bool card = item->HasCardView();
            // The whole picture is fitted to the card's rectangle, so one taken at another size or
            // pixel density still fills it.
            if (card && cached != mItemBoxMap.end() && !cached->second.picture.isNull())
                painter.drawPixmap(QRectF(rect.x, rect.y, rect.width, rect.height),
                                   cached->second.picture, QRectF(cached->second.picture.rect()));
            else
                item->DrawBackground(graphics, rect);
            // A card that came into view by a scroll or a resize is pictured after the paint;
            // one a live editor shows has no picture to take.
            unpictured = unpictured || (card && cached == mItemBoxMap.end() &&
                                        QSGenericRect<int>::Intersects(rect, visible) &&
                                        !IsShownByLiveEditor(*id));
        }
        item->DrawBorder(graphics, rect);
        board->DrawItemOverlay(graphics, *id);
    }
    // Drawn after the cards so that the landing frames lie on top of them.
    DrawDragFeedback(painter, board->GetDragFeedback());
    if (unpictured)
        PictureCardsInViewSoon();
    if (mShouldUpdateTrackingAreas) {
        // Cleared before the call, so a request made during the update is kept for the next paint.
        mShouldUpdateTrackingAreas = false;
        UpdateTrackingAreas();
    }
    // The ring is drawn, never asked for again from here: a pass that marked the view for
    // redrawing would repaint it without end while the window shows two panes. Focus changes
    // and the panes' layout redraw the view.
    if (board->EditsItemsInPlace() && WindowShowsTwoPanes() && IsActive()) {
        // The ring follows the widget's edge in pixels, so zoom and scroll must not apply to it.
        painter.resetTransform();
        DrawFocusRing(painter);
    }
}

void QKBoardView::DrawDragFeedback(QPainter& painter,
                                   const std::vector<QSGenericRect<int>>& frames) {
    if (frames.empty())
        return;
    // The pen and brush set below would otherwise leak into what is painted afterwards.
    painter.save();
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlpha(kDragFeedbackAlpha);
    QPen pen(palette().color(QPalette::Highlight), kDragFeedbackBorder, Qt::DashLine);
    // A cosmetic pen keeps its width of 2 pixels at any zoom, although the frames are in board
    // units.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(fill);
    for (const QSGenericRect<int>& frame : frames)
        painter.drawRect(QRectF(frame.x, frame.y, frame.width, frame.height));
    painter.restore();
}

void QKBoardView::DrawFocusRing(QPainter& painter) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Drawn one pixel inside the widget, so the frame is not cut off at its edge.
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void QKBoardView::SetNeedsDisplayForItem(const QSUUID& id) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    const std::shared_ptr<QSItem> item = board ? board->FindItem(id) : nullptr;
    if (!item)
        return;
    item->InvalidateLayout();
    // The margin of 10 matches the one in paintEvent, so a border or overlay just outside the card
    // is redrawn too.
    SetNeedsDisplayInRect(Grown(item->GetRect(), 10));
}

void QKBoardView::SetNeedsDisplayInRect(const QSGenericRect<int>& rect) {
    const QPointF topLeft = BoardToView({rect.x, rect.y});
    const QPointF bottomRight = BoardToView({rect.GetRight(), rect.GetBottom()});
    // Rounds outwards to whole pixels and adds one more on each side, so fractional zooms leave no
    // stale edge.
    update(QRectF(topLeft, bottomRight).toAlignedRect().adjusted(-1, -1, 1, 1));
}

QSGenericRect<int> QKBoardView::GetSelectionFrame() const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return {};
    QSGenericRect<int> frame;
    bool first = true;
    for (const QSUUID& id : board->GetSelectedItemIDs()) {
        const std::shared_ptr<QSItem> item = board->FindItem(id);
        if (!item)
            continue;
        // The first card replaces the empty rectangle instead of joining it, so the result does
        // not depend on how a union treats an empty one. With no selected card found, the frame
        // stays empty.
        frame = first ? item->GetRect() : QSGenericRect<int>::Union(frame, item->GetRect());
        first = false;
    }
    return frame;
}

void QKBoardView::SyncData(bool full) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    // A reload during a drag would disturb the cards being moved, and a board not yet initialized
    // has nothing to load.
    if (!board || board->GetTrackingMode() == QSDisplayBoard::kDragging || !board->IsInitialized())
        return;
    if (full) {
        SetScrollOrigin(board->GetStoredScrollPosition());
        // The copy keeps the delegate alive until it has heard the end of the load, even if the
        // view drops its own pointer meanwhile.
        const std::shared_ptr<QSDisplayBoardDelegate> delegate = mBoardDelegate;
        QSScript* script = board->GetScript();
        const bool tellDelegate = delegate && script != nullptr;
        if (tellDelegate)
            delegate->WillInitFromScript(*board, script);
        {
            // However the reload ends, the delegate hears of its end and lets notifications
            // through again.
            const QSScopedAction ended([&] {
                // Runs when the inner block is left, by an exception as well, so each start told
                // to the delegate is matched by an end.
                if (tellDelegate)
                    delegate->DidInitFromScript(*board, script);
            });
            RefreshItemBoxCache(true);
        }
        update();
    } else {
        SyncLasso();
        // Without a full reload only the lasso and the frame of the selected cards are brought up
        // to date.
        SetNeedsDisplayInRect(Grown(GetSelectionFrame(), 1));
    }
    if (board->GetTrackingMode() == QSDisplayBoard::kNoTracking)
        InvalidateTrackingAreas();
}

// --- Focus.

bool QKBoardView::IsActive() const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (board && board->GetBoardItemType() == kRozovEdoType)
        return true;
    // An open popup takes the keyboard, so no other board counts as active meanwhile.
    if (QApplication::activePopupWidget() != nullptr)
        return false;
    // This is the window's own focus widget, which Qt keeps even while another window is active.
    const QWidget* focus = window()->focusWidget();
    return focus != nullptr && (focus == this || isAncestorOf(focus));
}

bool QKBoardView::IsRuruRiredActive() const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return false;
    // The Rozov Edo's answer waits for its board, which tells whether the Ruru Rired shows.
    return board->GetBoardItemType() == kRuruRiredType;
}

void QKBoardView::SetAllowsFirstResponder(bool allows) {
    // Kept beside the focus policy because setFocus from code is not stopped by the policy;
    // MakeSelfFirstResponder checks the flag.
    mAllowsFirstResponder = allows;
    setFocusPolicy(allows ? Qt::StrongFocus : Qt::NoFocus);
}

void QKBoardView::MakeSelfFirstResponder() {
    if (mAllowsFirstResponder)
        setFocus(Qt::OtherFocusReason);
}

void QKBoardView::FocusChanged(QWidget* old, QWidget* now) {
    // Only the view that gains the focus acts, and only when a widget of this application had it
    // before.
    if (now == nullptr || (now != this && !isAncestorOf(now)) || old == nullptr)
        return;
    // The focus came from inside another board view: that view lets its editors go.
    for (QWidget* up = old; up != nullptr; up = up->parentWidget()) {
        auto* other = qobject_cast<QKBoardView*>(up);
        if (other != nullptr && other != this) {
            other->ReleaseEditor();
            return;
        }
    }
}

namespace {

// Tells the Rozov Edo views of the window, once the present event has been handled, that the
// Ruru Rired took or lost the focus.
void PostRuruRiredFocusChange(QWidget* window) {
    // The window may be destroyed before the queued call runs; the QPointer then reads null and
    // the call does nothing.
    QMetaObject::invokeMethod(
        qApp,
        [window = QPointer<QWidget>(window)] {
            if (window.isNull())
                return;
            // Searches the whole widget tree below the window, so views nested in splitters or
            // scroll areas are found too.
            for (QKBoardView* view : window->findChildren<QKBoardView*>()) {
                const std::shared_ptr<QSDisplayBoard> board = view->GetBoard();
                if (board && board->GetBoardItemType() == QKBoardView::kRozovEdoType)
                    emit view->RuruRiredActiveChanged();
            }
        },
        Qt::QueuedConnection);
}

} // namespace

void QKBoardView::focusInEvent(QFocusEvent* event) {
    // The base class handles the event first; the rest needs a board.
    QWidget::focusInEvent(event);
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    board->RefreshActiveScrollPosition(true);
    if (board->GetBoardItemType() == kRuruRiredType)
        PostRuruRiredFocusChange(window());
    const QSUUID focused = board->GetCurrentFocusedItem();
    // The card that had the board's focus is brought up again when the view regains it; a nil
    // identifier means there was none.
    if (!focused.is_nil()) {
        BringUpCard(focused, true, nullptr);
        if (const std::shared_ptr<QSListItem> item = board->FindListItem(focused))
            board->DidUpdateItem(*item, nullptr, false);
    }
    update();
}

void QKBoardView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    board->RefreshActiveScrollPosition(false);
    if (board->GetBoardItemType() == kRuruRiredType)
        PostRuruRiredFocusChange(window());
    update();
}

void QKBoardView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    // Activating or leaving the window moves no focus inside it, so the strip has to be told
    // separately.
    if (board && board->GetBoardItemType() == kRozovEdoType)
        emit RuruRiredActiveChanged();
}

// --- Board updates.

void QKBoardView::HandleUpdateMessage(const QSNotification& notification) {
    const auto* message = dynamic_cast<const QSUpdateBoardMessage*>(notification.GetMessage());
    // Null when the notification carries no message or one of another kind.
    if (message == nullptr)
        return;
    const std::string update = message->GetUpdate();
    // The local name hides QWidget::update, hence the explicit this.
    if (update == QSBoardMessageTexts::kInvalidateDisplay)
        this->update();
    else if (update == QSBoardMessageTexts::kShowBoardItem)
        ShowBoardItem(message->GetItems(), message);
}

void QKBoardView::ShowBoardItem(const std::list<QSUUID>& ids,
                                const QSUpdateBoardMessage* message) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board || ids.empty())
        return;
    // A message sent by this view's own board is not acted on. The cast compares the same base
    // subobject that the message holds.
    if (message != nullptr && message->GetBoard() == static_cast<QSSubject*>(board.get()))
        return;
    const std::shared_ptr<QSListItem> listItem = board->FindListItem(ids.front());
    if (!listItem)
        return;
    // Only the first identifier is shown. It is selected before the card is looked up, so the
    // selection changes even if no card is found.
    board->SelectOnlyItem(listItem);
    const std::shared_ptr<QSItem> item = board->FindItem(ids.front());
    if (!item || !mBoardDelegate)
        return;
    const QSGenericRect<int> i = item->GetRect();
    const QSGenericRect<int> s = GetVisibleSize();
    // Centres the card: at x 500 and 200 wide in a view 800 wide, the origin becomes 500 + 100 -
    // 400 = 200.
    const QSGenericPoint<int> origin{i.x + (i.width / 2 - s.width / 2),
                                     i.y + (i.height / 2 - s.height / 2)};
    // The position is stored first, because the scroll that follows takes no target of its own.
    mBoardDelegate->SetActiveScrollPosition(*board, origin);
    mBoardDelegate->ScrollToActivePosition();
}

// --- Other.

bool QKBoardView::IsEmpty() const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    return board ? board->IsEmpty() : true;
}

void QKBoardView::PrepareUndoForListItem(const QSUUID& id, const std::string& attribute,
                                         QSUndoable* undoable) {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    const QSSplitView* splitView = displays != nullptr ? displays->GetActiveSplitView() : nullptr;
    QSListItemAttributeDesc desc;
    // The split state is recorded only when a split view is active; the rest of the description is
    // filled in either way.
    if (splitView != nullptr)
        desc.mSplitState = QSSplitViewState(*splitView);
    // A weak reference, so an undo step that is kept for long does not keep the board alive.
    desc.mBoard = mBoard;
    desc.mItem = id;
    desc.mAttribute = attribute;
    qs::board::undo::prepareUndoForListItemAttribute(std::move(desc), undoable);
}
