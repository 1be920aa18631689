/*
 * Swaps the text of one attribute of a card between an undo step and its redo. SetValue builds the
 * step from a sequence of codes: the card, then the attribute's value, which is turned into a name
 * at once, then the request to read the text. FindValue later resolves that name again through the
 * script, so no pointer to a value is held between calls. Undo wraps the write in a delegate
 * token, and PerformOwnUndo feeds the redo the same sequence of codes before it overwrites the
 * text.
 */
#include "board/undo/QSBeatTitleUndo.h"

#include "core/commands/QSObjectDelegateToken.h"
#include "core/lists/QSListItem.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/document/QSScript.h"
#include "script/strings/QSScriptUndoStrings.h"

#include <initializer_list>
#include <optional>

namespace {

// The item's own value of the name, or else its principal's; null when neither holds one.
QSValueBase* ValueNamed(const std::shared_ptr<QSListItem>& item, const std::string& name) {
    QSValueBase* found = nullptr;
    // The item comes before its principal in this list, so the item's own value wins when both
    // hold the name. A null item or a missing principal is skipped.
    for (const std::shared_ptr<QSListItem>& holder : {item, item ? item->GetPrincipal() : nullptr})
        if (holder && found == nullptr)
            holder->ForEachAttribute([&found, &name](const QSKeyBase& key, QSValueBase& held) {
                // The callback cannot stop the walk, so this test is what keeps the first match.
                if (found == nullptr && key.GetName() == name)
                    found = &held;
            });
    return found;
}

// The name under which the item, or else its principal, holds the value; empty when neither
// does.
std::string NameOfValue(const std::shared_ptr<QSListItem>& item, const QSValueBase* value) {
    std::string name;
    for (const std::shared_ptr<QSListItem>& holder : {item, item ? item->GetPrincipal() : nullptr})
        if (holder && name.empty())
            holder->ForEachAttribute([&name, value](const QSKeyBase& key, QSValueBase& held) {
                // The match is by address, not by content: two attributes that both read "Scene"
                // are still told apart.
                if (name.empty() && &held == value)
                    name = key.GetName();
            });
    return name;
}

} // namespace

std::string QSBeatTitleUndo::GetName() const {
    return QSStringResourceMgr::GetString(QSScriptUndoStrings::kTyping);
}

QSValueBase* QSBeatTitleUndo::FindValue() const {
    if (GetScript() == nullptr || mItemID.is_nil() || mAttribute.empty())
        return nullptr;
    return ValueNamed(GetScript()->FindListItem(mItemID), mAttribute);
}

// The order of codes matters. The value's name is searched for on the card already in mItemID, and
// the text is read through both, so card, value and read must arrive in that sequence. The second
// set of codes fills the same fields as the first.
void QSBeatTitleUndo::SetValue(std::int32_t code, std::intptr_t value) {
    switch (code) {
    case kReadText:
    case kOtherReadText:
        // The value argument is not used here; when the attribute can't be found, the text kept so
        // far stays.
        if (const QSValueBase* held = FindValue())
            mText = held->ToString();
        return;
    case kItem:
    case kOtherItem:
        if (value != 0)
            mItemID = *reinterpret_cast<const QSUUID*>(value);
        return;
    case kValue:
    case kOtherValue:
        // Only the attribute's name is kept: the value lives as long as its card.
        if (value != 0 && GetScript() != nullptr)
            mAttribute = NameOfValue(GetScript()->FindListItem(mItemID),
                                     reinterpret_cast<const QSValueBase*>(value));
        return;
    case QSBoardChangeCodes::kBoardChanging:
        if (value != 0)
            mBoardID = *reinterpret_cast<const QSUUID*>(value);
        return;
    default:
        return;
    }
}

// The text itself is not tested, because an empty title is a valid state to return to.
bool QSBeatTitleUndo::IsEmpty() const {
    return mAttribute.empty() || mItemID.is_nil() || mBoardID.is_nil();
}

std::unique_ptr<QSUndoObject> QSBeatTitleUndo::Undo() {
    const std::shared_ptr<QSDisplayBoard> board = FindBoard(mBoardID);
    auto redo = std::make_unique<QSBeatTitleUndo>(GetActionCode(), GetScript());
    {
        // Offered whether or not it is granted; handing it back tells collaborators the text.
        std::optional<QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const std::string&,
                                                const std::string&>>
            token;
        if (board) {
            // The token carries the kept text, the same text PerformOwnUndo writes. The inner
            // block keeps it alive across the write and the update below, and releases it before
            // the redo is returned.
            token.emplace(board.get(), "SetListItemString", true, mItemID, mAttribute, mText);
            token->TryAcquire();
        }
        PerformUndo(*redo);
        // A card that currently has the focus gets no update call from here.
        if (board && board->GetCurrentFocusedItem() != mItemID)
            if (const std::shared_ptr<QSListItem> item = board->FindListItem(mItemID))
                board->DidUpdateItem(*item, nullptr, false);
    }
    return redo;
}

void QSBeatTitleUndo::PerformOwnUndo(QSUndoObject& redo) {
    QSValueBase* const value = FindValue();
    // With no value to write to, the redo receives no codes and so stays empty.
    if (value == nullptr)
        return;
    redo.SetValue(QSBoardChangeCodes::kBoardChanging, reinterpret_cast<std::intptr_t>(&mBoardID));
    redo.SetValue(kItem, reinterpret_cast<std::intptr_t>(&mItemID));
    redo.SetValue(kValue, reinterpret_cast<std::intptr_t>(value));
    // The redo must read before FromString runs. With "Old" kept and "New" on the card, the redo
    // takes "New" and the card then gets "Old"; reading afterwards would leave "Old" in both
    // steps.
    redo.SetValue(kReadText, 0);
    value->FromString(mText);
}
