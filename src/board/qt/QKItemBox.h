// The card view: a live widget laid over one card of a board view, with one control for each of
// the card's control specs, that edits the card in place. A board view keeps at most two of
// them and draws every other card from a picture of one.
#pragma once

#include "board/items/QSAttributeControlSpec.h"
#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "views/qt/edit/QKItemControlHost.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QKBoardView;
class QKTextEditControl;
class QSItem;
class QSListItem;

class QKItemBox : public QWidget, public QKItemControlHost {
    Q_OBJECT
public:
    // Both items are held weakly; the box is a hidden child of the view until the view shows it.
    QKItemBox(const std::shared_ptr<QSItem>& item, const std::shared_ptr<QSListItem>& listItem,
              QKBoardView& view);
    ~QKItemBox() override;

    // Writes the box's frame back to the card when asked, then lays the box and its controls
    // out over the card at the view's zoom and shows the card's values again.
    void SynchToData(bool writeFrame);
    // The box over its card at the view's present origin and zoom.
    void PlaceOverCard();
    bool HasItem() const { return !mItem.expired(); }
    // The list item's identifier; nil once it is gone.
    QSUUID GetID() const;
    std::shared_ptr<QSItem> GetItem() const { return mItem.lock(); }
    // Where a point of the card (card coordinates) stands: the edges the card can be grabbed at
    // with the inside (4), else a text control of a card being edited (1), else the inside; 0
    // off the card.
    int BoundaryForPoint(const QSGenericPoint<int>& point) const;
    bool IsSelected() const;
    // The control of an attribute; null when the card shows none.
    QWidget* ControlForAttributeName(const std::string& name) const;
    // Starts editing the editable control under the point (card coordinates).
    bool EditAtPoint(const QSGenericPoint<int>& point);
    // Gives the keyboard focus to the control being edited, else to the one that wants it first.
    void FocusOnControl();
    bool IsEditing() const;
    void SetSelectionOfFocusedControl(const QSGenericRange<int>& range);
    bool IsDraggable() const;
    bool IsResizable() const;
    // The card as drawn now, without its border, which the view draws over a picture.
    QPixmap TakePicture();

    void controlBeganEditing(int32_t editControlID) override;
    void controlEndedEditing(QKRozavControl& control, bool tabEnter, bool backtab) override;
    void prepareUndoForItemControl(QKRozavControl& control, QSUndoable* undoable) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The box's own clicks, off its controls, are the board's.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Control {
        std::string key;
        QSAttributeControlSpec spec;
        QWidget* widget = nullptr;
    };

    void MakeControls(QSItem& item, QSListItem& listItem);
    void ShowValues();
    const Control* FindControl(int32_t editControlID) const;
    const Control* FocusedControl() const;
    // Ends the editing of a control; Tab and back-tab go on to the next or previous text control.
    void EndEditing(int32_t editControlID, bool tab, bool backtab);
    void PrepareUndo(const std::string& key, QSUndoable* undoable);
    void ForwardToView(QMouseEvent& event);

    QKBoardView& mView;
    std::weak_ptr<QSItem> mItem;
    std::weak_ptr<QSListItem> mListItem;
    // In the order of their edit-control numbers, the order Tab walks.
    std::vector<Control> mControls;
    // Set while the box is pictured: the picture shows no border.
    bool mPicturing = false;
};
