// What the board view and its board delegate ask of the card editors: which card a live editor
// shows, and the editing of a card's controls through its editor.
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/qt/QKBoardView.h"
#include "board/qt/QKItemBox.h"
#include "board/qt/QKTextEditControl.h"
#include "views/qt/edit/QKRozavControl.h"

#include <QApplication>
#include <QMetaObject>

namespace {

QKItemBox* Showing(const QKItemBoxSlot& slot, const QSUUID& id) {
    return slot && slot->HasItem() && slot->GetID() == id ? slot.get() : nullptr;
}

QSGenericPoint<int> InCard(const QSItem& item, const QSGenericPoint<int>& point) {
    const QSGenericRect<int>& rect = item.GetRect();
    return {point.x - rect.x, point.y - rect.y};
}

} // namespace

bool QKBoardView::IsItemBeingEdited(const QSUUID& id) const {
    // A board that does not edit its cards in place draws every card itself.
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    return board && board->EditsItemsInPlace() && IsShownByLiveEditor(id);
}

bool QKBoardView::IsShownByLiveEditor(const QSUUID& id) const {
    const auto live = [&id](const QKItemBoxSlot& slot) {
        return Showing(slot, id) != nullptr && !slot->isHidden();
    };
    return live(mEditor) || live(mBackgroundEditor);
}

void QKBoardView::RefreshCard(const QSUUID& id) {
    if (QKItemBox* box = Showing(mEditor, id) ? mEditor.get() : Showing(mBackgroundEditor, id)) {
        // The picture a new card's body took shows in a field the box had no reason to make.
        // It is made once the present event is handled: the box may be inside the handling of
        // one of its own controls now (a field that gives up the focus commits its value).
        if (box->LacksAField())
            QMetaObject::invokeMethod(this, [this, id] { RemakeCard(id); }, Qt::QueuedConnection);
        box->SynchToData(false);
        update();
        return;
    }
    // Every card is pictured again soon (a zoom step): picturing this one now would be undone.
    if (mRefreshPending) {
        update();
        return;
    }
    // An item the board draws itself (a scene of the strip) has no picture to take: it is laid
    // out again and drawn. Bringing up an editor for it would cost a card view per scene each
    // time the strip places its scenes.
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (const std::shared_ptr<QSItem> item = board ? board->FindItem(id) : nullptr;
        item && !item->HasCardView()) {
        item->InvalidateLayout();
        update();
        return;
    }
    RepictureCard(id);
}

void QKBoardView::RemakeCard(const QSUUID& id) {
    QKItemBox* box = Showing(mEditor, id) ? mEditor.get() : Showing(mBackgroundEditor, id);
    if (box == nullptr || !box->LacksAField())
        return;
    // The field being edited commits its value before the box drops it.
    if (box->isAncestorOf(QApplication::focusWidget()))
        MakeSelfFirstResponder();
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    const std::shared_ptr<QSListItem> listItem = board ? board->FindListItem(id) : nullptr;
    box = Showing(mEditor, id) ? mEditor.get() : Showing(mBackgroundEditor, id);
    if (box == nullptr || !listItem)
        return;
    const bool shown = !box->isHidden();
    box->ShowCard(box->GetItem(), listItem);
    box->InitializeWithSpellingProvider(board->GetAutoSpellCheckerProvider());
    box->SynchToData(true);
    if (shown)
        box->show();
}

void QKBoardView::AddCard(const QSUUID& id) {
    AddBeatToView(id);
}

bool QKBoardView::BringUpCard(const QSUUID& id, bool foreground, bool* editing) {
    QSScopedAction scope = foreground ? ForegroundEditorScope(&id)
                                      : QSScopedAction(std::function<void()>());
    QKItemBox* box = GetSubViewFrom(id);
    if (editing != nullptr)
        *editing = box != nullptr && box->IsEditing();
    return box != nullptr;
}

void QKBoardView::PictureCard(const QSUUID& id, bool foreground) {
    QSScopedAction scope = foreground ? ForegroundEditorScope(&id)
                                      : QSScopedAction(std::function<void()>());
    if (GetSubViewFrom(id) != nullptr)
        ReleaseEditor();
}

bool QKBoardView::FocusCardControl(const QSUUID& id) {
    QKItemBox* box = Showing(mEditor, id);
    if (box == nullptr)
        return false;
    box->FocusOnControl();
    return true;
}

bool QKBoardView::EditCardAtPoint(const QSUUID& id, const QSGenericPoint<int>& point) {
    QKItemBox* box = Showing(mEditor, id);
    const std::shared_ptr<QSItem> item = box != nullptr ? box->GetItem() : nullptr;
    return item && box->EditAtPoint(InCard(*item, point));
}

bool QKBoardView::EnableCardControl(const QSUUID& id, const std::string& attribute) {
    QKItemBox* box = Showing(mEditor, id);
    const std::shared_ptr<QSItem> item = box != nullptr ? box->GetItem() : nullptr;
    QWidget* control = box != nullptr ? box->ControlForAttributeName(attribute) : nullptr;
    const QSAttributeControlSpec* spec = item ? item->FindControlSpec(attribute) : nullptr;
    if (control == nullptr || spec == nullptr)
        return false;
    control->setEnabled(true);
    item->SetEditState(static_cast<int>(spec->mEditControlID & 0xFFFFFFFFu));
    return true;
}

void QKBoardView::PlaceCardControlSelectionAtEnd(const QSUUID& id, const std::string& attribute) {
    QKItemBox* box = Showing(mEditor, id);
    QWidget* control = box != nullptr ? box->ControlForAttributeName(attribute) : nullptr;
    if (auto* field = qobject_cast<QKTextEditControl*>(control))
        field->setSelectionToEnd();
    else if (auto* rich = qobject_cast<QKRozavControl*>(control))
        rich->setSelectionToEnd();
}

void QKBoardView::SetCardControlSelection(const QSUUID& id, const QSGenericRange<int>& range) {
    if (QKItemBox* box = Showing(mEditor, id))
        box->SetSelectionOfFocusedControl(range);
}

void QKBoardView::SyncCardToData(const QSUUID& id) {
    if (QKItemBox* box = Showing(mEditor, id) ? mEditor.get() : Showing(mBackgroundEditor, id))
        box->SynchToData(true);
}

void QKBoardView::RepictureCard(const QSUUID& id) {
    if (IsItemBeingEdited(id)) {
        update();
        return;
    }
    // Brought up in the background slot, the card is pictured and dropped at once.
    const bool was = mUseBackgroundEditor;
    mUseBackgroundEditor = true;
    GetSubViewFrom(id);
    mUseBackgroundEditor = was;
}

bool QKBoardView::EditorBoundaryForPoint(const QSUUID& id, const QSGenericPoint<int>& point,
                                         int& boundary) const {
    // The slot that the card's editor scope would make current.
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    const bool editable = (board ? board->IsInitialized() : true) && !IsLocked(&id);
    QKItemBox* box = Showing(editable ? mEditor : mBackgroundEditor, id);
    const std::shared_ptr<QSItem> item = box != nullptr ? box->GetItem() : nullptr;
    if (!item)
        return false;
    boundary = box->BoundaryForPoint(InCard(*item, point));
    return true;
}
