#include "board/qt/QKItemBox.h"

#include "board/items/QSItem.h"
#include "board/model/QSDisplayBoard.h"
#include "board/qt/QKBoardView.h"
#include "board/qt/QKTextEditControl.h"
#include "board/undo/QSBoardUndo.h"
#include "core/lists/QSAttributeValue.h"
#include "core/lists/QSListItem.h"
#include "core/textstreams/QSLogStream.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scrap/QSSPScrapText.h"
#include "text/graphics/QSGraphics.h"
#include "text/qt/QKFontResolver.h"
#include "text/qt/QKGraphicsImp.h"
#include "views/qt/edit/QKRozavControl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// How far inside an edge of a card the pointer still grabs that edge.
constexpr int kEdgeMargin = 10;
// A text control of a card being edited, as a boundary location.
constexpr int kControlBoundary = 1;
// A list item of this type is a link between cards, whose card shows no rich text.
constexpr int kLinkListItemType = 6;

std::shared_ptr<QSValueBase> ValueOf(QSListItem& listItem, const std::string& name) {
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
    if (const auto* scrap = dynamic_cast<const ScrapValue*>(value.get()))
        return scrap->GetValue() && scrap->GetValue()->GetSharedText();
    if (const auto* text = dynamic_cast<const TextValue*>(value.get()))
        return text->GetValue() != nullptr;
    return false;
}

std::string TextOf(const QSAttributeControlSpec& spec, const std::shared_ptr<QSValueBase>& value) {
    try {
        if (spec.mFormatter)
            return spec.mFormatter(value);
        return value ? value->ToString() : std::string();
    } catch (const std::exception&) {
        // A value with no text form shows none.
        return {};
    }
}

// The interface font has no size of its own: it takes a card's usual size.
constexpr int kDefaultFontSize = 12;

QFont FontAtZoom(const QSFontSpec& spec, double zoom) {
    QFont font = QKFontResolver::ResolveSpec(spec);
    const int size = spec.GetSize() > 0 ? spec.GetSize() : kDefaultFontSize;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * zoom))));
    return font;
}

QRect ScaledRect(const QSGenericRect<int>& rect, double zoom) {
    return QRect(static_cast<int>(std::lround(rect.x * zoom)),
                 static_cast<int>(std::lround(rect.y * zoom)),
                 static_cast<int>(std::lround(rect.width * zoom)),
                 static_cast<int>(std::lround(rect.height * zoom)));
}

} // namespace

QKItemBox::QKItemBox(const std::shared_ptr<QSItem>& item, const std::shared_ptr<QSListItem>& listItem,
                     QKBoardView& view)
    : QWidget(&view), mView(view), mItem(item), mListItem(listItem) {
    hide();
    if (item && listItem)
        MakeControls(*item, *listItem);
}

QKItemBox::~QKItemBox() = default;

void QKItemBox::MakeControls(QSItem& item, QSListItem& shown) {
    for (const auto& [key, spec] : item.GetControlSpecs()) {
        if (spec.mControlType == QSAttributeControlSpec::kNoControl)
            continue;
        const auto id = static_cast<int32_t>(spec.mEditControlID & 0xFFFFFFFFu);
        const std::shared_ptr<QSValueBase> value = ValueOf(shown, key);
        Control control{key, spec, nullptr};
        if (spec.mControlType == QSAttributeControlSpec::kLabel) {
            auto* label = new QLabel(this);
            label->setAlignment(spec.mAlignment == QSAttributeControlSpec::kAlignRight
                                    ? Qt::AlignRight | Qt::AlignVCenter
                                    : Qt::AlignLeft | Qt::AlignVCenter);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            control.widget = label;
        } else if (spec.mControlType == QSAttributeControlSpec::kTextField) {
            auto* field = new QKTextEditControl(key, value, id, this);
            field->setPlaceholderText(QString::fromUtf8(spec.mPlaceholder.CStr()));
            connect(field, &QKTextEditControl::beganEditing, this,
                    [this](int32_t editing) { controlBeganEditing(editing); });
            connect(field, &QKTextEditControl::endedEditing, this,
                    [this](QKTextEditControl* ended, bool tab, bool backtab) {
                        EndEditing(ended->editControlID(), tab, backtab);
                    });
            control.widget = field;
        } else if (spec.mControlType == QSAttributeControlSpec::kRichText) {
            if (shown.GetType() == kLinkListItemType || !HoldsText(value))
                continue;
            try {
                control.widget = new QKRozavControl(QRect(), key, value, mItem.lock(), this);
            } catch (const std::exception& failure) {
                // The card goes on without the field; nothing of its text is lost.
                QSLog(std::string("A card's text field could not be made: ") + failure.what());
                continue;
            }
        }
        if (control.widget != nullptr)
            mControls.push_back(std::move(control));
    }
    std::sort(mControls.begin(), mControls.end(), [](const Control& a, const Control& b) {
        return a.spec.mEditControlID < b.spec.mEditControlID;
    });
}

QSUUID QKItemBox::GetID() const {
    const std::shared_ptr<QSListItem> listItem = mListItem.lock();
    return listItem ? listItem->GetUUID() : QSUUIDTools::Nil();
}

void QKItemBox::SynchToData(bool writeFrame) {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    if (writeFrame) {
        const QSGenericPoint<int> origin = mView.ViewToBoard(QPointF(pos()));
        const double zoom = mView.GetZoomFactor();
        item->SetRect({origin.x, origin.y, static_cast<int>(width() / zoom),
                       static_cast<int>(height() / zoom)});
    }
    PlaceOverCard();
    ShowValues();
}

void QKItemBox::PlaceOverCard() {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    const double zoom = mView.GetZoomFactor();
    const QSGenericRect<int>& rect = item->GetRect();
    const QPointF origin = mView.BoardToView({rect.x, rect.y});
    setGeometry(static_cast<int>(std::lround(origin.x())), static_cast<int>(std::lround(origin.y())),
                static_cast<int>(std::lround(rect.width * zoom)),
                static_cast<int>(std::lround(rect.height * zoom)));
    const QSItem::ControlSpecs& specs = item->GetControlSpecs();
    for (Control& control : mControls) {
        const auto found = specs.find(control.key);
        if (found != specs.end())
            control.spec.mRect = found->second.mRect;
        control.widget->setGeometry(ScaledRect(control.spec.mRect, zoom));
        control.widget->setFont(FontAtZoom(control.spec.mFont, zoom));
        if (auto* rich = qobject_cast<QKRozavControl*>(control.widget)) {
            // The text is laid out at the zoom, never scaled as an image.
            if (QSRozavText* text = rich->textEdit().GetRozavText())
                text->SetScaling(static_cast<int>(std::lround(zoom * 1000)));
        }
    }
}

void QKItemBox::ShowValues() {
    const std::shared_ptr<QSListItem> listItem = mListItem.lock();
    if (!listItem)
        return;
    for (const Control& control : mControls) {
        if (auto* label = qobject_cast<QLabel*>(control.widget))
            label->setText(QString::fromStdString(
                TextOf(control.spec, ValueOf(*listItem, control.key))));
        else if (auto* field = qobject_cast<QKTextEditControl*>(control.widget))
            field->retrieveValue();
        else
            control.widget->update();
    }
    update();
}

int QKItemBox::BoundaryForPoint(const QSGenericPoint<int>& point) const {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return 0;
    const QSGenericRect<int>& rect = item->GetRect();
    if (point.x < 0 || point.y < 0 || point.x >= rect.width || point.y >= rect.height)
        return 0;
    int edges = 0;
    if (point.x < kEdgeMargin)
        edges |= QSItem::kLeftEdge;
    if (point.x >= rect.width - kEdgeMargin)
        edges |= QSItem::kRightEdge;
    if (point.y < kEdgeMargin)
        edges |= QSItem::kTopEdge;
    if (point.y >= rect.height - kEdgeMargin)
        edges |= QSItem::kBottomEdge;
    const int grabbable = item->GetResizeEdges();
    edges &= grabbable;
    // As the view's strips answer for a pictured card: a point on an edge lies in the card's
    // inside too.
    if (edges != 0)
        return edges | (grabbable & QSItem::kInside);
    if (item->IsEditing()) {
        for (const Control& control : mControls) {
            const QSGenericRect<int>& r = control.spec.mRect;
            if (control.spec.IsEditable() && point.x >= r.x && point.x < r.x + r.width &&
                point.y >= r.y && point.y < r.y + r.height)
                return kControlBoundary;
        }
    }
    return QSItem::kInside;
}

bool QKItemBox::IsSelected() const {
    const std::shared_ptr<QSItem> item = GetItem();
    return item && item->IsSelected();
}

QWidget* QKItemBox::ControlForAttributeName(const std::string& name) const {
    for (const Control& control : mControls)
        if (control.key == name)
            return control.widget;
    return nullptr;
}

bool QKItemBox::EditAtPoint(const QSGenericPoint<int>& point) {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item || !item->IsEnabled())
        return false;
    for (const Control& control : mControls) {
        const QSGenericRect<int>& r = control.spec.mRect;
        if (!control.spec.IsEditable() || point.x < r.x || point.x >= r.x + r.width ||
            point.y < r.y || point.y >= r.y + r.height)
            continue;
        item->SetEditState(static_cast<int>(control.spec.mEditControlID & 0xFFFFFFFFu));
        control.widget->setEnabled(true);
        control.widget->setFocus(Qt::MouseFocusReason);
        const double zoom = mView.GetZoomFactor();
        const QPoint inside(static_cast<int>((point.x - r.x) * zoom),
                            static_cast<int>((point.y - r.y) * zoom));
        if (auto* field = qobject_cast<QKTextEditControl*>(control.widget))
            field->setCursorPosition(field->cursorPositionAt(inside));
        else if (auto* rich = qobject_cast<QKRozavControl*>(control.widget))
            rich->setSelectionFromPoint(inside);
        return true;
    }
    return false;
}

const QKItemBox::Control* QKItemBox::FindControl(int32_t editControlID) const {
    for (const Control& control : mControls)
        if (static_cast<int32_t>(control.spec.mEditControlID & 0xFFFFFFFFu) == editControlID)
            return &control;
    return nullptr;
}

const QKItemBox::Control* QKItemBox::FocusedControl() const {
    for (const Control& control : mControls)
        if (control.widget->hasFocus())
            return &control;
    return nullptr;
}

void QKItemBox::FocusOnControl() {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    const Control* target = item->IsEditing() ? FindControl(item->GetEditState()) : nullptr;
    for (const Control& control : mControls)
        if (target == nullptr && control.spec.mWantsFirstFocus && control.spec.IsEditable())
            target = &control;
    if (target == nullptr || !target->spec.IsEditable())
        return;
    item->SetEditState(static_cast<int>(target->spec.mEditControlID & 0xFFFFFFFFu));
    target->widget->setFocus(Qt::OtherFocusReason);
}

bool QKItemBox::IsEditing() const {
    const std::shared_ptr<QSItem> item = GetItem();
    return item && item->IsEditing();
}

void QKItemBox::SetSelectionOfFocusedControl(const QSGenericRange<int>& range) {
    const Control* focused = FocusedControl();
    if (focused == nullptr)
        return;
    if (auto* field = qobject_cast<QKTextEditControl*>(focused->widget)) {
        if (range.start >= 0 && range.end >= range.start)
            field->setSelection(range.start, range.end - range.start);
    } else if (auto* rich = qobject_cast<QKRozavControl*>(focused->widget)) {
        rich->setSelectionRange(range);
    }
}

bool QKItemBox::IsDraggable() const {
    const std::shared_ptr<QSItem> item = GetItem();
    return item && item->IsDraggable();
}

bool QKItemBox::IsResizable() const {
    const std::shared_ptr<QSItem> item = GetItem();
    return item && item->IsResizable();
}

QPixmap QKItemBox::TakePicture() {
    mPicturing = true;
    const QPixmap picture = grab();
    mPicturing = false;
    return picture;
}

void QKItemBox::controlBeganEditing(int32_t editControlID) {
    if (const std::shared_ptr<QSItem> item = GetItem())
        item->SetEditState(editControlID);
}

void QKItemBox::controlEndedEditing(QKRozavControl& control, bool tabEnter, bool backtab) {
    EndEditing(control.editControlID(), tabEnter, backtab);
}

void QKItemBox::EndEditing(int32_t editControlID, bool tab, bool backtab) {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    if (!tab && !backtab) {
        if (item->GetEditState() == editControlID)
            item->SetEditState(QSItem::kNotEditing);
        return;
    }
    const auto from = std::find_if(mControls.begin(), mControls.end(), [&](const Control& c) {
        return static_cast<int32_t>(c.spec.mEditControlID & 0xFFFFFFFFu) == editControlID;
    });
    if (from == mControls.end())
        return;
    const auto count = static_cast<std::ptrdiff_t>(mControls.size());
    const std::ptrdiff_t start = from - mControls.begin();
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        const std::ptrdiff_t next = (start + (backtab ? -step : step) + count) % count;
        const Control& control = mControls[static_cast<size_t>(next)];
        if (control.spec.mControlType == QSAttributeControlSpec::kLabel)
            continue;
        item->SetEditState(static_cast<int>(control.spec.mEditControlID & 0xFFFFFFFFu));
        control.widget->setFocus(backtab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return;
    }
}

void QKItemBox::prepareUndoForItemControl(QKRozavControl& control, QSUndoable* undoable) {
    PrepareUndo(control.keyName(), undoable);
}

void QKItemBox::PrepareUndo(const std::string& key, QSUndoable* undoable) {
    const std::shared_ptr<QSDisplayBoard> board = mView.GetBoard();
    if (!board || undoable == nullptr)
        return;
    QSListItemAttributeDesc desc;
    desc.mBoard = board;
    desc.mItem = GetID();
    desc.mAttribute = key;
    qs::board::undo::prepareUndoForListItemAttribute(std::move(desc), undoable);
}

void QKItemBox::paintEvent(QPaintEvent*) {
    const std::shared_ptr<QSItem> item = GetItem();
    if (!item)
        return;
    QPainter painter(this);
    const double zoom = mView.GetZoomFactor();
    const QSGenericRect<int> rect = item->GetRect();
    painter.scale(zoom, zoom);
    painter.translate(-rect.x, -rect.y);
    QSGraphics graphics(std::make_shared<QKGraphicsImp>(
        &painter, QRectF(rect.x, rect.y, rect.width, rect.height)));
    item->DrawBackground(graphics, rect);
    if (!mPicturing)
        item->DrawBorder(graphics, rect);
}

void QKItemBox::ForwardToView(QMouseEvent& event) {
    QMouseEvent forwarded(event.type(), mView.mapFromGlobal(event.globalPosition()),
                          event.globalPosition(), event.button(), event.buttons(),
                          event.modifiers());
    QCoreApplication::sendEvent(&mView, &forwarded);
    event.setAccepted(forwarded.isAccepted());
}

void QKItemBox::mousePressEvent(QMouseEvent* event) {
    ForwardToView(*event);
}

void QKItemBox::mouseMoveEvent(QMouseEvent* event) {
    ForwardToView(*event);
}

void QKItemBox::mouseReleaseEvent(QMouseEvent* event) {
    ForwardToView(*event);
}

void QKItemBox::mouseDoubleClickEvent(QMouseEvent* event) {
    ForwardToView(*event);
}
