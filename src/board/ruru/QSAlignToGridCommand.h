// Aligns the selected cards of the Ruru Rired to its grid.
#pragma once

#include "core/commands/QSCommand.h"

class QSDisplayBoard;

class QSAlignToGridCommand : public QSCommandImp {
public:
    // The board is not owned and may be null.
    explicit QSAlignToGridCommand(QSDisplayBoard* board) : mBoard(board) {}

    bool Execute() override;
    // Enabled on the Ruru Rired with a selection; answers the enabled state.
    bool Update(QSCommandUIObject& element) override;

private:
    QSDisplayBoard* mBoard;
};
