/*
 * Fills a hashed set with the board command names once, at construction, to test names against,
 * and reaches a board's undo manager through its script.
 */
#include "board/model/QSDisplayBoardCmdDelegate.h"

#include "board/model/QSDisplayBoard.h"
#include "core/commands/QSCommandNames.h"
#include "script/document/QSScript.h"

QSDisplayBoardCmdDelegate::QSDisplayBoardCmdDelegate() {
    mBoardCommands.max_load_factor(1.0F);
    // The set holds views, not copies, so the characters of the names must outlive the delegate.
    mBoardCommands.insert(QSCommandNames::kBoardCommands.begin(),
                          QSCommandNames::kBoardCommands.end());
}

QSUndoMgr* QSDisplayBoardCmdDelegate::GetUndoMgr(QSDisplayBoard& board) {
    QSScript* script = board.GetScript();
    return script != nullptr ? &script->GetUndoMgr() : nullptr;
}

bool QSDisplayBoardCmdDelegate::IsBoardCommand(std::string_view name) const {
    return mBoardCommands.count(name) != 0;
}
