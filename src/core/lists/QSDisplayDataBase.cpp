/*
 * Sets or clears the weak reference from a board item to its board.
 */
#include "core/lists/QSDisplayDataBase.h"

#include "core/lists/QSDisplayBoardBase.h"

void QSDisplayDataBase::SetBoard(QSDisplayBoardBase* board) {
    // Stays empty for a board that no shared pointer holds yet.
    mBoard = board != nullptr ? board->weak_from_this() : std::weak_ptr<QSDisplayBoardBase>();
}
