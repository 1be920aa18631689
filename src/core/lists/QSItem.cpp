/*
 * Links an item weakly to its board; null detaches it.
 */
#include "core/lists/QSItem.h"

#include "core/lists/QSDisplayBoard.h"

void QSItem::SetBoard(QSDisplayBoard* board) {
    mBoard = board != nullptr ? board->weak_from_this() : std::weak_ptr<QSDisplayBoard>();
}
