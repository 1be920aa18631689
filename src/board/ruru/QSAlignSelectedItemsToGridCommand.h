// Aligns a board's selected items to its grid.
#pragma once

#include "core/commands/QSCommand.h"

class QSDisplayBoardBase;

// Enabled on a beat board with at least one selected item.
class QSAlignSelectedItemsToGridCommand : public QSCommandImp {
public:
    // The board is not owned and may be null.
    explicit QSAlignSelectedItemsToGridCommand(QSDisplayBoardBase* board) : mBoard(board) {}

    bool Execute() override;
    // Answers the enabled state.
    bool Update(QSCommandUIObject& element) override;

private:
    QSDisplayBoardBase* mBoard;
};
