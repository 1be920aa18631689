// The board view's two editor slots and its pictures of the cards. Card views are costly, so
// the view keeps at most two: the foreground editor of the card the writer works on, and the
// background editor that lays out and pictures a card that may not be edited or is only shown.
// Every other card is drawn from the picture taken when its editor last went away.
#include "board/qt/QKBoardViewEditors.h"

#include "board/items/QSRozovEdoTextPlacement.h"
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/qt/QKBoardView.h"
#include "board/qt/QKItemBox.h"
#include "core/base/QSMainThread.h"
#include "core/textstreams/QSLogStream.h"

#include <QPointer>

#include <exception>
#include <memory>
#include <string>

void QKItemBoxDeleter::operator()(QKItemBox* box) const {
    if (box == nullptr)
        return;
    box->hide();
    // Out of the view at once: until it is deleted, a hidden child would still be walked by
    // every picture taken and every paint of the view's children.
    if (auto* view = qobject_cast<QKBoardView*>(box->parentWidget()))
        box->setParent(&view->RetiredEditors());
    // Later, so that a box may let itself go from inside one of its own handlers.
    box->deleteLater();
}

QWidget& QKBoardView::RetiredEditors() {
    if (!mRetiredEditors)
        mRetiredEditors = std::make_unique<QWidget>();
    return *mRetiredEditors;
}

QKItemBox* QKBoardView::GetEditor() const {
    return mUseBackgroundEditor ? mBackgroundEditor.get() : mEditor.get();
}

bool QKBoardView::IsLocked(const QSUUID* id) const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board || id == nullptr)
        return false;
    const std::shared_ptr<QSItem> item = board->FindItem(*id);
    return item && !item->IsEnabled();
}

bool QKBoardView::ShouldUseBackgroundEditor(const QSUUID* id) const {
    return IsLocked(id) || mUseBackgroundEditor;
}

QSScopedAction QKBoardView::ForegroundEditorScope(const QSUUID* id) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    bool editable = board ? board->IsInitialized() : true;
    if (id != nullptr && editable)
        editable = !IsLocked(id);
    return QSScopedAction([this, editable] { mUseBackgroundEditor = !editable; },
                          [this, editable] { mUseBackgroundEditor = editable; });
}

QSScopedAction QKBoardView::GetEditorScope() {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board || !IsActive())
        return QSScopedAction(std::function<void()>());
    const QSUUID focused = board->GetCurrentFocusedItem();
    if (focused == QSUUIDTools::Nil())
        return QSScopedAction(std::function<void()>());
    return ForegroundEditorScope(&focused);
}

QKItemBox* QKBoardView::MoveEditor(const QSUUID& id) {
    const bool background = ShouldUseBackgroundEditor(&id);
    const auto shows = [&id](const QKItemBoxSlot& slot) {
        return slot && slot->HasItem() && slot->GetID() == id;
    };
    QKItemBox* candidate = nullptr;
    if (!background && !mEditor) {
        // The background editor already shows the card: it moves to the foreground.
        if (shows(mBackgroundEditor)) {
            std::swap(mEditor, mBackgroundEditor);
            candidate = mEditor.get();
        }
    } else {
        const QKItemBoxSlot& slot = mEditor ? mEditor : mBackgroundEditor;
        if (shows(slot))
            candidate = slot.get();
    }
    if (candidate != nullptr && candidate->GetItem())
        return candidate;

    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return nullptr;
    const std::shared_ptr<QSListItem> listItem = board->FindListItem(id);
    if (!listItem)
        return nullptr;
    const auto item =
        std::dynamic_pointer_cast<QSItem>(listItem->FindDisplayItem(board->GetSubscriberID()));
    if (!item)
        return nullptr;
    // A walk over the cards pictures the card before and shows the next one in the same view:
    // making a card view and deleting it again costs more than picturing the card.
    if (!background && mWalkEditor != nullptr && mEditor.get() == mWalkEditor) {
        CacheEditor({mWalkEditor});
        mWalkEditor->ShowCard(item, listItem);
        mWalkEditor->InitializeWithSpellingProvider(board->GetAutoSpellCheckerProvider());
        // Laid out in full, as a new view is: one already in place over the card would keep
        // its new controls' values unshown and its zones unmade.
        mWalkEditor->SynchToData(true);
        return mWalkEditor;
    }
    QKItemBoxSlot made(new QKItemBox(item, listItem, *this));
    made->InitializeWithSpellingProvider(board->GetAutoSpellCheckerProvider());
    made->SynchToData(false);
    QKItemBoxSlot& slot = background ? mBackgroundEditor : mEditor;
    CacheEditor({slot.get()});
    slot = std::move(made);
    return slot.get();
}

QKItemBox* QKBoardView::GetSubViewFrom(const QSUUID& id) {
    QKItemBox* box = MoveEditor(id);
    if (box != nullptr) {
        box->PlaceOverCard();
        // The view a walk hands on stays hidden until the walk ends: it is only pictured.
        if (box != mWalkEditor)
            box->show();
    }
    if (ShouldUseBackgroundEditor(&id)) {
        // Laid out only to be pictured: the box goes at once and is no one's to use.
        ReleaseEditor();
        return nullptr;
    }
    return box;
}

QKItemBox* QKBoardView::AddBeatToView(const QSUUID& id) {
    const QSScopedAction scope = ForegroundEditorScope(&id);
    if (mItemBoxMap.contains(id))
        return nullptr;
    return GetSubViewFrom(id);
}

void QKBoardView::ReleaseEditor() {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    // The keyboard focus must not stay in a card view that goes away.
    if (board && IsActive() && board->GetCurrentFocusedItem() == QSUUIDTools::Nil())
        MakeSelfFirstResponder();
    if (!mUseBackgroundEditor) {
        CacheEditor({mEditor.get()});
        ResetEditor(mEditor);
    }
    CacheEditor({mBackgroundEditor.get()});
    ResetEditor(mBackgroundEditor);
}

void QKBoardView::ResetEditor(QKItemBoxSlot& slot) {
    slot.reset();
}

void QKBoardView::ResetEditors() {
    ResetEditor(mEditor);
    ResetEditor(mBackgroundEditor);
}

void QKBoardView::DetachEditor() {
    QKItemBox* editor = GetEditor();
    if (editor != nullptr && !editor->isHidden()) {
        const bool focused = IsActive();
        editor->hide();
        if (focused)
            MakeSelfFirstResponder();
    }
}

void QKBoardView::RemoveCards(const std::list<QSUUID>& ids) {
    for (const QSUUID& id : ids) {
        if (!mEditor || mEditor->GetID() != id)
            continue;
        const bool focused = IsActive();
        mEditor->hide();
        if (focused)
            MakeSelfFirstResponder();
        ResetEditor(mEditor);
    }
}

void QKBoardView::CacheEditor(const std::list<QKItemBox*>& views) {
    const std::list<QKItemBox*> both{mEditor.get(), mBackgroundEditor.get()};
    for (QKItemBox* box : views.empty() ? both : views) {
        const std::shared_ptr<QSItem> item = box != nullptr ? box->GetItem() : nullptr;
        if (!item)
            continue;
        item->InvalidateLayout();
        if (!item->HasCardView())
            continue;
        // A picture never shows the focus: the card is drawn unfocused for the picture.
        const bool focused = item->HasFocus();
        item->SetFocused(false);
        box->PlaceOverCard();
        QPixmap picture = box->TakePicture();
        item->SetFocused(focused);
        mItemBoxMap[box->GetID()].picture = std::move(picture);
    }
    update();
}

void QKBoardView::RefreshItemBoxCache(bool all) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    if (all) {
        mItemBoxMap.clear();
    } else {
        std::erase_if(mItemBoxMap, [&board](const auto& entry) {
            const std::shared_ptr<QSItem> item = board->FindItem(entry.first);
            return item && item->WasSelected();
        });
    }
    PictureCardsIn(GetVisibleRect(), false);
}

bool QKBoardView::PictureCardsIn(const QSGenericRect<int>& area, bool inBackground) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return false;
    const std::size_t before = mItemBoxMap.size();
    const std::list<QSUUID> ids = board->GetItemIDs();
    // The card the walk left in the view shows, as every card it brought up would have.
    const QSScopedAction walk([this] {
        if (mWalkEditor != nullptr && mWalkEditor == mEditor.get())
            mWalkEditor->show();
        mWalkEditor = nullptr;
    });
    // The blocks of the strip's cards measure their texts on one context for the whole walk.
    const QSRozovEdoTextPlacement::MeasuringScope measuring;
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        // An item the board draws itself (a scene of the strip, a link) has no picture to take.
        const std::shared_ptr<QSItem> item = board->FindItem(*id);
        if (!item || mItemBoxMap.contains(*id) ||
            !QSGenericRect<int>::Intersects(item->GetRect(), area) || !item->HasCardView())
            continue;
        if (inBackground) {
            RepictureCard(*id);
            continue;
        }
        // Only a card view this walk made is handed on: those the writer had stay as they
        // were until a card takes their slot.
        const QKItemBox* had = mEditor.get();
        const QKItemBox* hadInBackground = mBackgroundEditor.get();
        QKItemBox* shown = AddBeatToView(*id);
        const bool made = shown != had && shown != hadInBackground;
        if (shown != nullptr && shown == mEditor.get() && (made || shown == mWalkEditor))
            mWalkEditor = shown;
        else if (mEditor.get() != mWalkEditor)
            mWalkEditor = nullptr;
    }
    return mItemBoxMap.size() != before;
}

void QKBoardView::PictureCardsInViewSoon() {
    // A refresh on its way pictures the cards in view anyway.
    if (mPicturePending || mRefreshPending)
        return;
    mPicturePending = true;
    QSRunOnMainThreadAsync([view = QPointer<QKBoardView>(this)] {
        if (view.isNull())
            return;
        view->mPicturePending = false;
        try {
            // In the background slot: the card being edited keeps its editor.
            if (view->PictureCardsIn(view->GetVisibleRect(), true)) {
                view->InvalidateTrackingAreas();
                view->update();
            }
        } catch (const std::exception& failure) {
            // Run from the event loop, where no exception may arrive: the cards stay drawn
            // without their pictures.
            QSLog(std::string("The board's cards could not be pictured: ") + failure.what());
        }
    });
}

void QKBoardView::RefreshItemBoxCacheSoon() {
    if (mRefreshPending)
        return;
    mRefreshPending = true;
    QSRunOnMainThreadAsync([view = QPointer<QKBoardView>(this)] {
        if (view.isNull())
            return;
        view->mRefreshPending = false;
        try {
            view->RefreshItemBoxCache(true);
        } catch (const std::exception& failure) {
            // Run from the event loop, where no exception may arrive: the old pictures stay.
            QSLog(std::string("The board's cards could not be pictured again: ") +
                  failure.what());
        }
    });
}

void QKBoardView::PlaceEditors() {
    for (QKItemBoxSlot* slot : {&mEditor, &mBackgroundEditor})
        if (*slot)
            (*slot)->PlaceOverCard();
}
