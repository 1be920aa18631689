// The card editors of the board view. Until cards are edited in place, no card has a live
// editor and every card is drawn by itself or from its picture.
#include "board/qt/QKBoardView.h"

bool QKBoardView::IsItemBeingEdited(const QSUUID&) const {
    return false;
}

void QKBoardView::RefreshItemBoxCache(bool) {}

void QKBoardView::ResetEditors() {}

void QKBoardView::ReleaseEditor() {}

void QKBoardView::RefreshCard(const QSUUID&) {
    update();
}

void QKBoardView::AddCard(const QSUUID&) {}

void QKBoardView::RemoveCards(const std::list<QSUUID>&) {}

bool QKBoardView::BringUpCard(const QSUUID&, bool, bool* editing) {
    if (editing != nullptr)
        *editing = false;
    return false;
}

void QKBoardView::PictureCard(const QSUUID&, bool) {}

bool QKBoardView::FocusCardControl(const QSUUID&) {
    return false;
}

bool QKBoardView::EditCardAtPoint(const QSUUID&, const QSGenericPoint<int>&) {
    return false;
}

bool QKBoardView::EnableCardControl(const QSUUID&, const std::string&) {
    return false;
}

void QKBoardView::PlaceCardControlSelectionAtEnd(const QSUUID&, const std::string&) {}

void QKBoardView::SetCardControlSelection(const QSUUID&, const QSGenericRange<int>&) {}

void QKBoardView::SyncCardToData(const QSUUID&) {}

void QKBoardView::RepictureCard(const QSUUID&) {}

bool QKBoardView::EditorBoundaryForPoint(const QSUUID&, const QSGenericPoint<int>&, int&) const {
    return false;
}
