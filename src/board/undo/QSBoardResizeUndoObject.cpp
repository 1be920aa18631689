/*
 * Turns the report of a resized card into a rectangle report, so that the base class keeps and
 * restores it as it does for a move. SetValue must therefore be called before the card's rectangle
 * changes.
 */
#include "board/undo/QSBoardResizeUndoObject.h"

#include "board/items/QSItem.h"
#include "board/undo/QSBoardUndoStrings.h"
#include "core/strings/QSStringResourceMgr.h"

std::unique_ptr<QSUndoObject> QSBoardResizeUndoObject::Undo() {
    auto redo = std::make_unique<QSBoardResizeUndoObject>(mBoard);
    PerformUndo(*redo);
    return redo;
}

std::string QSBoardResizeUndoObject::GetName() const {
    return QSStringResourceMgr::GetString(QSBoardUndoStrings::kResize);
}

void QSBoardResizeUndoObject::SetValue(std::int32_t key, std::intptr_t value) {
    if (key != kResizedCard || value == 0) {
        QSBoardUndoObject::SetValue(key, value);
        return;
    }
    const auto board = std::dynamic_pointer_cast<QSDisplayBoard>(mBoard.lock());
    const QSUUID& id = *reinterpret_cast<const QSUUID*>(value);
    const std::shared_ptr<QSItem> card = board ? board->FindItem(id) : nullptr;
    if (!card)
        return;
    // This record is a local whose address is valid only during the call; the base copies it. The
    // base also keeps just the first report for a card, so a width going from 100 to 120 to 150 is
    // undone to 100.
    const QSItemRectChange before{id, card->GetRect()};
    QSBoardUndoObject::SetValue(QSBoardChangeCodes::kItemRect,
                                reinterpret_cast<std::intptr_t>(&before));
}
