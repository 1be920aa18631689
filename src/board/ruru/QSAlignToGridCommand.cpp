/*
 * Has the board align its selection, and reports whether there is a selection to align.
 */
#include "board/ruru/QSAlignToGridCommand.h"

#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSCommandUIObject.h"

bool QSAlignToGridCommand::Execute() {
    if (mBoard != nullptr)
        mBoard->AlignSelectedItemsToGrid();
    // Answers true even without a board, when nothing was done.
    return true;
}

bool QSAlignToGridCommand::Update(QSCommandUIObject& element) {
    auto* beats = dynamic_cast<QSBeatDisplayBoard*>(mBoard);
    const bool enabled = beats != nullptr && !beats->GetSelectedItemIDs().empty();
    element.SetEnabled(enabled);
    return enabled;
}
