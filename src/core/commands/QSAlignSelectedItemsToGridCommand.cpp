/*
 * Aligns a board's selected items to its grid; without a board, executing still reports the
 * request as handled.
 */
#include "core/commands/QSAlignSelectedItemsToGridCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/lists/QSBeatDisplayBoard.h"

bool QSAlignSelectedItemsToGridCommand::Execute() {
    if (mBoard != nullptr)
        mBoard->AlignSelectedItemsToGrid();
    return true;
}

bool QSAlignSelectedItemsToGridCommand::Update(QSCommandUIObject& element) {
    // A null board casts to null, so it disables the element just as another kind of board does.
    const auto* beatBoard = dynamic_cast<const QSBeatDisplayBoard*>(mBoard);
    const bool enabled = beatBoard != nullptr && !beatBoard->GetSelectedItemIDs().empty();
    element.SetEnabled(enabled);
    return enabled;
}
