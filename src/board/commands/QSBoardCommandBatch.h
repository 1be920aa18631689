// The board commands sent to collaborators while it lives travel together, through the board's
// command delegate.
#pragma once

#include "board/commands/QSDisplayBoardCmdDelegate.h"

class QSBoardCommandBatch {
public:
    // The delegate may be null: there is then nothing to batch.
    explicit QSBoardCommandBatch(QSDisplayBoardCmdDelegate* delegate) : mDelegate(delegate) {
        if (mDelegate != nullptr)
            mDelegate->BeginCommandBatch();
    }
    ~QSBoardCommandBatch() {
        if (mDelegate != nullptr)
            mDelegate->EndCommandBatch();
    }
    QSBoardCommandBatch(const QSBoardCommandBatch&) = delete;
    QSBoardCommandBatch& operator=(const QSBoardCommandBatch&) = delete;

private:
    QSDisplayBoardCmdDelegate* mDelegate;
};
