// The board view's input: Qt's mouse, key, wheel and pinch events become the board's events in
// board coordinates; the pointer's place on the cards chooses the cursor; the auto-scroll timer
// carries a gesture on at the edge of the view.
#include "board/qt/QKBoardView.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/qt/QKBoardScrollView.h"
#include "core/events/QSClock.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/events/QSPlatformInput.h"
#include "core/prefs/QSPreference.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <QtGlobal>

#include <exception>

namespace {

constexpr const char* kTrackpadMagnificationDisabled = "Trackpad Magnification Disabled";
// The platform codes of the modifier keys, as the board hears of them.
constexpr int32_t kCommandKeyCode = 55;
// ReportModifiers puts these codes into the key it sends to the board. Key presses do not use
// them: keyPressEvent passes Command and Shift as flags of the event.
constexpr int32_t kShiftKeyCode = 56;
constexpr int32_t kOptionKeyCode = 58;
constexpr int32_t kControlKeyCode = 59;
// Width of an edge strip in board units, since Strip works on the cards' board rectangles and not
// on view pixels.
constexpr int kEdgeMargin = 10;
// Share of the present zoom gained for each unit of wheel travel: one percent a pixel where the
// device reports pixels, five percent a notch otherwise.
constexpr double kPreciseWheelFactor = 0.01;
constexpr double kNotchWheelFactor = 0.05;
constexpr QSItemType kLinkItem = 8;

// An exception must not leave a Qt event handler, which would end the program: the event's
// work is dropped and one line says why.
template <typename Work> void Guarded(const char* what, Work&& work) {
    try {
        // What the work did before it threw stays done; nothing is rolled back, and the steps
        // after the throw, often the closing SyncData, are left out.
        work();
    } catch (const std::exception& error) {
        qWarning("Board view: %s failed: %s", what, error.what());
    }
}

// The left and top sides belong to the rectangle, the right and bottom do not, so a point on the
// line between two touching rectangles falls in one of them.
bool Holds(const QSGenericRect<int>& r, const QSGenericPoint<int>& p) {
    return p.x >= r.x && p.x < r.GetRight() && p.y >= r.y && p.y < r.GetBottom();
}

// The strip of the rectangle that reports the boundary location: an edge margin wide, or the
// whole rectangle for the inside.
QSGenericRect<int> Strip(const QSGenericRect<int>& r, int boundary, int margin) {
    // For a card at 100, 50 that is 200 wide and 80 high, with a margin of 10, the right strip is
    // {290, 50, 10, 80} and the bottom one {100, 120, 200, 10}. They share the 10 by 10 corner,
    // which is how a corner comes to report two edges.
    switch (boundary) {
    case QSItem::kLeftEdge:
        return {r.x, r.y, margin, r.height};
    case QSItem::kRightEdge:
        return {r.x + r.width - margin, r.y, margin, r.height};
    case QSItem::kBottomEdge:
        return {r.x, r.y + r.height - margin, r.width, margin};
    case QSItem::kTopEdge:
        return {r.x, r.y, r.width, margin};
    default:
        return r;
    }
}

} // namespace

// --- Events.

QSMouseEvent QKBoardView::ConvertEvent(const QMouseEvent& event, int clickCount) const {
    // The location is replaced after the conversion, because the board knows nothing of the view's
    // zoom and scroll position.
    QSMouseEvent converted = QKViewInput::MouseEvent(event, clickCount);
    converted.SetLocation(ViewToBoard(event.position()));
    return converted;
}

// Sends the board a key-down made from a copy of its last key, with only the platform code
// replaced. With no modifier held the code is 0 and the event still goes out. The KeyUp in
// mouseReleaseEvent is its counterpart.
void QKBoardView::ReportModifiers(Qt::KeyboardModifiers modifiers) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    const uint32_t flags = QKViewInput::ModifierFlags(modifiers);
    int32_t code = 0;
    if (flags & QSPlatformInput::kCommandFlag)
        code |= kCommandKeyCode;
    if (flags & QSPlatformInput::kShiftFlag)
        code |= kShiftKeyCode;
    if (flags & QSPlatformInput::kControlFlag)
        code |= kControlKeyCode;
    if (flags & QSPlatformInput::kOptionFlag)
        code |= kOptionKeyCode;
    QSKey key = board->GetLastKey();
    key.SetPlatformKeyCode(code);
    board->KeyDown(QSKeyEvent(false, false, false, QSClock(), key, std::string(), false));
}

// Serves both the right button and a left press with Control. The board gets two positions: the
// event's own in board coordinates and a second one in the window's.
void QKBoardView::ContextClick(const QMouseEvent& event) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    const QPoint inWindow = mapTo(window(), event.position().toPoint());
    const QSMouseEvent converted = ConvertEvent(event, 1);
    // Qt activates the window on the click itself: the menu comes at once, and the press ends
    // with it.
    board->RightMouseDown(converted, {inWindow.x(), inWindow.y()});
    board->MouseCancel(converted, {inWindow.x(), inWindow.y()});
    SyncData(false);
}

void QKBoardView::mousePressEvent(QMouseEvent* event) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    // A board that is not enabled takes no clicks, nor do its cards.
    if (!board || !board->IsEnabled())
        return;
    // Counted for every button and before the guarded work. The count is kept because the release
    // must report the same number as its press, and mouseDoubleClickEvent reads it to tell whether
    // the second press has already come.
    const int clicks = mClickCounter.Press(event->position().toPoint(), event->button());
    mPressClicks = clicks;
    Guarded("a mouse press", [&] {
        if (event->button() == Qt::RightButton) {
            window()->activateWindow();
            MakeSelfFirstResponder();
            ContextClick(*event);
            return;
        }
        if (event->button() != Qt::LeftButton)
            return;
        // The same place as in the converted event, but in floating point. At zoom 2 with the
        // origin at 40, a press at 300 gives 300 / 2 + 40 = 190.
        mMouseDownInView = event->position() / GetZoomFactor() + mOriginInBoardCoords;
        // Ahead of MouseDown, so that the board already knows the modifiers when it handles the
        // click.
        ReportModifiers(event->modifiers());
        // The press ends here: the board gets no MouseDown, only the pair of calls that
        // ContextClick makes.
        if (QKViewInput::ModifierFlags(event->modifiers()) & QSPlatformInput::kControlFlag) {
            ContextClick(*event);
            return;
        }
        board->MouseDown(ConvertEvent(*event, clicks));
        SyncData(false);
    });
}

void QKBoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt follows the second press with a double click, which is no further press; where a
    // platform sends the double click in place of the second press, it counts as that press.
    if (mPressClicks >= 2)
        return;
    // Takes the whole path of a press, with its test for an enabled board, its count and its
    // guard.
    mousePressEvent(event);
}

void QKBoardView::mouseMoveEvent(QMouseEvent* event) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    Guarded("a mouse move", [&] {
        // Before the early return below, so that entering and leaving the view are noticed with or
        // without a button held.
        TrackPointer(event->position());
        // With no button held the move only chooses the cursor. With a button held that the board
        // took no press for, such as one on a disabled board, nothing happens at all.
        if (event->buttons() == Qt::NoButton || !board->IsMouseDown()) {
            if (event->buttons() == Qt::NoButton)
                UpdateCursorAtPointInBoard(ViewToBoard(event->position()));
            return;
        }
        board->MouseDragged(ConvertEvent(*event, 1), GetVisibleRect());
        // The mode is read after MouseDragged, so that a drag which begins with this very move is
        // seen at once. From here the drag session takes over and the view is not synced.
        if (board->GetTrackingMode() == QSDisplayBoard::kDragging && board->CanDragItemsOut()) {
            BeginDragSession(*event);
            return;
        }
        SyncData(false);
        // Cards that stay put until the drop show where they would land.
        if (board->GetTrackingMode() == QSDisplayBoard::kDragging)
            update();
    });
}

void QKBoardView::mouseReleaseEvent(QMouseEvent* event) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    // Only a left press sends MouseDown, so only a left release is answered with MouseUp.
    if (!board || event->button() != Qt::LeftButton)
        return;
    Guarded("a mouse release", [&] {
        // Read before MouseUp, since the release ends the gesture and the mode could no longer
        // tell that it was a drag.
        const bool dragging = board->GetTrackingMode() == QSDisplayBoard::kDragging;
        board->MouseUp(ConvertEvent(*event, mPressClicks));
        board->KeyUp();
        SyncData(false);
        if (dragging)
            update(); // takes the landing frames away, whether the drop moved anything or not
        CachedListItemMouseEvent(*event);
    });
}

// Carries on a drag whose events arrive in a card view. The cursor follows the card passed in, not
// a search for the card under the pointer, which may have run ahead of it.
void QKBoardView::MouseDragInBox(const QMouseEvent& event, const std::shared_ptr<QSItem>& item) {
    ClosePopoverIfShown();
    if (const std::shared_ptr<QSDisplayBoard> board = GetBoard())
        board->MouseDragged(ConvertEvent(event, 1), GetVisibleRect());
    SyncData(false);
    UpdateCursorWithItem(item);
}

void QKBoardView::keyPressEvent(QKeyEvent* event) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board) {
        // An ignored key goes on to the parent widget. The plain returns further down leave the
        // event accepted, so those keys end here.
        event->ignore();
        return;
    }
    // A key while a button is held would change the gesture under the pointer.
    if (board->IsMouseDown())
        return;
    const uint32_t flags = QKViewInput::ModifierFlags(event->modifiers());
    const bool command = (flags & QSPlatformInput::kCommandFlag) != 0;
    // The zoom keys never reach the board, with or without Command.
    switch (event->key()) {
    case Qt::Key_Plus:
        if (command)
            ZoomIn();
        return;
    case Qt::Key_Minus:
        if (command)
            ZoomOut();
        return;
    case Qt::Key_Equal:
        // The equals key of the main block zooms in, which spares the writer Shift for a plus; the
        // keypad's does nothing.
        if (command && !(flags & QKViewInput::kKeypadFlag))
            ZoomIn();
        return;
    default:
        break;
    }
    int32_t special = 0;
    // These keys go to the board by code. Some of them, Backspace among them, also carry a control
    // character as text, so the code is preferred over the text below.
    switch (event->key()) {
    case Qt::Key_Backspace:
        special = QSKeyMap::kDelete;
        break;
    case Qt::Key_Delete:
        special = QSKeyMap::kFwdDelete;
        break;
    case Qt::Key_Up:
        special = QSKeyMap::kUpArrow;
        break;
    case Qt::Key_Down:
        special = QSKeyMap::kDownArrow;
        break;
    case Qt::Key_Left:
        special = QSKeyMap::kLeftArrow;
        break;
    case Qt::Key_Right:
        special = QSKeyMap::kRightArrow;
        break;
    default:
        break;
    }
    const std::string text = event->text().toStdString();
    // Neither a known code nor text, as with a modifier pressed alone: the key is left to the
    // parent.
    if (special == 0 && text.empty()) {
        event->ignore();
        return;
    }
    const QSKey key = special != 0 ? QSKey(special) : QSKey(text);
    Guarded("a key", [&] {
        board->KeyDown(QSKeyEvent(command, false, (flags & QSPlatformInput::kShiftFlag) != 0,
                                  QSClock(), key, std::string(), false));
        SyncData(false);
    });
}

void QKBoardView::keyReleaseEvent(QKeyEvent* event) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    // A held key makes Qt send a release before each repeat; only the real one tells the board
    // that the key is up.
    if (board && !event->isAutoRepeat())
        Guarded("a key release", [&] { board->KeyUp(); });
    QWidget::keyReleaseEvent(event);
}

void QKBoardView::wheelEvent(QWheelEvent* event) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    const uint32_t flags = QKViewInput::ModifierFlags(event->modifiers());
    // Without Command, or without a board to zoom, the wheel scrolls.
    if (!board || !(flags & QSPlatformInput::kCommandFlag)) {
        QKBoardScrollView* scroll = GetScrollView();
        if (!scroll) {
            event->ignore();
            return;
        }
        // The Rozov Edo scrolls sideways only: a wheel turned up or down moves it along.
        if (board && board->GetBoardItemType() == kRozovEdoType &&
            scroll->ScrollSidewaysByWheel(*event)) {
            event->accept();
            return;
        }
        scroll->ScrollByWheel(event);
        return;
    }
    event->accept();
    // Trackpads and other fine devices report pixels; a plain wheel gives only an angle, where 120
    // units make one notch and so a dy of 1.
    const bool precise = !event->pixelDelta().isNull();
    double dy = precise ? event->pixelDelta().y() : event->angleDelta().y() / 120.0;
    if (dy == 0)
        return;
    // Undoes the system's reversed scrolling, so that the same turn of the wheel zooms the same
    // way under either setting.
    if (event->inverted())
        dy = -dy;
    const double zoom = board->GetZoomLevel();
    Guarded("a wheel zoom", [&] {
        // The step grows with the zoom, so it looks alike at each level. One notch at zoom 2 gives
        // 2 + 1 * 0.05 * 2 = 2.1, and ten pixels give 2 + 10 * 0.01 * 2 = 2.2.
        board->SetZoomLevel(zoom + dy * (precise ? kPreciseWheelFactor : kNotchWheelFactor) * zoom);
    });
}

bool QKBoardView::event(QEvent* event) {
    if (event->type() != QEvent::NativeGesture)
        return QWidget::event(event);
    const auto* gesture = static_cast<QNativeGestureEvent*>(event);
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (gesture->gestureType() != Qt::ZoomNativeGesture || !board)
        return QWidget::event(event);
    bool disabled = false;
    QSPreference().GetBool(kTrackpadMagnificationDisabled, disabled);
    if (!disabled) {
        const double zoom = board->GetZoomLevel();
        // Qt reports a pinch in small steps, each relative to the last, so each is applied to the
        // zoom of the moment: 0.1 at zoom 1.5 gives 1.65.
        Guarded("a pinch", [&] { board->SetZoomLevel(zoom + gesture->value() * zoom); });
    }
    // Accepted even when the preference turns pinching off, so that no parent acts on it instead.
    event->accept();
    return true;
}

void QKBoardView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // Makes the next move into the view count as an entry for TrackPointer, which is what can
    // start auto-scroll. A scroll already running keeps the flag as it is.
    if (!IsAutoScrolling())
        mPointerInOuterArea = false;
}

// --- Cursors.

Qt::CursorShape QKBoardView::CursorForBoundary(int boundary, const std::shared_ptr<QSItem>& item) {
    if (!item)
        return Qt::ArrowCursor;
    const std::shared_ptr<QSDisplayBoard> board = item->GetDisplayBoard();
    // For a card that cannot be resized the pointer counts as inside: the card is told so, and the
    // board's location is read back in place of the argument.
    if (boundary >= 5 && !item->IsResizable()) {
        item->SetBoundaryLocation(QSItem::kInside);
        if (board)
            boundary = board->GetBoundaryLocation();
    }
    // A card that cannot be dragged loses the open hand. During a drag the whole location gives
    // way to the closed hand, even over an edge.
    if (!item->IsDraggable())
        boundary &= ~QSItem::kInside;
    else if (board && board->GetTrackingMode() == QSDisplayBoard::kDragging)
        boundary = 2;
    // Holds a copy of the location, so it must be made after the changes above.
    const auto both = [boundary](int a, int b) { return (boundary & a) && (boundary & b); };
    if (boundary & 1)
        return Qt::IBeamCursor;
    if (boundary & 2)
        return Qt::ClosedHandCursor;
    // Corners are tested before single edges, which would match there too. In a card at 100, 50,
    // the point 105, 55 lies in the left and top strips and gets the diagonal cursor, not the
    // sideways one.
    if (both(QSItem::kLeftEdge, QSItem::kTopEdge) || both(QSItem::kRightEdge, QSItem::kBottomEdge))
        return Qt::SizeFDiagCursor;
    if (both(QSItem::kTopEdge, QSItem::kRightEdge) || both(QSItem::kLeftEdge, QSItem::kBottomEdge))
        return Qt::SizeBDiagCursor;
    if (boundary & (QSItem::kRightEdge | QSItem::kLeftEdge))
        return Qt::SizeHorCursor;
    if (boundary & (QSItem::kTopEdge | QSItem::kBottomEdge))
        return Qt::SizeVerCursor;
    // Last, because the inside strip covers the whole card and its bit comes along with an edge's.
    if (boundary & QSItem::kInside)
        return Qt::OpenHandCursor;
    return Qt::ArrowCursor;
}

void QKBoardView::UpdateCursorWithItem(const std::weak_ptr<QSItem>& weakItem) {
    const std::shared_ptr<QSItem> item = weakItem.lock();
    // A card gone since the call was set up leaves the cursor unchanged.
    if (!item)
        return;
    const std::shared_ptr<QSDisplayBoard> board = item->GetDisplayBoard();
    setCursor(CursorForBoundary(board ? board->GetBoundaryLocation() : 0, item));
}

std::shared_ptr<QSItem> QKBoardView::UpdateCursorAtPointInBoard(const QSGenericPoint<int>& point) {
    mBoundary = 0;
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return nullptr;
    // The strips are rebuilt only when a pointer needs them, and before BoundaryForPoint reads
    // them.
    if (mShouldUpdateTrackingAreas) {
        mShouldUpdateTrackingAreas = false;
        UpdateTrackingAreas();
    }
    std::shared_ptr<QSItem> item;
    if (mBoardDelegate)
        if (const std::shared_ptr<QSListItem> under =
                mBoardDelegate->FindItemAtPoint(*board, point)) {
            mBoundary = BoundaryForPoint(point, under->GetUUID());
            item = board->FindItem(under->GetUUID());
        }
    // Set before the cursor is chosen, as CursorForBoundary may read the location back from the
    // board. Over no card it is 0 and the cursor is the arrow.
    board->SetBoundaryLocation(mBoundary);
    setCursor(CursorForBoundary(mBoundary, item));
    return item;
}

int QKBoardView::BoundaryForPoint(const QSGenericPoint<int>& point, const QSUUID& id) const {
    int boundary = 0;
    // A card view in place over the card answers first; the strips kept with the picture serve the
    // other cards.
    if (EditorBoundaryForPoint(id, point, boundary))
        return boundary;
    const auto entry = mItemBoxMap.find(id);
    // A card with no entry has no strips either and reports no edge.
    if (entry == mItemBoxMap.end())
        return 0;
    // A corner lies in two strips, which give the two edges together.
    for (const QKBoardTrackingArea& area : entry->second.trackingAreas)
        if (Holds(area.rect, point))
            boundary |= area.boundary;
    return boundary;
}

// The pointer leads into the map and dies with its entry, so it must not be kept across a refresh,
// which clears pictures.
const QKCachedItemBox* QKBoardView::FindCachedItemBox(const QSUUID& id) const {
    const auto entry = mItemBoxMap.find(id);
    return entry != mItemBoxMap.end() ? &entry->second : nullptr;
}

// --- Tracking strips and auto-scroll.

void QKBoardView::UpdateTrackingAreas() {
    mBoundary = 0;
    // Cleared for every entry first, since the loop below skips some cards and their old strips
    // would otherwise still answer.
    for (auto& [id, entry] : mItemBoxMap)
        entry.trackingAreas.clear();
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board) {
        mHasAutoScrollAreas = false;
        return;
    }
    mHasAutoScrollAreas =
        board->GetTrackingMode() != QSDisplayBoard::kResizing || board->CanAutoScroll();
    const QSGenericRect<int> visible = GetVisibleRect();
    const std::list<QSUUID> ids = board->GetItemIDs();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const std::shared_ptr<QSItem> item = board->FindItem(*id);
        const auto entry = mItemBoxMap.find(*id);
        if (!item || entry == mItemBoxMap.end() ||
            !QSGenericRect<int>::Intersects(item->GetRect(), mFrame))
            continue;
        // A link is no card: it has no edges to grab.
        if (item->GetItemType() == kLinkItem)
            continue;
        const int edges = item->GetResizeEdges();
        for (const int edge : {QSItem::kLeftEdge, QSItem::kRightEdge, QSItem::kBottomEdge,
                               QSItem::kTopEdge, QSItem::kInside}) {
            if (!(edges & edge))
                continue;
            // Cut to what is in view, so the strips hold only for this scroll position. With the
            // view ending at x = 250, a card from 100 to 300 loses its right strip and keeps an
            // inside 150 wide.
            const QSGenericRect<int> strip = QSGenericRect<int>::Intersection(
                Strip(item->GetRect(), edge, kEdgeMargin), visible);
            if (!strip.IsEmpty())
                entry->second.trackingAreas.push_back({strip, edge});
        }
    }
}

void QKBoardView::TrackPointer(const QPointF& viewPoint) {
    const bool inside = rect().contains(viewPoint.toPoint());
    // Only a crossing of the view's border counts; moves that stay on one side change nothing.
    if (inside == mPointerInOuterArea)
        return;
    mPointerInOuterArea = inside;
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board || !mHasAutoScrollAreas)
        return;
    if (inside) {
        if (board->CanAutoScroll())
            StartAutoScroll();
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void QKBoardView::StartAutoScroll() {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    // A running timer is not started again, which would put off its next tick with each call. With
    // no gesture under way there is nothing to carry on.
    if (!mAutoScrollTimer.isActive() && board &&
        board->GetTrackingMode() != QSDisplayBoard::kNoTracking)
        mAutoScrollTimer.start();
}

void QKBoardView::StopAutoScroll() {
    mAutoScrollTimer.stop();
}

void QKBoardView::AutoScrollTimerFired() {
    // Asked of the system at each tick, because a pointer held still at the edge sends no move
    // events.
    AutoScrollTick(ViewToBoard(mapFromGlobal(QCursor::pos().toPointF())));
}

void QKBoardView::AutoScrollTick(const QSGenericPoint<int>& point) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    Guarded("an auto-scroll step", [&] {
        // The board scrolls and says whether to go on; a refusal stops the timer. While cards are
        // dragged, their image is put back under the pointer, since the board has moved beneath
        // it.
        if (!board->AutoScrollForPoint(point, GetVisibleRect(), this))
            StopAutoScroll();
        else if (board->GetTrackingMode() == QSDisplayBoard::kDragging)
            MoveDragImageToPoint(point);
        SyncLasso();
    });
}
