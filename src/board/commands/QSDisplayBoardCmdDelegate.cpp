/*
 * Looks the undo manager up through the board's script on each call and keeps no copy.
 */
#include "board/commands/QSDisplayBoardCmdDelegate.h"

#include "board/model/QSDisplayBoard.h"
#include "script/document/QSScript.h"

QSUndoMgr* QSDisplayBoardCmdDelegate::GetUndoMgr(QSDisplayBoard& board) {
    QSScript* script = board.GetScript();
    return script != nullptr ? &script->GetUndoMgr() : nullptr;
}
