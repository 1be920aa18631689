// The model and controller of one board of cards. A board shows list items of its script's
// list manager, one display item per list item, and keeps only their identifiers, in drawing
// order; it never draws, but tells its delegates of every change. Every edit that collaborators
// or the undo history must see is offered to the command delegate as a token first.
#pragma once

#include "board/model/QSDisplayBoardCmdDelegate.h"
#include "board/model/QSDisplayBoardDelegate.h"
#include "core/base/QSUUID.h"
#include "core/commands/QSContextMenuItem.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/commands/QSUndoable.h"
#include "core/events/QSKey.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "core/lists/QSDisplayBoardBase.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSSubject.h"
#include "core/prefs/QSColor.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class QSAutoSpellCheckerProvider;
class QSBaseToken;
class QSColor;
class QSCommandUIObject;
class QSDisplayData;
class QSFileSpec;
class QSGraphics;
class QSItem;
class QSKeyEvent;
class QSListItemsStream;
class QSMemObject;
class QSMouseEvent;
class QSScript;
class QSSubscriberList;
class QSUpdateBoardMessage;

// What a visitor answers (the engine text's visitors stop at 1).
enum QSVisitorStatus : int;

// The change codes a board hands the open undo recording, with what each value points to.
namespace QSBoardChangeCodes {
// A std::list<std::shared_ptr<QSListItem>> of the list items about to leave the board.
inline constexpr std::int32_t kRemovingItems = 1048;
// A QSItemRectChange: an item and its rectangle before a move.
inline constexpr std::int32_t kItemRect = 1066;
// The QSUUID of the board whose items a group move changes.
inline constexpr std::int32_t kBoardChanging = 1063;
// The undo actions of a group move, of grid alignment and cascade, of a column and of a row.
inline constexpr std::int32_t kMoveAction = 1055;
inline constexpr std::int32_t kArrangeAction = 1060;
inline constexpr std::int32_t kColumnAction = 1061;
inline constexpr std::int32_t kRowAction = 1062;
} // namespace QSBoardChangeCodes

struct QSItemRectChange {
    QSUUID id;
    QSGenericRect<int> rect;
};

class QSDisplayBoard : public QSObserver,
                       public QSSubject,
                       public QSUndoable,
                       public QSDisplayBoardBase {
public:
    // Orders item kinds by their rank in the board's list of kinds; a kind the list lacks ranks
    // after every listed kind.
    class QSItemTypeOrder {
    public:
        explicit QSItemTypeOrder(std::map<QSItemType, std::uint64_t> ranks)
            : mRanks(std::move(ranks)) {}
        bool operator()(QSItemType a, QSItemType b) const;

    private:
        std::uint64_t RankOf(QSItemType type) const;
        std::map<QSItemType, std::uint64_t> mRanks;
    };
    using ItemMap = std::multimap<QSItemType, QSUUID, QSItemTypeOrder>;

    enum TrackingMode { kNoTracking = 0, kLasso = 1, kDragging = 2, kResizing = 3, kScrolling = 4 };

    // The board's item kinds in drawing order, front-most first.
    explicit QSDisplayBoard(const std::vector<QSItemType>& itemTypes = {1});
    ~QSDisplayBoard() override;
    QSDisplayBoard(const QSDisplayBoard&) = delete;
    QSDisplayBoard& operator=(const QSDisplayBoard&) = delete;

    void Notify(const QSNotification& notification) override;

    // --- The script.
    void AttachScript(QSScript* script) override;
    void AttachScript(QSScript* script, const QSUUID& subscriber) override;
    // Builds what the board shows once the script has loaded; the base shows nothing.
    virtual void InitFromScript() {}
    QSScript* GetScript() const { return mScript; }
    QSUndoMgr* GetUndoMgr() override;
    std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t actionId) override;
    bool IsInitialized() const { return mInitialized; }
    void SetInitialized() { mInitialized = true; }
    // The type code of the board's list in the script; -1 without one.
    int GetBoardItemType() const;

    // --- The delegates.
    void AddDelegate(const std::weak_ptr<QSDisplayBoardDelegate>& delegate);
    // Every live delegate once: the inactive ones in registration order, then the active ones,
    // the last active one last.
    void ForEachBoardDelegate(const std::function<void(QSDisplayBoardDelegate&)>& function);
    bool HasDelegates() const { return !mDelegates.empty(); }
    QSDisplayBoardCmdDelegate* GetCommandDelegate() override { return mCommandDelegate; }
    // Replaces the delegate in use; the old one is not destroyed.
    void SetCommandDelegate(QSDisplayBoardCmdDelegate* delegate) { mCommandDelegate = delegate; }
    // The command delegate holds the token; false without one.
    bool AcquireCommandToken(QSBaseToken& token);
    void ReleaseCommandToken(QSBaseToken& token);

    virtual void SetEnabled(bool enabled);
    virtual bool IsEnabled() const { return mEnabled; }
    // The active delegate's visible area; empty when no delegate reports one.
    QSGenericRect<int> GetActiveVisibleArea();
    virtual bool HasVisibleArea();
    virtual void ExportToPDF(const QSFileSpec& file);

    // --- The items and their order.
    const QSUUID& GetSubscriberID() const override { return mSubscriberID; }
    void SetSubscriberID(const QSUUID& id) { mSubscriberID = id; }
    std::shared_ptr<QSSubscriberList> GetSubscriberList() const { return mSubscriberList; }
    QSDisplayItemFactory* GetItemFactory() override { return mItemFactory.get(); }
    // Exchanges the board's factory with the argument's.
    void SetItemFactory(std::unique_ptr<QSDisplayItemFactory>& factory) {
        mItemFactory.swap(factory);
    }
    // Spelling as the writer types in the cards' editors; none unless the board kind installs
    // one, and none once the script is destroyed.
    const std::shared_ptr<QSAutoSpellCheckerProvider>& GetAutoSpellCheckerProvider() const {
        return mSpellCheckerProvider;
    }
    void SetAutoSpellCheckerProvider(std::shared_ptr<QSAutoSpellCheckerProvider> provider) {
        mSpellCheckerProvider = std::move(provider);
    }
    int GetItemCount() const { return static_cast<int>(mItemMap.size()); }
    std::list<QSUUID> GetItemIDs() const;
    // Every entry in order; the answers do not stop the walk.
    void VisitItems(const std::function<QSVisitorStatus(QSItemType, const QSUUID&)>& visit) const;
    virtual bool IsEmpty() = 0;
    virtual bool HasDisplayData(const QSUUID& id) = 0;
    virtual void PushListItemToBack(const QSUUID& id);
    virtual void PushListItemToFront(const QSUUID& id);
    virtual void MoveItemToFront(QSUUID id);
    virtual void BringSelectedItemsToFront();
    // Tells the delegates of the new order; the board kinds reorder their map first.
    virtual void SetZOrder(const std::list<QSUUID>& order);
    virtual void DidUpdateItem(QSListItem& item, const QSGenericRect<int>* oldRect, bool flag);
    virtual void DoResetOfRects(std::list<QSUUID>& ids);

    // --- Look-ups and removal.
    virtual bool FindItemEntry(QSUUID id) const;
    virtual std::shared_ptr<QSListItem> FindListItem(const QSUUID& id) const;
    virtual std::shared_ptr<QSItem> FindItem(const QSUUID& id) const;
    virtual std::shared_ptr<QSDisplayData> FindDisplayData(const QSUUID& id) const;
    // The front-most item under the point, as the delegates find it.
    virtual std::shared_ptr<QSListItem> FindItemAtPoint(const QSGenericPoint<int>& point,
                                                        bool* found);
    bool HasItemAtPoint(const QSGenericPoint<int>& point);
    virtual void RemoveSelectedItems();
    void RemoveItemByID(QSUUID id) override;
    virtual ItemMap::iterator RemoveItem(ItemMap::iterator entry);

    // --- The clipboard: board items travel as a list-items stream.
    // Copies the selection to the clipboard, then removes it in one undo step.
    void Cut();
    // Copies the selection to the clipboard.
    void Copy();
    // Adds the clipboard's items, or an item made from its text or files, at the point.
    void Paste(const QSGenericPoint<int>& point);
    // Adds what a board kind copies with the selection (before the selected items); the base
    // board adds nothing.
    virtual void CopyImp(QSListItemsStream& stream) { (void)stream; }
    // Takes what a drag brought (a QSDragDataMap: pasteboard type to bytes): files, board items
    // or text. Moving or adding two or more board items answers true.
    virtual bool DropData(const std::map<std::string, std::unique_ptr<QSMemObject>>& data,
                          const QSGenericPoint<int>& from, const QSGenericPoint<int>& to,
                          bool sameBoard);
    // Takes items dragged in from another board; the base board takes none.
    virtual bool AddDroppedItems(const QSGenericPoint<int>& point, const std::list<QSUUID>& ids) {
        (void)point, (void)ids;
        return false;
    }
    // Lets a board kind resize an item after text of the clipboard type was put into it.
    virtual void FitItemToPastedContent(QSItem& item, const std::string& type) {
        (void)item, (void)type;
    }
    // The board as its script holds it, for those who keep it weakly; empty when the script
    // does not hold it.
    std::shared_ptr<QSDisplayBoard> FindSharedBoard() const;

    // --- Colours of the connectors between cards; the base board colours none.
    virtual void SetConnectionColor(QSColor& color, const std::deque<QSUUID>& cards) {
        (void)color, (void)cards;
    }
    virtual void GetSelectionConnectionColor(QSColor& out) { (void)out; }

private:
    // A beat showing each image file of the list, one below the other from the last pointer
    // position; the new beats are reported, brought to the front and selected.
    void DropFiles(QSMemObject& files);
    // A new beat at the point holding the dropped script scrap or plain text, offered first as
    // "PasteItem".
    void AddItemFromText(QSMemObject& data, const std::string& type,
                         const QSGenericPoint<int>& point);

public:
    // --- Rectangles.
    virtual void SetItemRect(QSItem& item, const QSGenericRect<int>& rect, bool flag);
    virtual void MoveItemRect(QSItem& item, int dx, int dy, QSGenericPoint<int> offset, bool flag);

    // --- Dragging, moving and resizing: each group move is one undo step.
    // Moves the selection by the pointer's motion, unless a delegate stops the drag.
    virtual void DragSelected(const QSGenericPoint<int>& from, const QSGenericPoint<int>& to);
    // Where the dragged cards would land, for a board whose cards stay put until the drop; the
    // view frames each rectangle. None on a board whose cards follow the pointer.
    virtual std::vector<QSGenericRect<int>> GetDragFeedback() { return {}; }
    // Moves the grabbed edges of the newest selected item to the point, within the limits.
    virtual void ResizeSelectedItem(const QSGenericPoint<int>& point);
    // The step of dragging the board itself.
    virtual void ScrollTowards(const QSGenericPoint<int>& point);
    // Whether the item, moved and snapped, stays on the plane.
    virtual bool CanMoveItemBy(const QSUUID& id, const QSGenericPoint<int>& delta);
    // The item under the mouse-down point lands on the grid; the others move with it.
    virtual void MoveItems(const std::list<QSUUID>& ids, const QSGenericPoint<int>& from,
                           const QSGenericPoint<int>& to);
    virtual QSGenericRect<int> GetResizeLimits() const { return mResizeLimits; }
    virtual void SetResizeLimits(const QSGenericRect<int>& limits) { mResizeLimits = limits; }
    void MoveSelectedItemsBy(const std::deque<QSUUID>& ids, int dx, int dy,
                             const QSGenericPoint<int>& offset);
    void MoveItemsBy(const std::list<QSUUID>& ids, int dx, int dy,
                     const QSGenericPoint<int>& offset);
    // Answers the point it replaces.
    QSGenericPoint<int> SetLastDragPoint(const QSGenericPoint<int>& point);
    QSGenericPoint<int> GetLastDragPoint() const { return mCurrentPoint; }
    QSGenericPoint<int> GetMouseDownPoint() const { return mMouseDownPoint; }
    // Where the pointer stands on the item under it: the edges 8 left, 16 top, 32 right,
    // 64 bottom, 4 inside.
    virtual int GetBoundaryLocation() const { return mBoundaryLocation; }
    virtual void SetBoundaryLocation(int location) { mBoundaryLocation = location; }

    // --- Selection and focus: one selection for all boards of a script.
    // Newest first; only the items this board shows.
    const std::deque<QSUUID>& GetSelectedItemIDs() override;
    virtual unsigned GetSelectedItemCount();
    void SelectItemByID(const QSUUID& id) override;
    virtual void SelectItem(const std::shared_ptr<QSListItem>& item);
    virtual void SelectItemText();
    virtual void UnSelectItem(const QSUUID& id);
    virtual void UnSelectItem(const std::shared_ptr<QSListItem>& item);
    virtual void ToggleItemSelection(const std::shared_ptr<QSListItem>& item);
    virtual void SelectAllItems(bool* itemsSelected) { (void)itemsSelected; }
    void UnSelectAllItems() override;
    // Answers whether the selection changed.
    virtual bool SelectOnlyItem(const std::shared_ptr<QSListItem>& item);
    virtual bool ActivateItem(const std::shared_ptr<QSListItem>& item);
    virtual bool IsEditingSelectedItem();
    virtual bool IsItemSelectable(const std::shared_ptr<QSListItem>&) { return true; }
    // Unselects without tokens, notices or notification.
    virtual void ClearSelection();
    void SetItemSelection(const std::shared_ptr<QSListItem>& item,
                          const QSGenericRange<int>& range);
    const QSUUID& GetCurrentFocusedItem() const { return mCurrentFocusedItem; }
    void SetCurrentFocusedItem(QSUUID id);
    void DidChangeFocusedItem(const QSUUID& current, const QSUUID& previous);
    void ClearCurrentFocusedItem() { SetCurrentFocusedItem(QSUUIDTools::Nil()); }
    void ClearFocusIfSingleSelection();

    // --- The lasso: an item that enters it changes its selection, and changes it back when it
    // leaves it again.
    virtual void BeginLassoSelection(const QSGenericPoint<int>& point);
    virtual void EndLassoSelection() { mLassoActive = false; }
    virtual void LassoAddItem(const QSUUID& id);
    virtual void LassoRemoveItem(const QSUUID& id);
    virtual bool IsItemInLasso(const QSUUID& id) { return mLassoItems.count(id) != 0; }
    virtual void UpdateLasso(const QSGenericPoint<int>& point);
    QSGenericRect<int> GetLassoRect() const { return mLassoRect; }
    bool IsLassoActive() const { return mLassoActive; }
    QSGenericRect<int> LassoRectToPoint(const QSGenericPoint<int>& point) const;

    // --- The display area and the grid.
    virtual QSGenericRect<int> GetDisplayArea() const { return mDisplayArea; }
    virtual void SetDisplayArea(const QSGenericRect<int>& area);
    // Grows the plane; growing to the left or upwards moves every item instead.
    virtual void ScrollBy(int dx, int dy);
    // Grows the plane to the right and downwards to hold the rectangle; answers the growth.
    virtual QSGenericPoint<int> ExtendDisplayAreaToInclude(const QSGenericRect<int>& rect);
    virtual void OffsetAllItems(int dx, int dy, const QSGenericPoint<int>& offset);
    virtual void ScrollWindow(int dx, int dy, void* view, bool keepOrigin);
    virtual QSGenericPoint<int> GetDefaultMoveOffset() { return {0, 0}; }
    // Axis 0 is the horizontal one, 1 the vertical one, 3 both; others change nothing.
    virtual void SetScrollAxisEnabled(int axis, bool enabled);
    // Axis 3 only when both are; other axes are never enabled.
    virtual bool IsScrollAxisEnabled(int axis);
    virtual bool IsSnapToGrid() const { return mSnapToGrid; }
    // Offered as "ToggleSnapToGrid".
    virtual void SetSnapToGrid(bool on);
    virtual int GetGridSize() const { return mGridSize; }
    // Sizes below 2 are refused: they would divide by zero.
    virtual void SetGridSize(int size);
    // Each coordinate to the nearest multiple of half the grid size.
    virtual QSGenericPoint<int> SnapPointToGrid(const QSGenericPoint<int>& point);

    // --- The scroll position of the active view and the zoom.
    // The active delegate's position; (0, 0) when no delegate reports one.
    virtual QSGenericPoint<int> GetActiveScrollPosition();
    virtual void SetActiveScrollPosition(const QSGenericPoint<int>& point);
    // Keeps the active view's position; tells the command delegate when asked to.
    virtual void RefreshActiveScrollPosition(bool notify);
    virtual void HandleScrolling(const QSGenericPoint<int>& delta, void* view);
    // SnapPointToGrid while snapping is on.
    virtual QSGenericPoint<int> ApplySnapToGrid(const QSGenericPoint<int>& point);
    // Whether a view pictures a drag of cards with every selected card, or with one card
    // that follows the pointer.
    virtual bool UsesGroupDragImage() const { return true; }
    // Flips snapping as "ToggleSnapToGrid", reports it and keeps it as the writer's preference.
    virtual void ToggleSnapToGrid();
    virtual double GetZoomLevel() const { return mZoomLevel; }
    virtual double GetZoomFactor() { return GetZoomLevel() / 100.0; }
    // Clamped to the zoom steps' limits; a level that is no number is ignored.
    virtual void SetZoomLevel(double level);
    virtual double GetMinZoomLevel();
    virtual double GetMaxZoomLevel();
    virtual void ZoomIn();
    virtual void ZoomOut();

    virtual void SetTrackingMode(int mode) { mTrackingMode = mode; }
    virtual int GetTrackingMode() const { return mTrackingMode; }

    // --- Arranging the selected items, each one undo step. The column and the row start from
    // the item nearest the top left, at the anchor when it is not (-1, -1).
    // Every selected item's origin to the grid; the selection is then cleared.
    void AlignSelectedItemsToGrid() override;
    virtual void AlignSelectedItemsAsColumn(const QSGenericPoint<int>& anchor);
    virtual void AlignSelectedItemsAsRow(const QSGenericPoint<int>& anchor);
    // The last selected item at the point, each earlier one half a grid cell further.
    virtual void CascadeSelectedItems(const QSGenericPoint<int>& start);

    // --- Mouse and keys, in board coordinates. A press selects on its release, or when a drag
    // begins; the first movement decides the gesture: a lasso, a drag of the selection, a
    // resize of one item, or (with the space bar down) a scroll of the board.
    virtual void MouseDown(const QSMouseEvent& event);
    // A secondary click; the view then calls MouseCancel and shows the context menu.
    virtual void RightMouseDown(const QSMouseEvent& event, const QSGenericPoint<int>& menuPoint);
    virtual void MouseCancel(const QSMouseEvent& event, const QSGenericPoint<int>& menuPoint);
    virtual void SelectForContextClick(const QSMouseEvent& event, bool skip);
    virtual void MouseDragged(const QSMouseEvent& event, const QSGenericRect<int>& visible);
    virtual void TrackMouseDrag(const QSGenericPoint<int>& point,
                                const QSGenericRect<int>* visible);
    virtual void MouseUp(const QSMouseEvent& event);
    virtual void MouseDoubleClick(const QSMouseEvent& event,
                                  const std::shared_ptr<QSListItem>& item) = 0;
    virtual void HandleMouseDownAtPoint(const QSMouseEvent& event, bool mouseUp);
    virtual bool IsUnselectedItemAtPoint(const QSGenericPoint<int>& point);
    // Answers whether the selection became that item alone.
    bool SelectItemAtPoint(const QSGenericPoint<int>& point);
    virtual void KeyDown(const QSKeyEvent& event);
    virtual void KeyUp();
    bool IsMouseDown() const { return mMouseDown; }
    QSKey GetLastKey() const { return mLastKey; }

    // --- Undo groups that span a gesture.
    virtual void BeginUndoGroup(QSUndoable* undoable, int action);
    virtual void EndUndoGroup() { mUndoGroup.reset(); }
    // The undo preparer of the delegates, the active one's winning; empty when none gives one.
    QSUndoObject::Handler PrepareUndo();
    // Around the undo of one attribute of a card: the views focus its control, then place the
    // insertion point at the control's end.
    void WillUndoItemAttribute(const QSUUID& item, const std::string& attribute);
    void DidUndoItemAttribute(const QSUUID& item, const std::string& attribute);

    // --- The undo of cards added and removed (new cards, pastes, deletions, cuts).
    // A card as its removal takes it away: its list item, its display item's kind and frame, and
    // its entry in the board's order (its key and the number of entries before it).
    struct RemovedCard {
        std::shared_ptr<QSListItem> item;
        QSItemType kind = 1;
        QSGenericRect<int> rect;
        QSItemType key = 1;
        std::size_t place = 0;
    };
    // Hands the addition to the open recording when it records cards. This one and the next
    // are defined with the board's undo objects (board/undo/QSDisplayBoardCardsUndo.cpp).
    void RecordAddedListItem(const std::shared_ptr<QSListItem>& item) override;
    // Hands the card to the open recording before a removal takes it away, when it records cards.
    void RecordRemovedItem(const QSUUID& id);
    // The card of the identifier as a removal would take it; empty when the board does not show
    // it.
    std::optional<RemovedCard> CaptureCard(const QSUUID& id);
    // Puts a removed card back into the script's list of the board, with a display item of its
    // kind at its frame and place, offered first as "AddItem"; false when the card is shown
    // already, the token is refused or the script does not take the item.
    bool RestoreCard(const RemovedCard& card);

    // --- Menu commands and the context menu. Tags are the menus' command numbers.
    // Lets the command of the tag update the element; false for a tag the board does not know.
    virtual bool UpdateCommand(QSCommandUIObject& element);
    // Runs the command of the tag; false for a tag the board does not run. A command that throws
    // is reported to every delegate (ReportCommandException) and counts as run.
    virtual bool ExecuteCommand(int tag);
    // A picked context-menu entry: "Custom..." asks the colour picker for the selection's
    // colour, a colour entry applies its colour ("None" gives white); false for other entries.
    virtual bool HandleCommand(const QSContextMenuItem& item,
                               const std::shared_ptr<QSListItem>& clicked);
    // The board kind's own entries of the context menu of the clicked item; the base has none.
    virtual QSContextMenuItems
    GetAdditionalContextMenuItems(const std::shared_ptr<QSListItem>& clicked);
    // Appends the colour entries, numbered from the base, enabled as the clicked item may be
    // changed, the colour of a single selected item checked.
    virtual void AddColorMenuItems(QSContextMenuItems& menu,
                                   const std::shared_ptr<QSListItem>& clicked, int base);
    // The board kinds colour their items; the base does nothing.
    virtual void SetSelectedItemsColor(const QSColor& /*color*/) {}
    virtual void SetItemColor(const QSUUID& /*id*/, const QSColor& /*color*/, bool /*ownUndo*/) {}

    // --- Making items. The board kinds make their cards; the base makes none.
    // Entries of the base kind (1) and of beat cards (2).
    virtual int CountItems();
    virtual std::shared_ptr<QSItem> CreateItem(const std::shared_ptr<QSListItem>& item);
    // The list item's card on this board, made when missing and added to the board's list at the
    // frame, or at the board's own place for it; empty when the list does not take it.
    virtual std::shared_ptr<QSItem> CreateDefaultItem(const std::shared_ptr<QSListItem>& item,
                                                      const QSGenericRect<int>* frame);
    // Answers the new item's identifier; nil when nothing was made.
    virtual QSUUID AddNewItem(const QSGenericPoint<int>& point, int kind);
    // Throw std::domain_error "NOT IMPLEMENTED" on a board kind that makes no items this way.
    virtual QSUUID AddNewItemAt(const QSGenericPoint<int>& point, int kind, const QSUUID& id);
    virtual QSUUID AddNewItemInRect(const QSGenericRect<int>& rect, int kind, const QSUUID& id);
    // A new item at the point on the grid, alone selected and focused for editing; nil when the
    // board made none.
    virtual QSUUID CreateItemAt(const QSGenericPoint<int>& point, int kind);
    // Not supported: throws std::runtime_error "Needs implementation" and changes nothing.
    virtual void InsertItemAt(long index, const QSUUID& item);
    // The board kinds bring their items in line with the script; the base has nothing to do.
    virtual void SynchronizeWithScript() {}

    // --- The board-update messages.
    void PostBoardMessage(const std::shared_ptr<QSUpdateBoardMessage>& message);
    void PostItemsAdded(const std::list<QSUUID>& ids);
    // Also "Update Boards: Invalidate Display" once the board shows nothing.
    void PostItemsRemoved(const std::list<QSUUID>& ids);
    void PostItemsDisplayChanged(const std::list<QSUUID>& ids);
    void PostSubToChanged(const std::list<QSUUID>& ids);

    // --- The board as a file keeps it.
    // The area the board's content takes: the display area here.
    virtual QSGenericRect<int> GetContentArea() const { return GetDisplayArea(); }
    virtual void SetContentArea(const QSGenericRect<int>& area) { SetDisplayArea(area); }
    // The scroll position last fetched from the active view or set.
    QSGenericPoint<int> GetStoredScrollPosition() const { return mActiveScrollPosition; }
    // Gives a list item without a saved rectangle its place; the base leaves it where it is.
    virtual void PlaceItem(const std::shared_ptr<QSListItem>&) {}

    // --- What the board kinds draw beside the cards; the base draws nothing.
    // Over the area, after the cards; no view calls it.
    virtual void DrawOverlay(QSGraphics&, const QSGenericRect<int>&) {}
    // Under the cards, for the area a view redraws.
    virtual void DrawBackground(QSGraphics&, const QSGenericRect<int>&) {}
    // After a view has drawn the item.
    virtual void DrawItemOverlay(QSGraphics&, const QSUUID&) {}

    // --- A gesture's pending command, and the board kinds' context menus.
    // The "SetItemRect" a resize holds, its arguments held by value.
    using PendingRectToken =
        QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID, QSGenericRect<int>>;
    // A token a gesture holds until the button is released; while one is held, rectangle
    // changes build no tokens of their own, and the held "SetItemRect" of the changed item takes
    // its new rectangle. A token held before is given back first.
    void SetPendingToken(std::unique_ptr<QSBaseToken> token) { mPendingToken = std::move(token); }
    QSBaseToken* GetPendingToken() const { return mPendingToken.get(); }
    // Gives the pending token back to the command delegate with its latest arguments.
    void ReleasePendingToken() { mPendingToken.reset(); }
    // A command number at a board point; the base runs none.
    virtual bool HandleCommand(unsigned command, const QSGenericPoint<int>& point) {
        (void)command, (void)point;
        return false;
    }
    // The board kinds build and show their own menus; the base shows none.
    virtual void ShowContextMenu(const QSGenericPoint<int>& menuPoint) { (void)menuPoint; }
    virtual void ShowContextMenu(const QSGenericPoint<int>& menuPoint,
                                 const std::shared_ptr<QSListItem>& clicked) {
        (void)menuPoint, (void)clicked;
    }
    // Whether the clipboard holds what a board paste takes.
    static bool ClipboardHasPasteableData();
    // --- What a board view asks of the board kind, and the auto-scroll of a gesture.
    // Whether the plane follows the view's size; a fixed plane gives the view its frame.
    virtual bool DisplayAreaFollowsView() const { return true; }
    // Whether cards are edited on the board itself, in card editors over them, and take the
    // rectangles that edits give them, so that a collaborator's rectangle is taken as sent; a
    // board that places its cards itself answers false.
    virtual bool EditsItemsInPlace() const { return true; }
    virtual bool IsOpaque() const { return false; }
    // Whether a view drags the selected cards out as a pasteboard drag; a board that moves its
    // cards by its own tracking answers false.
    virtual bool CanDragItemsOut() const { return true; }
    // Makes the display area again from what the board shows; answers the change. The base
    // keeps it as it is and answers 0.
    virtual int RecalculateDisplayArea();
    // Between the zoom level and the value a view shows; the base passes it on.
    virtual double ZoomLevelFromViewValue(double value) const { return value; }
    virtual double ZoomLevelToViewValue(double value) const { return value; }
    // Before a view scrolls; the base does nothing.
    virtual void WillScroll() {}
    virtual bool CanAutoScroll() const { return false; }
    // A tick of a view's auto-scroll timer with the pointer at the point of the visible
    // rectangle: the lasso, the drag or the resize goes on towards the edge it is near. Answers
    // whether the button is still down.
    virtual bool AutoScrollForPoint(const QSGenericPoint<int>& point,
                                    const QSGenericRect<int>& visible, void* view);
    // The lasso scrolls within the plane, at most 12 units a tick.
    virtual void AutoScrollForLasso(const QSGenericPoint<int>& point,
                                    const QSGenericRect<int>& visible, void* view);
    // The dragged selection moves with the scroll; answers the point it moved to, (0, 0) when
    // the pointer is in no band.
    virtual QSGenericPoint<int> AutoScrollForDrag(const QSGenericPoint<int>& point,
                                                  const QSGenericRect<int>& visible, void* view);
    virtual void AutoScrollForResize(const QSGenericPoint<int>& point,
                                     const QSGenericRect<int>& visible, void* view);
    // The scroll step d towards each edge of the visible rectangle v; the base takes it as it
    // is.
    virtual double ClampScrollLeft(const QSGenericRect<int>& v, double d) const {
        (void)v;
        return d;
    }
    virtual double ClampScrollUp(const QSGenericRect<int>& v, double d) const { (void)v; return d; }
    virtual double ClampScrollRight(const QSGenericRect<int>& v, double d) const {
        (void)v;
        return d;
    }
    virtual double ClampScrollDown(const QSGenericRect<int>& v, double d) const {
        (void)v;
        return d;
    }
    // The steps of a drag or a resize towards the edges whose bands hold the point (the
    // vertical band as given), each clamped by the board kind.
    QSGenericPoint<int> EdgeSteps(const QSGenericPoint<int>& point,
                                  const QSGenericRect<int>& visible, int verticalBand) const;

protected:
    enum : int { kLeftEdge = 8, kTopEdge = 16, kRightEdge = 32, kBottomEdge = 64 };

    // The edges a resize moves, from the boundary location where it began.
    void SetResizeEdges(int edges) { mResizeEdges = edges; }
    const ItemMap& GetItemMap() const { return mItemMap; }
    // The first entry of the identifier; end when the board does not show it.
    ItemMap::iterator FindEntry(const QSUUID& id);
    // The changes of the map, which keep its count of entries by identifier.
    ItemMap::iterator AddEntry(QSItemType type, const QSUUID& id);
    ItemMap::iterator AddEntry(ItemMap::const_iterator hint, QSItemType type, const QSUUID& id);
    ItemMap::iterator EraseEntry(ItemMap::iterator entry);
    void ClearEntries();
    // Without a token or a notice, as a board kind takes the writer's preference.
    void SetSnapToGridDirectly(bool on) { mSnapToGrid = on; }
    // Without the zoom steps' limits or a notice, for a board kind with limits of its own.
    void SetZoomLevelDirectly(double level) { mZoomLevel = level; }
    // Posts "Board Item Selection Changed" from the previous to the present selection.
    void PostSelectionChanged(const std::deque<QSUUID>& previous);
    // Shows that list of the script from now on.
    void SetSubscriber(const QSUUID& id, std::shared_ptr<QSSubscriberList> list) {
        mSubscriberID = id;
        mSubscriberList = std::move(list);
    }

private:
    void ItemSelectionChangedElsewhere(const QSNotification& notification);
    // The column (true) or the row of the selected items.
    void AlignSelectedItemsInLine(const QSGenericPoint<int>& anchor, bool column);
    // Reports the item's rectangle to the undo recording, then sets the new one.
    void ArrangeItem(QSItem& item, const QSGenericRect<int>& rect);
    // Whether exactly one item of this board is selected, without building the selection.
    bool HasOneSelectedItem();
    // The type of a list item on this board: through the factory, 1 without one.
    QSItemType ItemTypeOf(const QSUUID& id) const;
    // Sets the list item's "IsSelected", when it has one, without posting.
    static void StoreSelectedAttribute(QSListItem& item, bool selected);

    std::map<QSItemType, std::uint64_t> mItemTypeRanks;
    ItemMap mItemMap;
    // How many entries of the map each identifier has: a board asked for an item it does not show
    // answers without a walk along the map, which loading a long script's cards would make once
    // a card.
    std::unordered_map<QSUUID, int, QSUUIDHash> mEntryCounts;
    QSUUID mCurrentFocusedItem = QSUUIDTools::Nil();
    int mTrackingMode = kNoTracking;
    int mBoundaryLocation = 0;
    int mResizeEdges = 0;
    QSGenericRect<int> mResizeLimits;
    bool mMouseDown = false;
    QSGenericPoint<int> mMouseDownPoint;
    QSGenericPoint<int> mCurrentPoint;
    QSGenericPoint<int> mPreviousPoint;
    QSUUID mSubscriberID = QSUUIDTools::Nil();
    QSScript* mScript = nullptr; // not owned; cleared when the script goes
    bool mLassoActive = false;
    QSGenericRect<int> mLassoRect;
    QSGenericPoint<int> mLassoAnchor;
    std::set<QSUUID> mLassoItems;
    bool mInitialized = false;
    bool mSnapToGrid = true;
    std::shared_ptr<QSSubscriberList> mSubscriberList;
    std::list<std::weak_ptr<QSDisplayBoardDelegate>> mDelegates;
    std::unique_ptr<QSDisplayBoardCmdDelegate> mOwnCommandDelegate;
    QSDisplayBoardCmdDelegate* mCommandDelegate; // not owned
    QSGenericRect<int> mDisplayArea;
    bool mEnabled = true;
    int mGridSize = 40;
    QSGenericPoint<int> mActiveScrollPosition;
    double mZoomLevel = 100.0;
    bool mVerticalScrollEnabled = false;
    bool mHorizontalScrollEnabled = false;
    std::unique_ptr<QSDisplayItemFactory> mItemFactory;
    std::shared_ptr<QSAutoSpellCheckerProvider> mSpellCheckerProvider;
    std::deque<QSUUID> mSelectedItemIDs;
    QSKey mLastKey{std::string()};
    std::unique_ptr<QSUndoRecordingScope> mUndoGroup;
    // Last, so that it is given back while the command delegates are still there.
    std::unique_ptr<QSBaseToken> mPendingToken;
};
