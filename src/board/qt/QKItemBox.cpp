/*
 * Puts one card of the board on screen as a widget: child controls show its values, placed by the
 * card's specs at the view's zoom, and the card is painted behind them. The card and its list item
 * are held weakly, so methods lock them first and do little or nothing when they are gone. Card
 * and board units are unscaled; widget pixels are those times the zoom. An edit runs from a
 * control's began call through the item's edit state to FinishEdit, which hands the value to the
 * board and moves the focus on. Presses and releases are passed on to the view.
 */
#include "board/qt/QKItemBox.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/qt/QKBoardView.h"
#include "board/qt/QKTextEditControl.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/lists/QSAttributeValue.h"
#include "core/lists/QSListItem.h"
#include "core/textstreams/QSLogStream.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "text/graphics/QSGraphics.h"
#include "text/qt/QKFontResolver.h"
#include "text/qt/QKGraphicsImp.h"
#include "views/qt/edit/QKRozavControl.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// How far inside an edge of a resizable card its edge zones reach, and how far its body zone is
// inset.
constexpr int kEdgeMargin = 10;
// A text control of a focused card, as a boundary location.
constexpr int kControlBoundary = 1;
// Below this display mode a drag is the view's own; from it on an edge zone takes part.
constexpr int kFirstEdgeMode = 5;
// A list item of this type is a link between cards, whose card shows no rich text.
constexpr int kLinkListItemType = 6;
// The order a resizable card's zones are made in.
constexpr int kResizeLocations[] = {QSItem::kLeftEdge, QSItem::kRightEdge, QSItem::kBottomEdge,
                                    QSItem::kTopEdge, QSItem::kInside};

// The attribute of the name, read from the list item's principal when it has one (every name but
// "Principal" itself); null when neither holds it.
std::shared_ptr<QSValueBase> ValueOf(QSListItem& listItem, const std::string& name) {
    // Chains are followed to the end: an item whose principal has a principal of its own is read
    // from the last one. An item that names itself as principal is read directly, which stops the
    // recursion there. Asking for "Principal" itself stays on the item, or the link could not be
    // read.
    if (name != "Principal")
        if (const std::shared_ptr<QSListItem> principal = listItem.GetPrincipal();
            principal && principal.get() != &listItem)
            return ValueOf(*principal, name);
    std::shared_ptr<QSValueBase> found;
    listItem.ForEachAttribute([&](const QSKeyBase& key, QSValueBase&) {
        if (!found && key.GetName() == name)
            found = listItem.GetSharedValue(key);
    });
    return found;
}

// Whether the value holds a text a rich-text control can show.
bool HoldsText(const std::shared_ptr<QSValueBase>& value) {
    using ScrapValue = QSAttributeValue<std::shared_ptr<QSSPScrapText>>;
    using TextValue = QSAttributeValue<std::shared_ptr<QSRozavText>>;
    // A scrap counts only if it exists and has a text in it; a value of neither type, or no value,
    // answers false.
    if (const auto* scrap = dynamic_cast<const ScrapValue*>(value.get()))
        return scrap->GetValue() && scrap->GetValue()->GetSharedText();
    if (const auto* text = dynamic_cast<const TextValue*>(value.get()))
        return text->GetValue() != nullptr;
    return false;
}

bool Contains(const QSGenericRect<int>& rect, const QSGenericPoint<int>& point) {
    // Half open: a rectangle at x 100 with width 80 holds 100 to 179, so neighbours share no
    // point.
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

QSGenericRect<int> Intersection(const QSGenericRect<int>& a, const QSGenericRect<int>& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only touch count as apart and give the empty rectangle, never a negative
    // size.
    if (right <= left || bottom <= top)
        return {0, 0, 0, 0};
    return {left, top, right - left, bottom - top};
}

bool TakesZone(int kind) {
    // The two kinds of control that take typing. They get a pointer zone, a place in the key loop
    // and an edit on a click; labels get none of these.
    return kind == QSAttributeControlSpec::kTextField || kind == QSAttributeControlSpec::kRichText;
}

int32_t IdOf(const QSAttributeControlSpec& spec) {
    // Only the low 32 bits of the spec's number are used; ControlForID and HandleMouseUp both cut
    // it this way, so that the ids compare equal.
    return static_cast<int32_t>(spec.mEditControlID & 0xFFFFFFFFu);
}

// The interface font has no size of its own: it takes a card's usual size.
constexpr int kDefaultFontSize = 12;

QFont FontAtZoom(const QSFontSpec& spec, double zoom) {
    QFont font = QKFontResolver::ResolveSpec(spec);
    const int size = spec.GetSize() > 0 ? spec.GetSize() : kDefaultFontSize;
    // Never below one pixel, as Qt needs a size above zero: size 12 at zoom 1.5 gives 18, while at
    // zoom 0.01 the 0.12 rounds to 0 and is raised to 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * zoom))));
    return font;
}

QRect ScaledRect(const QSGenericRect<int>& rect, double zoom) {
    // Position and size are rounded apart: x 3 and width 5 at zoom 1.5 give 5 and 8.
    return QRect(static_cast<int>(std::lround(rect.x * zoom)),
                 static_cast<int>(std::lround(rect.y * zoom)),
                 static_cast<int>(std::lround(rect.width * zoom)),
                 static_cast<int>(std::lround(rect.height * zoom)));
}

QKDisplayItemControl* AsItemControl(QWidget* widget) {
    // A cross-cast from the widget to the interface; null for a widget that does not implement it,
    // which callers must expect.
    return dynamic_cast<QKDisplayItemControl*>(widget);
}

} // namespace

QKItemBox::QKItemBox(const std::shared_ptr<QSItem>& item,
                     const std::shared_ptr<QSListItem>& listItem, QKBoardView& view)
    : QKItemBox(item, listItem, &view, &view) {}

QKItemBox::QKItemBox(const std::shared_ptr<QSItem>& item,
                     const std::shared_ptr<QSListItem>& listItem, QKBoardView* view,
                     QWidget* parent)
    : QWidget(parent), mView(view), mItem(item), mListItem(listItem) {
    hide();
    if (item)
        item->InvalidateLayout();
    if (item && listItem)
        MakeControls(*item, *listItem);
}

QKItemBox::~QKItemBox() {
    // The text may live longer than the box and must not keep the board's undo manager on loan.
    TakeBackLentHistory();
}

// Gives the box over to another card. What the old card left is cleared first, since the key loop
// holds bare pointers to the controls just deleted and the observers watch the old values. With a
// null card or list item the box ends up empty.
void QKItemBox::ShowCard(const std::shared_ptr<QSItem>& item,
                         const std::shared_ptr<QSListItem>& listItem) {
    // Hidden as a new box is: the controls made now show with the box when it is shown, as
    // children made under a box on screen would not.
    hide();
    for (const Control& control : mControls)
        delete control.widget;
    mControls.clear();
    mKeyLoop.clear();
    mKeyLoopClosed = false;
    mObservers.clear();
    mZones.clear();
    mShouldUpdateTrackingAreas = true;
    mHiddenWithItem = false;
    mItem = item;
    mListItem = listItem;
    if (item)
        item->InvalidateLayout();
    if (item && listItem)
        MakeControls(*item, *listItem);
}

void QKItemBox::InitializeWithSpellingProvider(
    const std::shared_ptr<QSAutoSpellCheckerProvider>& provider) {
    for (const Control& control : mControls)
        if (auto* field = qobject_cast<QKRozavControl*>(control.widget))
            field->textEdit().SetSpellingProvider(provider);
}

// Makes one control at most per spec, as a child of the box, so Qt deletes it with the box. A
// control is recorded only if it was made: a rich-text spec without a text to show leaves none,
// which LacksAField can later notice.
void QKItemBox::MakeControls(QSItem& item, QSListItem& shown) {
    const std::shared_ptr<QSItem> owner = mItem.lock();
    bool lastMadeOne = false;
    for (const auto& [key, spec] : item.GetControlSpecs()) {
        const std::shared_ptr<QSValueBase> value = ValueOf(shown, key);
        QWidget* made = nullptr;
        // Reset for each spec, so that after the loop it speaks of the last one only.
        lastMadeOne = false;
        switch (spec.mControlType) {
        case QSAttributeControlSpec::kNoControl:
            // Watched only: a change of the value draws the card again.
            if (value)
                mObservers.push_back(
                    std::make_unique<QSAttributeValueChangeNotificationHandler<QKItemBox>>(this,
                                                                                          *value));
            break;
        case QSAttributeControlSpec::kLabel: {
            auto* label = new QKTextStaticControl(spec.mRect, key, value, owner, this);
            label->setReadOnly(true);
            if (spec.mAlignment == QSAttributeControlSpec::kAlignRight)
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            made = label;
            break;
        }
        case QSAttributeControlSpec::kTextField:
            made = new QKTextEditControl(spec.mRect, key, value, owner, this);
            break;
        case QSAttributeControlSpec::kRichText:
            if (shown.GetType() == kLinkListItemType || !HoldsText(value))
                break;
            try {
                made = new QKRozavControl(QRect(), key, value, owner, this);
            } catch (const std::exception& failure) {
                // The card goes on without the field; nothing of its text is lost.
                QSLog(std::string("A card's text field could not be made: ") + failure.what());
            }
            break;
        default:
            break;
        }
        if (made == nullptr)
            continue;
        // A card another writer holds shows its fields, but they take no edit.
        if (!item.IsEnabled() && qobject_cast<QKTextEditControl*>(made) != nullptr)
            made->setEnabled(false);
        mControls.push_back({key, made});
        if (TakesZone(spec.mControlType)) {
            mKeyLoop.push_back(made);
            lastMadeOne = true;
        }
    }
    // The loop closes only over two fields or more, and only when the last spec made one.
    mKeyLoopClosed = mKeyLoop.size() > 1 && lastMadeOne;
}

// --- Layout.

void QKItemBox::SynchToData(bool force) {
    // Compares the card's rectangle with the box's, taken back to board units, and lays out anew
    // only when they differ or force is set. At zoom 2 a box 200 pixels wide counts as 100.
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    const QSGenericRect<int>& rect = item->GetRect();
    // Outside a board view the box stands where its stack puts it: only its size follows.
    const QSGenericPoint<int> origin =
        mView ? mView->ViewToBoard(QPointF(pos())) : QSGenericPoint<int>(rect.x, rect.y);
    const double zoom = Zoom();
    const QSGenericRect<int> frame{origin.x, origin.y, static_cast<int>(width() / zoom),
                                   static_cast<int>(height() / zoom)};
    const bool moved = frame.x != rect.x || frame.y != rect.y || frame.width != rect.width ||
                       frame.height != rect.height;
    if (moved || force) {
        PlaceOverCard();
        for (const Control& control : mControls) {
            // A control being edited keeps what has been typed: only an idle one reads its value
            // again.
            if (auto* itemControl = AsItemControl(control.widget)) {
                if (itemControl->isIdle())
                    itemControl->updateDisplay();
            } else {
                control.widget->update();
            }
        }
        // Raised again because SetFrame, called through PlaceOverCard, lowers the flag when the
        // frame did not change; a forced sync would then keep the old zones.
        mShouldUpdateTrackingAreas = true;
        UpdateTrackingAreas();
        update();
    }
    // The box hides with its card, and comes back with it only when it hid for it.
    if (!item->IsShown()) {
        // The first hide remembers whether the box was on screen. A later sync finds it hidden
        // already and must not forget that, hence the or.
        mHiddenWithItem = mHiddenWithItem || isVisible();
        hide();
    } else if (mHiddenWithItem) {
        mHiddenWithItem = false;
        show();
    }
}

void QKItemBox::PlaceOverCard() {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    const double zoom = Zoom();
    const QSGenericRect<int>& rect = item->GetRect();
    const QPointF origin = mView ? mView->BoardToView({rect.x, rect.y}) : QPointF(pos());
    SetFrame(QRect(static_cast<int>(std::lround(origin.x())),
                   static_cast<int>(std::lround(origin.y())),
                   static_cast<int>(std::lround(rect.width * zoom)),
                   static_cast<int>(std::lround(rect.height * zoom))));
    // The zoom may have changed the controls' scale without moving the box.
    UpdateControls();
    UpdateTrackingAreas();
}

void QKItemBox::SetFrame(const QRect& frame) {
    if (frame == geometry()) {
        mShouldUpdateTrackingAreas = false;
        return;
    }
    mShouldUpdateTrackingAreas = true;
    const QRect old = geometry();
    setGeometry(frame);
    if (const std::shared_ptr<QSItem> item = GetItem())
        item->InvalidateLayout();
    // The part of the view under the old frame is redrawn, as the box may no longer cover it.
    if (mView)
        mView->update(old);
}

double QKItemBox::Zoom() const {
    return mView ? mView->GetZoomFactor() : 1.0;
}

void QKItemBox::UpdateControls() {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    const double zoom = Zoom();
    const QSItem::ControlSpecs& specs = item->GetControlSpecs();
    for (Control& control : mControls) {
        // Specs may change after the controls were made; a control whose key is gone stays where
        // it is.
        const auto found = specs.find(control.key);
        if (found == specs.end())
            continue;
        const QSAttributeControlSpec& spec = found->second;
        const QRect placed = ScaledRect(spec.mRect, zoom);
        if (control.widget->geometry() != placed)
            control.widget->setGeometry(placed);
        const QFont font = FontAtZoom(spec.mFont, zoom);
        if (control.widget->font() != font)
            control.widget->setFont(font);
        // The scale is in thousandths: zoom 1.25 sets 1250.
        if (auto* rich = qobject_cast<QKRozavControl*>(control.widget)) {
            // The text is laid out at the zoom, never scaled as an image.
            if (QSRozavText* text = rich->textEdit().GetRozavText())
                text->SetScaling(static_cast<int>(std::lround(zoom * 1000)));
        }
    }
}

// Applies the same tests as MakeControls to find a rich-text value that has a text now but no
// control, for instance one that was empty when the box was made. A field whose making threw
// counts as well. The two sets of tests have to stay alike.
bool QKItemBox::LacksAField() const {
    const std::shared_ptr<QSItem> item = GetItem();
    const std::shared_ptr<QSListItem> listItem = mListItem.lock();
    if (!item || !listItem || listItem->GetType() == kLinkListItemType)
        return false;
    for (const auto& [key, spec] : item->GetControlSpecs()) {
        if (spec.mControlType == QSAttributeControlSpec::kRichText &&
            ControlForAttributeName(key) == nullptr && HoldsText(ValueOf(*listItem, key)))
            return true;
    }
    return false;
}

// --- Context.

QSUUID QKItemBox::GetID() const {
    const std::shared_ptr<QSListItem> listItem = mListItem.lock();
    return listItem ? listItem->GetUUID() : QSUUIDTools::Nil();
}

QSScript* QKItemBox::GetScript() const {
    const std::shared_ptr<QSItem> item = GetItem();
    const std::shared_ptr<QSDisplayBoard> board = item ? item->GetDisplayBoard() : nullptr;
    return board ? board->GetScript() : nullptr;
}

// The view's board comes first, the card's own board second, so a box outside a board view can
// still find one. Callers get an exception, not a nil id, when neither exists.
QSUUID QKItemBox::GetBoardSubscriberId() const {
    if (const std::shared_ptr<QSDisplayBoard> board = mView ? mView->GetBoard() : nullptr)
        return board->GetSubscriberID();
    const std::shared_ptr<QSItem> item = GetItem();
    if (const std::shared_ptr<QSDisplayBoard> own = item ? item->GetDisplayBoard() : nullptr)
        return own->GetSubscriberID();
    throw std::runtime_error("Cannot get Subscriber ID: Board does not exist!");
}

// --- Controls.

QWidget* QKItemBox::ControlForAttributeName(const std::string& name) const {
    for (const Control& control : mControls)
        if (control.key == name)
            return control.widget;
    return nullptr;
}

// Goes from the number to the spec and from the spec's key to the widget, so it also yields null
// when the spec exists but no control was made for it.
QWidget* QKItemBox::ControlForID(int32_t editControlID) const {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return nullptr;
    for (const auto& [key, spec] : item->GetControlSpecs())
        if (spec.mControlType != QSAttributeControlSpec::kNoControl && IdOf(spec) == editControlID)
            return ControlForAttributeName(key);
    return nullptr;
}

std::vector<QWidget*> QKItemBox::Controls() const {
    std::vector<QWidget*> widgets;
    for (const Control& control : mControls)
        widgets.push_back(control.widget);
    return widgets;
}

// Null at the end of an open loop or for a widget outside it; with A, B and C in a closed loop, C
// leads back to A.
QWidget* QKItemBox::NextKeyView(const QWidget* control) const {
    const auto at = std::find(mKeyLoop.begin(), mKeyLoop.end(), control);
    if (at == mKeyLoop.end())
        return nullptr;
    if (std::next(at) != mKeyLoop.end())
        return *std::next(at);
    return mKeyLoopClosed ? mKeyLoop.front() : nullptr;
}

// The point is in the parent's coordinates, like the box's geometry. Controls are hit only while
// the card has the board's focus; before that the whole card answers as one, with the box itself.
QWidget* QKItemBox::HitTest(const QPoint& point) const {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item || !item->IsShown() || !geometry().contains(point))
        return nullptr;
    // The card's region in board coordinates; a point at its right or bottom edge is off it.
    const QSGenericRect<int>& region = item->GetRect();
    const QSGenericPoint<int> at =
        mView ? mView->ViewToBoard(QPointF(point))
              : QSGenericPoint<int>(region.x + point.x() - x(), region.y + point.y() - y());
    if (!Contains(region, at))
        return nullptr;
    if (item->HasFocus()) {
        const QPoint inside = point - pos();
        for (const Control& control : mControls)
            if (control.widget->geometry().contains(inside))
                return control.widget;
    }
    return const_cast<QKItemBox*>(this);
}

// --- Editing.

bool QKItemBox::IsSelected() const {
    const std::shared_ptr<QSItem> item = GetItem();
    return item && item->IsSelected();
}

// The board's notion of focus for the card, not Qt's keyboard focus, which is hasFocus.
bool QKItemBox::HasFocus() const {
    const std::shared_ptr<QSItem> item = GetItem();
    return item && item->HasFocus();
}

bool QKItemBox::IsEditing() const {
    return EditControlID() != QSItem::kNotEditing;
}

int QKItemBox::EditControlID() const {
    const std::shared_ptr<QSItem> item = GetItem();
    return item ? item->GetEditState() : QSItem::kNotEditing;
}

// Takes a point in the card's own units and starts an edit in the control under it. False means
// that no edit began: the card is gone or disabled, no control lies there, or the first one hit
// cannot be edited.
bool QKItemBox::EditAtPoint(const QSGenericPoint<int>& point) {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item || !item->IsEnabled())
        return false;
    const double zoom = Zoom();
    const QPoint inBox(static_cast<int>(point.x * zoom), static_cast<int>(point.y * zoom));
    for (const Control& control : mControls) {
        if (!control.widget->geometry().contains(inBox))
            continue;
        const QKDisplayItemControl* itemControl = AsItemControl(control.widget);
        const auto* rich = qobject_cast<QKRozavControl*>(control.widget);
        const bool editable = itemControl != nullptr ? itemControl->isEditable()
                                                     : rich != nullptr && rich->isEditable();
        if (!editable)
            return false;
        item->SetEditState(itemControl != nullptr ? itemControl->editControlID()
                                                  : rich->editControlID());
        control.widget->setEnabled(true);
        control.widget->setFocus(Qt::MouseFocusReason);
        const QPoint inside = inBox - control.widget->pos();
        if (auto* field = qobject_cast<QKTextEditControl*>(control.widget))
            field->setSelectionFromPoint(inside);
        else if (auto* richControl = qobject_cast<QKRozavControl*>(control.widget))
            richControl->setSelectionFromPoint(inside);
        return true;
    }
    return false;
}

// Gives the keyboard to the control that the item's edit state names and restores the selection
// stored in the item. Without such a control the view takes the keyboard. Null tells the caller
// that no control has been focused.
QWidget* QKItemBox::FocusOnControl() {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item || !item->IsEnabled())
        return nullptr;
    QWidget* control = ControlForID(item->GetEditState());
    if (control == nullptr) {
        if (mView)
            mView->MakeSelfFirstResponder();
        return nullptr;
    }
    if (auto* rich = qobject_cast<QKRozavControl*>(control); rich && !rich->acceptsFirstResponder())
        return nullptr;
    if (!control->hasFocus())
        control->setFocus(Qt::OtherFocusReason);
    // In a window that is not active hasFocus stays false, though the window already remembers the
    // control as its focus widget; that is enough here.
    if (!control->hasFocus() && window()->focusWidget() != control)
        return nullptr;
    item->SetBoundaryLocation(kControlBoundary);
    const QSGenericRange<int> selection = item->GetEditSelection();
    if (auto* field = qobject_cast<QKTextEditControl*>(control)) {
        if (selection.IsValid())
            field->setSelectionRange(selection);
        field->updateDisplay();
    } else if (auto* rich = qobject_cast<QKRozavControl*>(control)) {
        if (selection.IsValid())
            rich->setSelectionRange(selection);
        rich->updateDisplay();
    }
    return control;
}

void QKItemBox::SetSelectionOfFocusedControl(const QSGenericRange<int>& range) {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    QWidget* control = ControlForID(item->GetEditState());
    if (auto* field = qobject_cast<QKTextEditControl*>(control))
        field->setSelectionRange(range);
    else if (auto* rich = qobject_cast<QKRozavControl*>(control))
        rich->setSelectionRange(range);
    // Stored in the item even when no control is there, so that FocusOnControl can apply it later.
    item->SetEditSelection(range);
}

std::unique_ptr<QSBaseToken>
QKItemBox::AllowTokenRequest(const QKDisplayItemControl& control) const {
    const std::shared_ptr<QSItem> item = GetItem();
    const std::shared_ptr<QSValueBase> value = control.attributeValue();
    const std::shared_ptr<QSDisplayBoard> board = item ? item->GetDisplayBoard() : nullptr;
    const QSAttributeControlSpec* spec = control.controlSpec();
    if (!item || !value || !board || spec == nullptr)
        return nullptr;
    // A text field's value travels as a string, rich text as a scrap; a control of another kind
    // gives no token, and FinishEdit then goes on without one.
    if (spec->mControlType == QSAttributeControlSpec::kTextField)
        return std::make_unique<QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&,
                                                          const std::string&, const std::string&>>(
            board.get(), "SetListItemString", true, item->GetID(), control.keyName(),
            value->ToString());
    if (spec->mControlType == QSAttributeControlSpec::kRichText)
        return ScrapToken(control.keyName(), value);
    return nullptr;
}

std::unique_ptr<QSBaseToken>
QKItemBox::ScrapToken(const std::string& key, const std::shared_ptr<QSValueBase>& value) const {
    const std::shared_ptr<QSItem> item = GetItem();
    const std::shared_ptr<QSDisplayBoard> board = item ? item->GetDisplayBoard() : nullptr;
    using ScrapValue = QSAttributeValue<std::shared_ptr<QSSPScrapText>>;
    const auto* scrap = dynamic_cast<const ScrapValue*>(value.get());
    if (!board || scrap == nullptr || !scrap->GetValue())
        return nullptr;
    return std::make_unique<QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&,
                                                      const std::string&, const QSSPScrapText&>>(
        board.get(), "SetListItemScrap", true, item->GetID(), key, *scrap->GetValue());
}

void QKItemBox::controlEndedEditing(QKDisplayItemControl& control, bool tabEnter, bool backtab) {
    FinishEdit(AllowTokenRequest(control), tabEnter, backtab);
}

void QKItemBox::controlBeganEditing(int32_t editControlID) {
    if (const std::shared_ptr<QSItem> item = GetItem())
        item->SetEditState(editControlID);
    LendHistoryToEditedField(editControlID);
}

void QKItemBox::controlEndedEditing(QKRozavControl& control, bool tabEnter, bool backtab) {
    TakeBackLentHistory();
    FinishEdit(ScrapToken(control.keyName(), control.attributeValue()), tabEnter, backtab);
}

// A rich text without an undo manager borrows the board's while its field is edited, so its typing
// can be undone there. The earlier loan is returned first, which keeps at most one text on loan. A
// text with its own manager is left alone and not remembered, so TakeBackLentHistory cannot strip
// it.
void QKItemBox::LendHistoryToEditedField(int32_t editControlID) {
    TakeBackLentHistory();
    const std::shared_ptr<QSDisplayBoard> board = mView ? mView->GetBoard() : nullptr;
    if (!board || board->GetUndoMgr() == nullptr)
        return;
    for (const Control& control : mControls) {
        auto* rich = qobject_cast<QKRozavControl*>(control.widget);
        if (rich == nullptr || !rich->hasFocus() || rich->editControlID() != editControlID)
            continue;
        const std::shared_ptr<QSRozavText> text = rich->textEdit().GetRozavTextShared();
        if (text && text->GetUndoMgr() == nullptr) {
            text->Changes().SetUndoMgr(board->GetUndoMgr());
            mTextWithLentHistory = text;
        }
        return;
    }
}

void QKItemBox::TakeBackLentHistory() {
    if (const std::shared_ptr<QSRozavText> text = mTextWithLentHistory.lock())
        text->Changes().SetUndoMgr(nullptr);
    mTextWithLentHistory.reset();
}

// Ends an edit in a fixed order: the value goes to the board through the token, the edit state
// moves to the next or previous control or to none, and a control still to be edited is focused.
// tabEnter wins when both flags are set. A null token means there is nothing to hand over.
void QKItemBox::FinishEdit(std::unique_ptr<QSBaseToken> token, bool tabEnter, bool backtab) {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    if (token)
        token->TryAcquire();
    // Released here and not at the end of the method, so it is gone before the next control starts
    // its edit.
    token.reset();
    if (tabEnter)
        item->ActivateNextControl();
    else if (backtab)
        item->ActivatePreviousControl();
    else
        item->SetEditState(QSItem::kNotEditing);
    const std::shared_ptr<QSDisplayBoard> board = item->GetDisplayBoard();
    // A board whose selection changes focuses the card again itself.
    if (item->IsEditing() && board && !board->SelectOnlyItem(board->FindListItem(item->GetID()))) {
        QWidget* focused = FocusOnControl();
        if (auto* field = qobject_cast<QKTextEditControl*>(focused))
            field->setSelectionToEnd();
        else if (auto* rich = qobject_cast<QKRozavControl*>(focused))
            rich->setSelectionToEnd();
    }
    mShouldUpdateTrackingAreas = true;
    UpdateTrackingAreas();
}

void QKItemBox::prepareUndoForItemControl(QKRozavControl& control, QSUndoable* undoable) {
    PrepareUndo(control.keyName(), undoable);
}

void QKItemBox::PrepareUndoForItemControl(const QKDisplayItemControl& control,
                                          QSUndoable* undoable) {
    PrepareUndo(control.keyName(), undoable);
}

void QKItemBox::PrepareUndo(const std::string& key, QSUndoable* undoable) {
    // Undo is recorded only inside a board view with a board, and only while the list item lives,
    // as its id names the card to the view.
    if (mView && mView->GetBoard() && undoable != nullptr && mListItem.lock())
        mView->PrepareUndoForListItem(GetID(), key, undoable);
}

// --- Zones and the pointer.

bool QKItemBox::IsDraggable() const {
    const std::shared_ptr<QSItem> item = GetItem();
    return item && item->IsDraggable();
}

bool QKItemBox::IsResizable() const {
    const std::shared_ptr<QSItem> item = GetItem();
    return item && item->IsResizable();
}

bool QKItemBox::ShowsPopup() const {
    const std::shared_ptr<QSItem> item = GetItem();
    return item && item->HasPreferredSize();
}

// Rebuilds the zones only when the flag was raised and lowers it again, so whoever changes focus,
// size or edit state raises it first.
void QKItemBox::UpdateTrackingAreas() {
    if (!mShouldUpdateTrackingAreas)
        return;
    mShouldUpdateTrackingAreas = false;
    mZones.clear();
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    const auto add = [this](const QSGenericRect<int>& rect, int boundary) {
        mZones.push_back({rect, boundary});
    };
    if (item->HasFocus())
        for (const auto& [key, spec] : item->GetControlSpecs())
            if (TakesZone(spec.mControlType))
                add(spec.mRect, kControlBoundary);
    if (IsResizable()) {
        // A resizable card gets a zone for each location its mask allows; a card that can only be
        // dragged or show a popup gets one zone over the whole of it, with margin 0.
        const int edges = item->GetResizeEdges();
        for (const int location : kResizeLocations)
            if ((edges & location) != 0)
                UpdateTrackingAreasHelper(location, add, kEdgeMargin);
    } else if (IsDraggable() || ShowsPopup()) {
        UpdateTrackingAreasHelper(QSItem::kInside, add, 0);
    }
}

// Works out one zone in the card's own units and cuts it to what the view shows. For a card of 100
// by 60 with margin 10, the left zone is {0, 0, 10, 60}, the right {90, 0, 10, 60} and the body
// {10, 10, 80, 40}. A zone wholly out of view is not reported.
void QKItemBox::UpdateTrackingAreasHelper(
    int location, const std::function<void(const QSGenericRect<int>&, int)>& handler,
    int margin) const {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    QSGenericRect<int> rect = item->GetLocalBounds();
    // The board view's part of the board, in the card's coordinates; outside a board view, the
    // whole card.
    QSGenericRect<int> view = rect;
    if (mView) {
        const QSGenericRect<int> visible = mView->GetVisibleRect();
        const QSGenericRect<int>& card = item->GetRect();
        // A card at x 200 in a view that starts at board x 250 sees the view begin at its own x
        // 50, so its left zone is dropped.
        view = {visible.x - card.x, visible.y - card.y, visible.width, visible.height};
    }
    switch (location) {
    case QSItem::kInside:
        // A card narrower than twice the margin gives a negative width here, which Intersection
        // turns into the empty rectangle.
        rect = {rect.x + margin, rect.y + margin, rect.width - 2 * margin,
                rect.height - 2 * margin};
        break;
    case QSItem::kLeftEdge:
        rect.width = margin;
        break;
    case QSItem::kTopEdge:
        rect.height = margin;
        break;
    case QSItem::kRightEdge:
        rect.x += rect.width - margin;
        rect.width = margin;
        break;
    case QSItem::kBottomEdge:
        rect.y += rect.height - margin;
        rect.height = margin;
        break;
    default:
        break;
    }
    const QSGenericRect<int> clipped = Intersection(rect, view);
    if (clipped.width > 0 && clipped.height > 0)
        handler(clipped, location);
}

// Boundaries are bits and add up where zones overlap: at (5, 5) of a card with left and top zones
// the answer holds both, which marks the corner. 0 means no zone.
int QKItemBox::BoundaryForPoint(const QSGenericPoint<int>& point) const {
    int boundary = 0;
    for (const Zone& zone : mZones)
        if (Contains(zone.rect, point))
            boundary |= zone.boundary;
    return boundary;
}

// Box pixels to card units, cut toward zero: pixel 25 at zoom 2 is unit 12.
QSGenericPoint<int> QKItemBox::ToCard(const QPointF& pointInBox) const {
    const double zoom = Zoom();
    return {static_cast<int>(pointInBox.x() / zoom), static_cast<int>(pointInBox.y() / zoom)};
}

void QKItemBox::CursorUpdate() {
    if (mView)
        mView->UpdateCursorWithItem(mItem);
}

void QKItemBox::ForwardToView(QMouseEvent& event) {
    if (!mView)
        return;
    // A new event is needed because Qt gives positions relative to the receiver. The global
    // position is the common ground, and the view's acceptance is carried back so that Qt treats
    // the original the same way.
    QMouseEvent forwarded(event.type(), mView->mapFromGlobal(event.globalPosition()),
                          event.globalPosition(), event.button(), event.buttons(),
                          event.modifiers());
    QCoreApplication::sendEvent(mView, &forwarded);
    event.setAccepted(forwarded.isAccepted());
}

void QKItemBox::mousePressEvent(QMouseEvent* event) {
    CursorUpdate();
    ForwardToView(*event);
}

void QKItemBox::mouseMoveEvent(QMouseEvent* event) {
    const std::shared_ptr<QSItem> item = GetItem();
    const std::shared_ptr<QSDisplayBoard> board = mView ? mView->GetBoard() : nullptr;
    if (event->buttons() == Qt::NoButton || !item || !board) {
        ForwardToView(*event);
        return;
    }
    const auto& specs = item->GetControlSpecs();
    const bool textEditable = std::any_of(specs.begin(), specs.end(), [](const auto& entry) {
        return TakesZone(entry.second.mControlType);
    });
    if (!textEditable && !item->IsResizable())
        return;
    if (board->GetBoundaryLocation() < kFirstEdgeMode) {
        // No zone, a control or the body: the view's own drag.
        ForwardToView(*event);
        CursorUpdate();
        mView->MakeSelfFirstResponder();
        return;
    }
    // An edge: the board resizes the card by it.
    const QMouseEvent inView(event->type(), mView->mapFromGlobal(event->globalPosition()),
                             event->globalPosition(), event->button(), event->buttons(),
                             event->modifiers());
    mView->MouseDragInBox(inView, item);
    SynchToData(false);
}

void QKItemBox::mouseReleaseEvent(QMouseEvent* event) {
    // Handled before the view hears of the release, as the view may end the tracking mode that
    // HandleMouseUp reads to tell a drag from a click.
    HandleMouseUp(*event);
    CursorUpdate();
    ForwardToView(*event);
}

// Turns a click on a focused card into an edit of the field under it, or ends the edit when the
// spec there is not a field. A release that ends a drag, and a click on an unfocused card or
// between the specs, change nothing.
void QKItemBox::HandleMouseUp(const QMouseEvent& event) {
    const std::shared_ptr<QSDisplayBoard> board = mView ? mView->GetBoard() : nullptr;
    if (board && board->GetTrackingMode() != QSDisplayBoard::kNoTracking)
        return;
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item || !item->HasFocus())
        return;
    const QSGenericPoint<int> point = ToCard(event.position());
    const QSAttributeControlSpec* spec = nullptr;
    std::string key;
    for (const auto& [name, candidate] : item->GetControlSpecs()) {
        if (Contains(candidate.mRect, point)) {
            spec = &candidate;
            key = name;
            break;
        }
    }
    if (spec == nullptr)
        return;
    if (TakesZone(spec->mControlType)) {
        item->SetEditState(IdOf(*spec));
        const std::shared_ptr<QSDisplayBoard> own = item->GetDisplayBoard();
        if (!item->IsSelected() && own)
            own->SelectOnlyItem(own->FindListItem(item->GetID()));
        QWidget* control = FocusOnControl();
        // Only these two names place the caret by the click; another field keeps the selection
        // that FocusOnControl restored.
        if (control != nullptr && key == "Title") {
            if (auto* field = qobject_cast<QKTextEditControl*>(control))
                field->setSelectionFromPoint(control->mapFrom(this, event.position().toPoint()));
        } else if (control != nullptr && key == "Content") {
            const double zoom = Zoom();
            // From card units to the control's pixels: a click at x 110 in a field that begins at
            // 10 lands at 150 at zoom 1.5.
            const QPoint inside(static_cast<int>((point.x - spec->mRect.x) * zoom),
                                static_cast<int>((point.y - spec->mRect.y) * zoom));
            if (auto* rich = qobject_cast<QKRozavControl*>(control))
                rich->setSelectionFromPoint(inside);
        }
    } else {
        item->SetEditState(QSItem::kNotEditing);
        if (mView && mView->AllowsFirstResponder())
            mView->MakeSelfFirstResponder();
        else if (QWidget* focused = focusWidget(); focused != nullptr && isAncestorOf(focused))
            focused->clearFocus();
    }
    mShouldUpdateTrackingAreas = true;
    UpdateTrackingAreas();
}

void QKItemBox::enterEvent(QEnterEvent* event) {
    // With a button down a drag is going on, and its cursor must stay.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        CursorUpdate();
    QWidget::enterEvent(event);
}

void QKItemBox::leaveEvent(QEvent* event) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        CursorUpdate();
    QWidget::leaveEvent(event);
}

void QKItemBox::mouseDoubleClickEvent(QMouseEvent* event) {
    ForwardToView(*event);
}

// Tab and Backtab stay inside the card's key loop while it has a neighbour to offer; otherwise
// Qt's own order takes over. The loop is stored one way, so going back means looking for the
// control whose next one is the focused one.
bool QKItemBox::focusNextPrevChild(bool next) {
    QWidget* focused = focusWidget();
    QWidget* target = nullptr;
    if (next) {
        target = NextKeyView(focused);
    } else {
        for (QWidget* control : mKeyLoop)
            if (NextKeyView(control) == focused)
                target = control;
    }
    if (target == nullptr)
        return QWidget::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void QKItemBox::keyPressEvent(QKeyEvent* event) {
    // The card itself never takes the keyboard: its keys are the view's.
    if (mView)
        QCoreApplication::sendEvent(mView, event);
    else
        event->ignore();
}

// --- Drawing.

QPixmap QKItemBox::TakePicture() {
    const std::shared_ptr<QSItem> item = GetItem();
    const bool cached = item && item->HasCachedEditor();
    // The flag makes paintEvent leave out the border, so the picture holds the card without it. It
    // is put back to what it was, as the card may have been cached before.
    if (item)
        item->SetCachedEditor(true);
    const QPixmap picture = grab();
    if (item)
        item->SetCachedEditor(cached);
    return picture;
}

void QKItemBox::paintEvent(QPaintEvent*) {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    QPainter painter(this);
    const double zoom = Zoom();
    const QSGenericRect<int> rect = item->GetRect();
    // Lets the item draw in board coordinates: with the card at x 100 and zoom 2, board x 110
    // falls on pixel 20. The scale has to come before the translation, so that the offset is in
    // board units.
    painter.scale(zoom, zoom);
    painter.translate(-rect.x, -rect.y);
    QSGraphics graphics(std::make_shared<QKGraphicsImp>(
        &painter, QRectF(rect.x, rect.y, rect.width, rect.height)));
    item->DrawBackground(graphics, rect);
    // Only a board view's card shows a border, and not while the view keeps it aside as its
    // cached editor.
    if (mView && !item->HasCachedEditor())
        item->DrawBorder(graphics, rect);
}

// Hears the values that MakeControls watches for specs without a control; they have no widget of
// their own, so the card is drawn again.
void QKItemBox::Notify(const QSNotification&) {
    update();
    for (const Control& control : mControls)
        control.widget->update();
}
