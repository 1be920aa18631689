// The item as the card view's text controls see it.
#include "board/model/QSItem.h"

#include "board/model/QSDisplayBoard.h"

std::optional<QSItemControlSpec> QSItem::GetControlSpec(const std::string& key) const {
    const QSAttributeControlSpec* spec = FindControlSpec(key);
    // An attribute listed without a control is answered like an unknown one.
    if (spec == nullptr || spec->mControlType == QSAttributeControlSpec::kNoControl)
        return std::nullopt;
    QSItemControlSpec answer;
    answer.editable = spec->IsEditable();
    // Only the low 32 bits are kept, to match the width of GetEditControlID.
    answer.editControlID = static_cast<int32_t>(spec->mEditControlID & 0xFFFFFFFFu);
    answer.wantsFirstFocus = spec->mWantsFirstFocus;
    answer.text = spec->mPlaceholder.CStr();
    return answer;
}

uint32_t QSItem::GetStateFlags() const {
    return IsEditing() ? kEditingStateFlag : 0u;
}

void QSItem::SelectOnBoard() {
    // Goes through the board, which finds the card again by its list item's identifier; without a
    // board nothing happens.
    if (const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard())
        board->SelectItemByID(GetID());
}
