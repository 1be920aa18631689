/*
 * Flips the board's grid snapping and shows it as a check mark, which is set for any board, even
 * one that leaves the item disabled.
 */
#include "board/ruru/QSSnapToGridCommand.h"

#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSCommandUIObject.h"

bool QSSnapToGridCommand::Execute() {
    if (mBoard != nullptr)
        mBoard->ToggleSnapToGrid();
    return true;
}

bool QSSnapToGridCommand::Update(QSCommandUIObject& element) {
    const bool enabled = dynamic_cast<QSBeatDisplayBoard*>(mBoard) != nullptr;
    element.SetChecked(mBoard != nullptr && mBoard->IsSnapToGrid());
    element.SetEnabled(enabled);
    return enabled;
}
