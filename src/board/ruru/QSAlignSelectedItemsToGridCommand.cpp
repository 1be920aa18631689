/*
 * Passes the alignment on to the board and enables the command by the board's type and selection.
 */
#include "board/ruru/QSAlignSelectedItemsToGridCommand.h"

#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSCommandUIObject.h"

bool QSAlignSelectedItemsToGridCommand::Execute() {
    if (mBoard != nullptr)
        mBoard->AlignSelectedItemsToGrid();
    return true;
}

bool QSAlignSelectedItemsToGridCommand::Update(QSCommandUIObject& element) {
    // The cast also answers null for a null board, which disables the command.
    auto* beatBoard = dynamic_cast<QSBeatDisplayBoard*>(mBoard);
    const bool enabled = beatBoard != nullptr && !beatBoard->GetSelectedItemIDs().empty();
    element.SetEnabled(enabled);
    return enabled;
}
