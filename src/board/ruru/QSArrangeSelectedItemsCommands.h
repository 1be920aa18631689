// Arrange the selected cards of the Ruru Rired: pile them diagonally (cascade) from the middle of
// the visible area, or line them up as a column or a row from the first card where it stands
// (the menu's commands); the context menu's forms start at the point of the last click. The
// board records each as one undo step.
#pragma once

#include "core/commands/QSCommand.h"

class QSDisplayBoard;

class QSCascadeItemsCommand : public QSCommandImp {
public:
    // The board is not owned and may be null.
    QSCascadeItemsCommand(QSDisplayBoard* board, int command) : mBoard(board), mCommand(command) {}

    // Handled, also for an identifier that is not the command's, which does nothing.
    bool Execute() override;
    // Enabled on a Ruru Rired with more than one card selected; answers that.
    bool Update(QSCommandUIObject& element) override;

private:
    QSDisplayBoard* mBoard;
    int mCommand;
};

class QSAlignAsRowCommand : public QSCommandImp {
public:
    // The board is not owned and may be null.
    QSAlignAsRowCommand(QSDisplayBoard* board, int command) : mBoard(board), mCommand(command) {}

    // Handled, also for an identifier that is not the command's, which does nothing.
    bool Execute() override;
    // Enabled on a Ruru Rired with more than one card selected; answers that.
    bool Update(QSCommandUIObject& element) override;

private:
    QSDisplayBoard* mBoard;
    int mCommand;
};

class QSAlignAsColumnCommand : public QSCommandImp {
public:
    // The board is not owned and may be null.
    QSAlignAsColumnCommand(QSDisplayBoard* board, int command) : mBoard(board), mCommand(command) {}

    // Handled, also for an identifier that is not the command's, which does nothing.
    bool Execute() override;
    // Enabled on a Ruru Rired with more than one card selected; answers that.
    bool Update(QSCommandUIObject& element) override;

private:
    QSDisplayBoard* mBoard;
    int mCommand;
};

// Whether the board is a Ruru Rired with more than one card selected.
bool HasSeveralSelectedBeats(QSDisplayBoard* board);
