/*
 * Leaves the selecting to the board and answers with the flag it fills in, which starts as false;
 * Update only tests the class of the board.
 */
#include "board/ruru/QSSelectAllBeatsCommand.h"

#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSCommandUIObject.h"

bool QSSelectAllBeatsCommand::Execute() {
    if (mBoard == nullptr)
        return false;
    bool cardsSelected = false;
    mBoard->SelectAllItems(&cardsSelected);
    return cardsSelected;
}

bool QSSelectAllBeatsCommand::Update(QSCommandUIObject& element) {
    const bool enabled = dynamic_cast<QSBeatDisplayBoard*>(mBoard) != nullptr;
    element.SetEnabled(enabled);
    return enabled;
}
