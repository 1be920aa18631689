// The base of the commands that put new items on the Ruru Rired: it holds the board, the kind of
// item made and the identifier of the last item it made.
#pragma once

#include "core/base/QSUUID.h"
#include "core/commands/QSCommand.h"

class QSBeatDisplayBoard;

class QSInsertBeatCommand : public QSCommandImp {
public:
    // The board is not owned and may be null.
    QSInsertBeatCommand(QSBeatDisplayBoard* board, int kind) : mBoard(board), mKind(kind) {}

    int GetKind() const { return mKind; }
    // Nil until the command has made an item.
    const QSUUID& GetMadeID() const { return mMadeID; }

protected:
    QSBeatDisplayBoard* mBoard;
    int mKind;
    QSUUID mMadeID = QSUUIDTools::Nil();
};
