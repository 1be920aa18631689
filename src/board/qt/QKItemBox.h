// The card view: a live widget laid over one card of a board view, with one control for each of
// the card's control specs, that edits the card in place and offers each committed edit to the
// board as a command. It divides the card into zones (its controls, its body and the edges it is
// resized by) that tell the board view where the pointer stands. A board view keeps at most two
// of them and draws every other card from a picture of one.
#pragma once

#include "board/model/QSAttributeControlSpec.h"
#include "board/qt/QKBoardView.h"
#include "core/base/QSUUID.h"
#include "core/commands/QSBaseToken.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "core/lists/QSAttributeValueChangeNotificationHandler.h"
#include "views/qt/edit/QKItemControlHost.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QKDisplayItemControl;
class QSAutoSpellCheckerProvider;
class QSItem;
class QSListItem;
class QSNotification;
class QSRozavText;
class QSScript;

class QKItemBox : public QWidget, public QKItemControlHost {
    Q_OBJECT
public:
    // One zone of the card: a rectangle in card coordinates (board units) and the boundary
    // location it reports.
    struct Zone {
        QSGenericRect<int> rect;
        int boundary = 0;
    };

    // Both items are held weakly; the box is a hidden child of the view until the view shows it.
    // The controls are made at once, one per control spec in the specs' order.
    QKItemBox(const std::shared_ptr<QSItem>& item, const std::shared_ptr<QSListItem>& listItem,
              QKBoardView& view);
    // A card outside a board view (view null), such as one of a popover's stack: it stands at
    // 100 % where its parent's layout puts it, and hands no pointer event on.
    QKItemBox(const std::shared_ptr<QSItem>& item, const std::shared_ptr<QSListItem>& listItem,
              QKBoardView* view, QWidget* parent);
    ~QKItemBox() override;
    // The box shows another card from now on, as a box made for it would: the controls,
    // watchers and zones of the card before go, and the box hides until it is shown again.
    // Only for a box that took no event and no edit, such as one a walk over the cards made
    // for their pictures.
    void ShowCard(const std::shared_ptr<QSItem>& item, const std::shared_ptr<QSListItem>& listItem);
    // The card's styled-text fields check their spelling through the board's provider while
    // they are edited; null leaves them unchecked.
    void
    InitializeWithSpellingProvider(const std::shared_ptr<QSAutoSpellCheckerProvider>& provider);

    // --- Layout.
    // With force, or when the card's rectangle is not the box's, the box goes over the card
    // again and its idle controls show their values again; the box hides while the card is not
    // shown.
    void SynchToData(bool force);
    // The box over its card at the view's present origin and zoom.
    void PlaceOverCard();
    // Puts each control where its spec says, at the view's zoom.
    void UpdateControls();
    // Whether the card's data holds a text that no field of the box shows: a new card's body
    // has its text only once something went into it, after the box was made.
    bool LacksAField() const;

    // --- Context.
    bool HasItem() const { return !mItem.expired(); }
    std::shared_ptr<QSItem> GetItem() const { return mItem.lock(); }
    // The list item's identifier; nil once it is gone.
    QSUUID GetID() const;
    QSScript* GetScript() const;
    // The view's board's subscriber identifier, else the card's own board's; throws
    // std::runtime_error when neither board is there.
    QSUUID GetBoardSubscriberId() const;

    // --- Controls.
    // The control of an attribute; null when the card shows none.
    QWidget* ControlForAttributeName(const std::string& name) const;
    // The control whose spec has the identifier; null for none.
    QWidget* ControlForID(int32_t editControlID) const;
    // The controls in the order they were made.
    std::vector<QWidget*> Controls() const;
    // The text control after this one in the keyboard's loop; null after the last one of an
    // open loop, or for a control outside the loop.
    QWidget* NextKeyView(const QWidget* control) const;
    // The widget a click at the point (the view's coordinates) lands on: null off the card's
    // region or while the card is not shown, a control of a focused card under the point, else
    // the box.
    QWidget* HitTest(const QPoint& point) const;

    // --- Editing.
    bool IsSelected() const;
    bool HasFocus() const;
    bool IsEditing() const;
    int EditControlID() const;
    // Starts editing the editable control under the point (card coordinates).
    bool EditAtPoint(const QSGenericPoint<int>& point);
    // Gives the keyboard focus to the control being edited; null when no control took it.
    QWidget* FocusOnControl();
    void SetSelectionOfFocusedControl(const QSGenericRange<int>& range);
    // The command that offers the control's committed value to the board; null for a label, a
    // control without a value or spec, or a card without a board.
    std::unique_ptr<QSBaseToken> AllowTokenRequest(const QKDisplayItemControl& control) const;
    // The "SetListItemScrap" command of a rich-text value; null for any other value or
    // without a board.
    std::unique_ptr<QSBaseToken> ScrapToken(const std::string& key,
                                            const std::shared_ptr<QSValueBase>& value) const;
    // A control's edit was committed: its command is offered, and the edit moves on to the
    // next (Return or Tab) or previous text control, or ends.
    void controlEndedEditing(QKDisplayItemControl& control, bool tabEnter, bool backtab);
    void PrepareUndoForItemControl(const QKDisplayItemControl& control, QSUndoable* undoable);

    void controlBeganEditing(int32_t editControlID) override;
    void controlEndedEditing(QKRozavControl& control, bool tabEnter, bool backtab) override;
    void prepareUndoForItemControl(QKRozavControl& control, QSUndoable* undoable) override;

    // --- Zones and the pointer.
    bool IsDraggable() const;
    bool IsResizable() const;
    bool ShowsPopup() const;
    // Rebuilds the zones when they are out of date.
    void UpdateTrackingAreas();
    // The zones of one location over the card's shape, inset or cut to strips of the margin and
    // clipped to the board view, handed to the handler one by one.
    void
    UpdateTrackingAreasHelper(int location,
                              const std::function<void(const QSGenericRect<int>&, int)>& handler,
                              int margin) const;
    const std::vector<Zone>& GetZones() const { return mZones; }
    // The OR of the boundaries of every zone that holds the point (card coordinates).
    int BoundaryForPoint(const QSGenericPoint<int>& point) const;

    // The card as drawn now, without its border, which the view draws over a picture.
    QPixmap TakePicture();

    // A watched attribute changed: the card and its controls are drawn again.
    void Notify(const QSNotification& notification);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The box's own clicks, off its controls, are the board's; a release may start or end the
    // edit of a control, and a drag on an edge resizes the card.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Without a button held the pointer's entry or exit sets the cursor anew.
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Qt's focus chain, when a control lets the key go, walks the card's loop.
    bool focusNextPrevChild(bool next) override;

private:
    struct Control {
        std::string key;
        QWidget* widget = nullptr;
    };

    void MakeControls(QSItem& item, QSListItem& listItem);
    // Moves the box; the zones are made again and the view redraws where the box was.
    void SetFrame(const QRect& frame);
    // The board view sets the cursor for where the pointer stands on the card.
    void CursorUpdate();
    void ForwardToView(QMouseEvent& event);
    // A release over the card: a text control under it of a focused card starts its edit,
    // anything else ends the edit.
    void HandleMouseUp(const QMouseEvent& event);
    void PrepareUndo(const std::string& key, QSUndoable* undoable);
    // While a rich-text field of the card is edited, its text records into the board's history
    // (a text that keeps a history of its own keeps it), so that what is typed there is undone
    // from the Edit menu; the text has none again once the edit ends.
    void LendHistoryToEditedField(int32_t editControlID);
    void TakeBackLentHistory();

    // The committed edit's command, then the edit's walk to the next or previous text control,
    // or its end.
    void FinishEdit(std::unique_ptr<QSBaseToken> token, bool tabEnter, bool backtab);
    QSGenericPoint<int> ToCard(const QPointF& pointInBox) const;

    // The view's zoom factor; 1 outside a board view.
    double Zoom() const;

    QPointer<QKBoardView> mView;
    std::weak_ptr<QSItem> mItem;
    std::weak_ptr<QSListItem> mListItem;
    std::vector<Control> mControls;
    // The text controls in the order they were made, the order the keyboard walks them.
    std::vector<QWidget*> mKeyLoop;
    bool mKeyLoopClosed = false;
    std::vector<std::unique_ptr<QSAttributeValueChangeNotificationHandler<QKItemBox>>> mObservers;
    std::vector<Zone> mZones;
    bool mShouldUpdateTrackingAreas = true;
    // Set while the card's item says it is not shown: the box then hides itself.
    bool mHiddenWithItem = false;
    // The text of the field being edited, while it records into the board's history.
    std::weak_ptr<QSRozavText> mTextWithLentHistory;
};
