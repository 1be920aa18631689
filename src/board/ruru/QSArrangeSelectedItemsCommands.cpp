/*
 * Turns command numbers into calls on the board that pile up or line up its selected cards. The
 * number given at construction picks only the starting point, and the three commands share one
 * rule for being enabled. Execute does not check that rule again.
 */
#include "board/ruru/QSArrangeSelectedItemsCommands.h"

#include "board/model/QSBoardCommandNumbers.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSCommandUIObject.h"

namespace {

// No anchor: the cards line up from the first where it stands.
constexpr QSGenericPoint<int> kNoAnchor{-1, -1};

bool UpdateSeveralSelected(QSDisplayBoard* board, QSCommandUIObject& element) {
    const bool enabled = HasSeveralSelectedBeats(board);
    element.SetEnabled(enabled);
    return enabled;
}

} // namespace

bool HasSeveralSelectedBeats(QSDisplayBoard* board) {
    // The cast comes first because it answers null for a null board, so the selection is never
    // asked of one.
    return dynamic_cast<QSBeatDisplayBoard*>(board) != nullptr &&
           board->GetSelectedItemIDs().size() > 1;
}

bool QSCascadeItemsCommand::Execute() {
    if (mBoard == nullptr)
        return true;
    if (mCommand == QSBoardCommands::kCascadeFromMenu) {
        // A cascade from the menu gets a real point, not kNoAnchor: a visible area at (100, 200)
        // of 800 x 600 gives (500, 500).
        const QSGenericRect<int> visible = mBoard->GetActiveVisibleArea();
        mBoard->CascadeSelectedItems(
            {visible.x + visible.width / 2, visible.y + visible.height / 2});
    } else if (mCommand == QSBoardCommands::kCascade) {
        mBoard->CascadeSelectedItems(mBoard->GetLastDragPoint());
    }
    return true;
}

bool QSCascadeItemsCommand::Update(QSCommandUIObject& element) {
    return UpdateSeveralSelected(mBoard, element);
}

bool QSAlignAsColumnCommand::Execute() {
    if (mBoard == nullptr)
        return true;
    // The two numbers differ only in the anchor; another number leaves the cards alone.
    if (mCommand == QSBoardCommands::kMakeColumnFromMenu)
        mBoard->AlignSelectedItemsAsColumn(kNoAnchor);
    else if (mCommand == QSBoardCommands::kMakeColumn)
        mBoard->AlignSelectedItemsAsColumn(mBoard->GetLastDragPoint());
    return true;
}

bool QSAlignAsColumnCommand::Update(QSCommandUIObject& element) {
    return UpdateSeveralSelected(mBoard, element);
}

bool QSAlignAsRowCommand::Execute() {
    if (mBoard == nullptr)
        return true;
    // The same choice of anchor as for a column.
    if (mCommand == QSBoardCommands::kMakeRowFromMenu)
        mBoard->AlignSelectedItemsAsRow(kNoAnchor);
    else if (mCommand == QSBoardCommands::kMakeRow)
        mBoard->AlignSelectedItemsAsRow(mBoard->GetLastDragPoint());
    return true;
}

bool QSAlignAsRowCommand::Update(QSCommandUIObject& element) {
    return UpdateSeveralSelected(mBoard, element);
}
