// Turns snapping to the grid of the Ruru Rired on or off.
#pragma once

#include "core/commands/QSCommand.h"

class QSDisplayBoard;

class QSSnapToGridCommand : public QSCommandImp {
public:
    // The board is not owned and may be null.
    explicit QSSnapToGridCommand(QSDisplayBoard* board) : mBoard(board) {}

    bool Execute() override;
    // Checked while snapping is on, enabled on the Ruru Rired; answers the enabled state.
    bool Update(QSCommandUIObject& element) override;

private:
    QSDisplayBoard* mBoard;
};
