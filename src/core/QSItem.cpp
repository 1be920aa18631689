/*
 * Links an item to its board through a weak pointer, so the item does not keep the board alive.
 */
#include "core/QSItem.h"

#include "core/QSDisplayBoard.h"

void QSItem::SetBoard(QSDisplayBoard* board) {
    mBoard = board != nullptr ? board->weak_from_this() : std::weak_ptr<QSDisplayBoard>();
}
