// Selects every card of the Ruru Rired, or the text of the card being edited.
#pragma once

#include "core/commands/QSCommand.h"

class QSDisplayBoard;

class QSSelectAllBeatsCommand : public QSCommandImp {
public:
    // The board is not owned and may be null.
    explicit QSSelectAllBeatsCommand(QSDisplayBoard* board) : mBoard(board) {}

    // True when the cards were selected; false when the edited card's text was, which leaves
    // the request to the text, or without a board.
    bool Execute() override;
    // Enabled on a Ruru Rired; answers that.
    bool Update(QSCommandUIObject& element) override;

private:
    QSDisplayBoard* mBoard;
};
