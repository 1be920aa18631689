// The Ruru Rired: the board of beats, scenes, structure points and the links between beats. Its
// cards come before the scenes, and both before the links. The commands that only the Ruru
// Rired runs tell it apart by its type. Its plane is fixed; new cards step down its diagonal.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "core/prefs/QSColor.h"

#include <deque>
#include <functional>
#include <list>
#include <memory>

class QSBeatStatusChangedMessage;
class QSGraphics;

class QSBeatDisplayBoard : public QSDisplayBoard {
public:
    // The plane: one hundred default cards wide and high.
    static constexpr QSGenericRect<int> kDisplayArea{0, 0, 24000, 10000};
    static constexpr int kCascadeStep = 32;

    // Makes the Ruru Rired's cards: beats, structure points and links.
    class ItemFactory : public QSDisplayItemFactory {
    public:
        std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t kind) override;
        int8_t GetItemType(int8_t listItemKind) const override;
        void ItemCreated(QSDisplayDataBase&, QSDisplayBoardBase&) override {}
    };

    QSBeatDisplayBoard();

    bool IsEmpty() override { return GetItemCount() <= 0; }
    bool HasDisplayData(const QSUUID& id) override { return FindDisplayData(id) != nullptr; }

    // The plane never changes: these leave it as it is.
    void SetDisplayArea(const QSGenericRect<int>& area) override;
    void ScrollBy(int, int) override {}
    QSGenericPoint<int> ExtendDisplayAreaToInclude(const QSGenericRect<int>&) override {
        return {0, 0};
    }
    void ResetDisplayArea();

    // The auto-scroll step d over the visible rectangle v: towards the origin a scroll stops at
    // the edge, towards the far edges it stops a whole step short.
    double ClampScrollLeft(const QSGenericRect<int>& v, double d) const override;
    double ClampScrollUp(const QSGenericRect<int>& v, double d) const override;
    double ClampScrollRight(const QSGenericRect<int>& v, double d) const override;
    double ClampScrollDown(const QSGenericRect<int>& v, double d) const override;

    // The first point of the diagonal (0, 0), (32, 32), ... where no card has its origin, at the
    // default card size; empty for no item.
    QSGenericRect<int> GetDefaultItemRect(const std::shared_ptr<QSListItem>& item);
    // Puts the item's card, when this board has one, at its default rectangle.
    void PlaceItem(const std::shared_ptr<QSListItem>& item) override;

    // Offers "AddItem" and adds the item to the board's list at the rectangle, or at its default
    // one; answers its identifier, nil when the token is refused or the list does not take it.
    QSUUID AddListItem(const std::shared_ptr<QSListItem>& item,
                       const QSGenericRect<int>* rect = nullptr);
    // Offers "RemoveItem" first.
    void RemoveItemByID(QSUUID id) override;

    // Fills the area with the board's colour and draws the grid over it.
    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    void DrawGrid(QSGraphics& graphics, const QSGenericRect<int>& rect);
    // The hint that an empty board shows, centred in the area.
    void DrawEmptyBoardHint(QSGraphics& graphics, const QSGenericRect<int>& rect);

    // --- The board inside its script.
    using QSDisplayBoard::AttachScript;
    // Under the script's subscriber of kind 0.
    void AttachScript(QSScript* script) override;
    // Once the script has loaded: the delegates hear of every card, the writer's snapping is
    // taken, and the board follows the script's beats from then on.
    void InitFromScript() override;
    // The script's loading and its beats coming and going; the rest as the base board.
    void Notify(const QSNotification& notification) override;
    // A card, through "AddItem", for each beat of the message the board does not show yet;
    // answers those added, each shown on top.
    std::list<QSUUID> DidAddBeats(const QSBeatStatusChangedMessage& message);
    // Takes away the cards of the message's beats that keep no display item here; answers them.
    std::list<QSUUID> DidRemoveBeats(const QSBeatStatusChangedMessage& message);
    // Once initialised: drops the cards of beats that left the script's beats, and shows the
    // script's beats that keep a card for this board but are not on it.
    void SynchronizeWithScript() override;
    // Whether the item keeps a card for this board; false for none.
    bool HasDisplayDataFor(const std::shared_ptr<QSListItem>& item) const;
    // Takes the writer's "Snap To Grid" without a token; answers the setting it had before.
    bool ApplySnapToGridPreference();
    // The list item's card (a link, a structure point or a beat), added at the rectangle or at
    // the default one; empty when the list does not take it.
    std::shared_ptr<QSItem> CreateDefaultItem(const std::shared_ptr<QSListItem>& item,
                                              const QSGenericRect<int>* rect) override;
    // --- Making, removing, selecting and ordering cards, and drawing beside them.
    static constexpr int kCardWidth = 240;
    static constexpr int kCardHeight = 100;
    QSUUID AddNewItem(const QSGenericPoint<int>& point, int kind) override;
    // A default-sized card at the point; answers the identifier.
    QSUUID AddNewItemAt(const QSGenericPoint<int>& point, int kind, const QSUUID& id) override;
    // A new beat (a link for kind 8) in the rectangle, in one undo step, in front and being
    // edited; nil when the board does not take it.
    QSUUID AddNewItemInRect(const QSGenericRect<int>& rect, int kind, const QSUUID& id) override;
    // Removing a card deletes its item from the script, and so from every board.
    ItemMap::iterator RemoveItem(ItemMap::iterator entry) override;
    // The text of the card being edited, or else every card.
    void SelectAllItems(bool* itemsSelected) override;
    // Links are never selected.
    bool IsItemSelectable(const std::shared_ptr<QSListItem>& item) override;
    // The cards in the order given, front-most first; cards the order does not name, or whose
    // item the board's list lacks, leave the board. An empty order changes nothing.
    void SetZOrder(const std::list<QSUUID>& order) override;
    // Script text widens the card to the script's line; any text lets it grow to show it all.
    void FitItemToPastedContent(QSItem& item, const std::string& type) override;
    // The hint, while the board is empty.
    void DrawOverlay(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    // While cards are dragged, shades the beat under the pointer that they would drop on.
    void DrawItemOverlay(QSGraphics& graphics, const QSUUID& id) override;

    // --- Connectors between cards, and the colours of cards and connectors. Only beats and
    // structure points are connected; a connector is a list item whose "PeerLinks" names the
    // card it starts from first and the card it goes to last.
    using PeerLinkVisitor = std::function<QSVisitorStatus(QSListItem*, std::shared_ptr<QSItem>)>;
    // Every connector that touches one of the cards (with bothEnds, only those between two of
    // them), and every connector that is itself one of them, in the board's order; a visitor
    // answering 1 stops the walk.
    void VisitPeerLinks(const std::list<QSUUID>& cards, const PeerLinkVisitor& visitor,
                        bool bothEnds);
    // The first connector between the two cards, whichever way it points; with a equal to b,
    // the first connector of the card. Empty when a is no beat or structure point here.
    std::shared_ptr<QSItem> FindPeerLink(const QSUUID& a, const QSUUID& b);
    // A connector from one card to the other, offered as "PasteItem" and put behind the cards;
    // the one that joins them already when there is one; empty when either is no beat or
    // structure point of this board or the token is refused. A new connector is handed to
    // `shape` (its caps, say) before the token completes, so that the command carries it as
    // shaped.
    std::shared_ptr<QSItem> CreatePeerLink(const QSUUID& from, const QSUUID& to,
                                           const std::function<void(QSListItem&)>& shape = {});
    // Removes every connector between the two cards (of the card, for a equal to b) as one undo
    // step; false when there was none.
    bool RemovePeerLinks(const QSUUID& a, const QSUUID& b);
    // The colour the cards' connectors share (the connectors between them, for two or more);
    // unset for none, or when two differ.
    QSColor GetConnectionColorForPeerLinksInGroup(const std::list<QSUUID>& cards);
    // Each connector is offered as "SetListItemColor"; nothing when they share the colour.
    void SetConnectionColor(QSColor& color, const std::deque<QSUUID>& cards) override;
    // The selection's connector colour; out is left as it is for no selection.
    void GetSelectionConnectionColor(QSColor& out) override;
    // Every selected item's colour as one undo step, sent to collaborators together.
    void SetSelectedItemsColor(const QSColor& color) override;
    // Offered as "SetListItemColor"; with ownUndo as one undo step of its own.
    void SetItemColor(const QSUUID& id, const QSColor& color, bool ownUndo) override;
    // A card dragged over another beat or structure point may always be dropped there.
    bool CanMoveItemBy(const QSUUID& id, const QSGenericPoint<int>& delta) override;
    // Dropped on another beat or structure point, each card is disconnected from it when they
    // are connected and connected to it otherwise; elsewhere the cards move.
    void MoveItems(const std::list<QSUUID>& ids, const QSGenericPoint<int>& from,
                   const QSGenericPoint<int>& to) override;
    // A changed card lays out its connectors again.
    void DidUpdateItem(QSListItem& item, const QSGenericRect<int>* oldRect, bool flag) override;
    // The connectors between the copied cards, ahead of them.
    void CopyImp(QSListItemsStream& stream) override;

    // The view takes the fixed plane as its frame.
    bool DisplayAreaFollowsView() const override { return false; }

    // --- Mouse and keys. Dragged cards stay where they are until the drop; a resize is one
    // undo step and one "SetItemRect" for the whole gesture.
    // On free space a new beat at the point on the grid, being edited; on a card, its editor.
    void MouseDoubleClick(const QSMouseEvent& event,
                          const std::shared_ptr<QSListItem>& clicked) override;
    // A secondary click ends a resize under way; on a connector it leaves nothing selected.
    void RightMouseDown(const QSMouseEvent& event, const QSGenericPoint<int>& menuPoint) override;
    // Ends the press and shows the context menu of the card under the pointer at the menu
    // point (in window coordinates); the picked command runs before this returns.
    void MouseCancel(const QSMouseEvent& event, const QSGenericPoint<int>& menuPoint) override;
    void ShowContextMenu(const QSGenericPoint<int>& menuPoint) override;
    void ShowContextMenu(const QSGenericPoint<int>& menuPoint,
                         const std::shared_ptr<QSListItem>& clicked) override;
    // A drag or resize starts only on a selected card; a resize whose token is refused starts
    // nothing.
    void TrackMouseDrag(const QSGenericPoint<int>& point,
                        const QSGenericRect<int>* visible) override;
    // Cards move only when dropped.
    void DragSelected(const QSGenericPoint<int>&, const QSGenericPoint<int>&) override {}
    // Also repaints the unselected cards, one of which was shaded as the drop target.
    void MouseUp(const QSMouseEvent& event) override;
    // Backspace and Forward delete remove the selection; "." and "," double and halve the zoom;
    // with Command "+" and "-" zoom a step; the arrows move the selection by a step, as long as
    // the card furthest in that direction stays on the board.
    void KeyDown(const QSKeyEvent& event) override;
    // Where the last context click was, in board coordinates; the menu's "Paste" pastes there.
    QSGenericPoint<int> GetContextMenuPoint() const { return mContextMenuPoint; }

    // --- The context menu and its commands.
    QSContextMenuItems
    GetAdditionalContextMenuItems(const std::shared_ptr<QSListItem>& clicked) override;
    // Colours and connectors of the picked entry; other entries run as command numbers at the
    // last pointer position.
    bool HandleCommand(const QSContextMenuItem& item,
                       const std::shared_ptr<QSListItem>& clicked) override;
    // Runs the command, then lays out again the connectors of the selection; always true. A
    // command that throws is reported to every delegate.
    bool HandleCommand(unsigned command, const QSGenericPoint<int>& point) override;

private:
    // A beat for an image file the writer picks, dropped at the point.
    void AddBeatFromImage(const QSGenericPoint<int>& point);
    // Takes the selected beats off their outline goals as one undo step.
    void RemoveOutlineGoal();
    // The arrow key's move of the selection.
    void MoveSelectionByKey(int keyCode, bool shift);
    // Each connector of the selection finds its place again at its next layout.
    void RefreshSelectionLinks();

    QSGenericPoint<int> mContextMenuPoint;
};
