// The widget that shows one display board: it draws the board through the core's graphics, hands
// the board every mouse, key, wheel and drag event in board coordinates, and hears of the
// board's changes through its board delegate. It holds the board weakly and keeps no model of
// its own. It is the viewport of a QKBoardScrollView, whose scroll bars span the board's display
// area at the zoom; a point of the view is (board point - scroll origin) x zoom.
#pragma once

#include "board/qt/QKBoardViewEditors.h"
#include "board/qt/QKCachedItemBox.h"
#include "board/qt/QKItemBoxPopoverController.h"
#include "core/base/QSScopedAction.h"
#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "views/qt/view/QKViewInput.h"

#include <boost/functional/hash.hpp>

#include <QCursor>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QKBoardScrollView;
class QKBoardViewDragItem;
class QKBoardViewNotificationListener;
class QMimeData;
class QMouseEvent;
class QNativeGestureEvent;
class QPixmap;
class QSDisplayBoard;
class QSDisplayBoardDelegate;
class QSFourCharCode;
class QSItem;
class QSNotification;
class QSUndoable;
class QSUpdateBoardMessage;

class QKBoardView : public QWidget {
    Q_OBJECT

public:
    // The Rozov Edo's board has type code 2 in its script's lists.
    static constexpr int kRozovEdoType = 2;

    explicit QKBoardView(QWidget* parent = nullptr);
    ~QKBoardView() override;

    // --- Creation and tear-down.
    // Shows the board from now on; nothing happens when it is gone already.
    void InitWithBoard(const std::weak_ptr<QSDisplayBoard>& board);
    // Cuts the view off from its board: delegate, listener, editors and pictures go.
    void RevertView();
    std::shared_ptr<QSDisplayBoard> GetBoard() const { return mBoard.lock(); }
    // The scroll view whose viewport this is; null outside one.
    QKBoardScrollView* GetScrollView() const;
    QSDisplayBoardDelegate* GetBoardDelegate() const { return mBoardDelegate.get(); }

    // --- Geometry. Board points are integers, truncated toward zero from the view's values.
    // The board's zoom level / 100; 1 without a board.
    double GetZoomFactor() const;
    QSGenericPoint<int> ViewToBoard(const QPointF& point) const;
    QPointF BoardToView(const QSGenericPoint<int>& point) const;
    // The part of the board the view shows, in board coordinates.
    QSGenericRect<int> GetVisibleRect() const;
    // The size the view shows, in board units, at (0, 0).
    QSGenericRect<int> GetVisibleSize() const;
    // The origin, each coordinate rounded up.
    QSGenericPoint<int> GetScrollOrigin() const;
    void SetScrollOrigin(const QSGenericPoint<int>& origin);
    void AdjustOrigin(double dx, double dy);
    // Scrolls to the origin as the scroll bars would, through AdjustScroll.
    void ScrollPoint(const QSGenericPoint<int>& origin);
    // The board's rectangle that the scroll bars span.
    QSGenericRect<int> GetFrame() const { return mFrame; }
    // The frame the layout or the board delegate asks for; the board decides what it becomes.
    void SetFrame(const QSGenericRect<int>& frame);
    // Asked before every scroll with the origin the scroll bars propose; the view keeps its
    // origin under a dragged selection.
    void AdjustScroll(const QPointF& proposed);
    // Grows the board's display area to hold what the view shows, and follows the zoom; with
    // notify the board delegate hears of the display area.
    void SyncDisplayArea(bool notify);
    // The zoom level as the view shows it; 100 without a board.
    double GetZoomLevel() const;
    void SetZoomLevel(double level);
    double GetMinZoomLevel() const { return mMinZoomLevel; }
    double GetMaxZoomLevel() const { return mMaxZoomLevel; }
    void ZoomIn();
    void ZoomOut();

    // --- Drawing.
    // Marks the item's rectangle, grown by 10, for redrawing; its layout is made again.
    void SetNeedsDisplayForItem(const QSUUID& id);
    // Marks a board rectangle for redrawing.
    void SetNeedsDisplayInRect(const QSGenericRect<int>& rect);
    // The union of the selected items' rectangles; empty without a selection or a board.
    QSGenericRect<int> GetSelectionFrame() const;
    // After the board changed: with full, every card is pictured again between the board
    // delegate's WillInitFromScript and DidInitFromScript.
    void SyncData(bool full);
    // Shows the lasso; the Ruru Rired's view shows it, this view nothing.
    virtual void SyncLasso() {}
    // The next drawing pass rebuilds the cards' strips.
    void InvalidateTrackingAreas() { mShouldUpdateTrackingAreas = true; }

    // --- Focus.
    // The view takes part in board commands: its window's focus is in it and no pop-up is open
    // (always, for the Rozov Edo's view).
    bool IsActive() const;
    // True for the Ruru Rired's view; the Rozov Edo's answer waits for its board.
    bool IsRuruRiredActive() const;
    bool AllowsFirstResponder() const { return mAllowsFirstResponder; }
    void SetAllowsFirstResponder(bool allows);
    void MakeSelfFirstResponder();

    // --- Board updates.
    void HandleUpdateMessage(const QSNotification& notification);
    // Brings the first item into the middle of the view, unless the message comes from this
    // view's own board.
    void ShowBoardItem(const std::list<QSUUID>& ids, const QSUpdateBoardMessage* message);

    // --- Other.
    bool IsEmpty() const;
    // Before a card view changes an attribute of a card: the undo of the change brings back the
    // window's panes and the card's control.
    void PrepareUndoForListItem(const QSUUID& id, const std::string& attribute,
                                QSUndoable* undoable);

    // --- Input: cursors and the pointer's place on the cards.
    // The cursor for a boundary location over an item (the arrow without one); the item may
    // hand its board another location.
    Qt::CursorShape CursorForBoundary(int boundary, const std::shared_ptr<QSItem>& item);
    void UpdateCursorWithItem(const std::weak_ptr<QSItem>& item);
    // Finds the card under the board point and where the point stands on it; sets the cursor.
    std::shared_ptr<QSItem> UpdateCursorAtPointInBoard(const QSGenericPoint<int>& point);
    // Where the board point stands on the card: the live editor's answer, or the OR of the
    // card's strips that hold the point; 0 for none.
    int BoundaryForPoint(const QSGenericPoint<int>& point, const QSUUID& id) const;
    int GetBoundary() const { return mBoundary; }
    QPointF GetDragOrigin() const { return mDragOrigin; }
    // A card view's drag while the button is held over it.
    void MouseDragInBox(const QMouseEvent& event, const std::shared_ptr<QSItem>& item);
    // Rebuilds the auto-scroll bands and the cards' strips.
    void UpdateTrackingAreas();
    // The card's picture and strips; null when it has no entry.
    const QKCachedItemBox* FindCachedItemBox(const QSUUID& id) const;
    // Whether the pointer's moves start the auto-scroll timer and end on its bands.
    bool HasAutoScrollAreas() const { return mHasAutoScrollAreas; }
    bool IsAutoScrolling() const { return mAutoScrollTimer.isActive(); }
    void StartAutoScroll();
    void StopAutoScroll();
    // One tick of the auto-scroll timer, at the pointer's board point.
    void AutoScrollTick(const QSGenericPoint<int>& point);

signals:
    // The observable properties: isEmpty, zoomLevel and isRuruRiredActive.
    void EmptyChanged();
    void ZoomLevelChanged();
    void RuruRiredActiveChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Draws the focus ring when the window shows two panes and the view is active.
    void DrawFocusRing(QPainter& painter);
    void DrawDragFeedback(QPainter& painter, const std::vector<QSGenericRect<int>>& frames);
    // A press of the secondary button, or Meta with the primary one: the board's context click.
    void ContextClick(const QMouseEvent& event);
    // The pointer's place on the cards and the auto-scroll bands after a move.
    void TrackPointer(const QPointF& viewPoint);
    // The board's mouse event of a Qt one, at its board point.
    QSMouseEvent ConvertEvent(const QMouseEvent& event, int clickCount) const;
    // Tells the board which modifiers are held, as the platform codes of their keys.
    void ReportModifiers(Qt::KeyboardModifiers modifiers);
    void AutoScrollTimerFired();
    void FocusChanged(QWidget* old, QWidget* now);

    std::unique_ptr<QKBoardViewNotificationListener> mNotificationListener;
    std::shared_ptr<QSDisplayBoardDelegate> mBoardDelegate;
    QTimer mAutoScrollTimer;
    // Whether the view has its auto-scroll bands: none while a card is resized on a board that
    // cannot auto-scroll.
    bool mHasAutoScrollAreas = false;
    bool mPointerInOuterArea = false;
    bool mAllowsFirstResponder = false;
    int mBoundary = 0;
    bool mShouldUpdateTrackingAreas = false;
    double mMinZoomLevel = 0;
    double mMaxZoomLevel = 0;
    QKClickCounter mClickCounter;
    // The clicks of the last press, which its release carries to the board: a second click's
    // release is the board's double click.
    int mPressClicks = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

    // --- Drag and drop, the bodies in the drag-and-drop file.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // Starts the drag of the selected cards; the board has just begun dragging its selection.
    void BeginDragSession(const QMouseEvent& event);
    // One move of this view's own drag of cards, to a point of the view (Qt reports them as
    // drag moves over the view): the board's drag of the selection goes on underneath.
    void DragSessionMovedTo(const QPointF& point);
    // Moves the picture of a single dragged card under the board point.
    void MoveDragImageToPoint(const QSGenericPoint<int>& point);

    // --- Card editors: the live card views that edit cards in place, at most two, and the
    // pictures of all other cards. The bodies are in the editors' file.
    // Whether a live card editor shows the card on a board that edits its cards in place, so
    // that drawing leaves its body to the editor.
    bool IsItemBeingEdited(const QSUUID& id) const;
    // A live editor on screen shows the card, whether or not the board edits it in place.
    bool IsShownByLiveEditor(const QSUUID& id) const;
    // Pictures the cards in view again: all of them, or those whose selection changed. The
    // other cards are pictured when they come into view.
    void RefreshItemBoxCache(bool all);
    // After a change of the zoom, pictures the cards in view again once the events already
    // waiting are handled, so that a flood of zoom steps pictures the cards once.
    void RefreshItemBoxCacheSoon();
    // Pictures the cards within the area that have no picture, through the foreground editor
    // as a reload does or in the background slot, which leaves the card being edited as it
    // is; true when it took any.
    bool PictureCardsIn(const QSGenericRect<int>& area, bool inBackground);
    // Once the events already waiting are handled, pictures the cards that came into view
    // without one (after a scroll or a resize) and draws them.
    void PictureCardsInViewSoon();
    // Drops both editors without pictures (the tear-down).
    void ResetEditors();
    // Pictures the live editors and drops them.
    void ReleaseEditor();
    // A card changed: its editor is refreshed from the data, or its picture is taken again (with
    // all the others, when they are to be pictured again soon).
    void RefreshCard(const QSUUID& id);
    // The card's box made again for the fields its data gained; nothing when it lacks none.
    void RemakeCard(const QSUUID& id);
    // A card came: its editor is brought up when it has no picture yet.
    void AddCard(const QSUUID& id);
    // Cards left the board: the foreground editor of one of them is dropped unpictured.
    void RemoveCards(const std::list<QSUUID>& ids);
    // Brings up the card's editor (in the foreground slot when foreground is true and the card
    // is not locked); false when there is none. editing, when given, tells whether a control of
    // it is being edited.
    bool BringUpCard(const QSUUID& id, bool foreground, bool* editing);
    // Brings up the card's editor, then pictures and drops it again.
    void PictureCard(const QSUUID& id, bool foreground);
    // Focuses the card's control in the foreground slot; false when the card has no editor.
    bool FocusCardControl(const QSUUID& id);
    // Starts editing the card's control at the board point; false when there is none.
    bool EditCardAtPoint(const QSUUID& id, const QSGenericPoint<int>& point);
    // Enables the attribute's control and puts the card in its edit state; false without one.
    bool EnableCardControl(const QSUUID& id, const std::string& attribute);
    // Puts the insertion point of the attribute's control at its end and redraws the control.
    void PlaceCardControlSelectionAtEnd(const QSUUID& id, const std::string& attribute);
    // Restores a text range in the card's focused control.
    void SetCardControlSelection(const QSUUID& id, const QSGenericRange<int>& range);
    // Puts the card view over its card again and shows the card's values in its idle controls.
    void SyncCardToData(const QSUUID& id);
    // Takes a new picture of the card (the theme changed).
    void RepictureCard(const QSUUID& id);
    // Where the point (board coordinates) stands on the card, when a live editor shows it;
    // false otherwise.
    bool EditorBoundaryForPoint(const QSUUID& id, const QSGenericPoint<int>& point,
                                int& boundary) const;

protected:
    // The pictures and tracking strips of the cards, by list-item identifier.
    std::unordered_map<QSUUID, QKCachedItemBox, boost::hash<QSUUID>> mItemBoxMap;
    // Where the current drag began, in board coordinates.
    QPointF mDragOrigin;
    // Where the last primary press happened, in board coordinates.
    QPointF mMouseDownInView;

private:
    std::weak_ptr<QSDisplayBoard> mBoard;
    // The scroll origin in board coordinates.
    QPointF mOriginInBoardCoords;
    QSGenericRect<int> mFrame;

    // --- The card popover (the popover's file).
public:
    // The window's card popover; the view's window's own unless one was given.
    QKItemBoxPopoverController* GetItemBoxPopoverController();
    void SetItemBoxPopoverController(QKItemBoxPopoverController* controller);
    // With the built-in presentation, closes the popover when it shows.
    void ClosePopoverIfShown();
    // Closes the popover when it shows, whatever the presentation (the board scrolls).
    void DismissPopover();
    // A left release, Control not held, over a card of a board that draws its cards itself:
    // the popover shows the cards linked to the card; false when nothing was asked of it.
    bool CachedListItemMouseEvent(const QMouseEvent& event);

private:
    QPointer<QKItemBoxPopoverController> mItemBoxPopoverController;

    // --- The editor slots and the picture cache, and the drags of cards (the editors' and the
    // drags' files).
public:
    // The current editor: the background one while the background slot is current.
    QKItemBox* GetEditor() const;
    QKItemBox* GetForegroundEditor() const { return mEditor.get(); }
    QKItemBox* GetBackgroundEditor() const { return mBackgroundEditor.get(); }
    bool UseBackgroundEditor() const { return mUseBackgroundEditor; }
    void SetUseBackgroundEditor(bool on) { mUseBackgroundEditor = on; }
    const std::unordered_map<QSUUID, QKCachedItemBox, boost::hash<QSUUID>>& GetItemBoxMap() const {
        return mItemBoxMap;
    }
    // The card may not be edited: the board shows it disabled.
    bool IsLocked(const QSUUID* id) const;
    bool ShouldUseBackgroundEditor(const QSUUID* id) const;
    // While the scope lives the foreground slot is current for an editable card of an
    // initialised board (id may be null), the background slot for a locked one.
    [[nodiscard]] QSScopedAction ForegroundEditorScope(const QSUUID* id);
    // The scope of the focused card of an active view; an empty one otherwise.
    [[nodiscard]] QSScopedAction GetEditorScope();
    // Finds or makes the editor of the card in the current slot; null when the card has none.
    QKItemBox* MoveEditor(const QSUUID& id);
    // The card's editor, shown in the view; one made in the background slot is pictured and
    // dropped again at once.
    QKItemBox* GetSubViewFrom(const QSUUID& id);
    // Brings up the editor of a card that has no picture yet.
    QKItemBox* AddBeatToView(const QSUUID& id);
    void ResetEditor(QKItemBoxSlot& slot);
    // The hidden widget that holds the card views let go until they are deleted, out of the
    // view's own children.
    QWidget& RetiredEditors();
    // Takes the current editor out of the view; it stays in its slot.
    void DetachEditor();
    // Pictures the card views into the cache; an empty list pictures both editors.
    void CacheEditor(const std::list<QKItemBox*>& views);
    // Puts the live editors over their cards at the present origin and zoom.
    void PlaceEditors();

    // The drags of cards.
    // The item-box bytes of the selection, newest selected last; empty unless the board drags
    // its selection.
    std::string ItemBoxData() const;
    // Whether the drop was taken; a drop that does not fit the board's gesture is refused.
    bool ReceiveDrag(const QMimeData& data, const QSFourCharCode& type, bool sameAsSource);
    // The floating picture of a single dragged card; null while there is none.
    QKBoardViewDragItem* GetDragItem() const;
    // The picture a drag of the selection shows: every selected card's picture at the zoom,
    // placed as the frame (board coordinates) holds them.
    QPixmap GroupDragImage(const QSGenericRect<int>& frame);

private:
    // The selected cards' frame in board coordinates; empty without a selection.
    QSGenericRect<int> SelectionFrame() const;
    // The first supported type the drop offers, in the view's order; null for none.
    const QSFourCharCode* FirstSupportedType(const QMimeData& data) const;
    Qt::DropAction EnteringOperation(const QMimeData& data) const;
    bool PrepareForDrag(const QMimeData& data, const QSFourCharCode& type, const QPointF& point);

    QKItemBoxSlot mEditor;
    QKItemBoxSlot mBackgroundEditor;
    bool mUseBackgroundEditor = true;
    // The floating picture of a single dragged card, a child of the view.
    QPointer<QKBoardViewDragItem> mDragView;
    // Set while this view is the source of a drag of cards.
    bool mDraggingSession = false;
    // Set while the cards wait to be pictured again.
    bool mRefreshPending = false;
    // Set while the cards that came into view wait to be pictured.
    bool mPicturePending = false;
    // While a walk over the cards pictures them through the foreground slot: the card view the
    // walk made there last, which nothing else has used, and which the next card takes over.
    QKItemBox* mWalkEditor = nullptr;
    // Never shown; goes with the view, and the card views it still holds with it.
    std::unique_ptr<QWidget> mRetiredEditors;
};
