// Sends the selected cards of the Ruru Rired into the script: they are copied to the clipboard,
// and the clipboard is pasted into the script text at its selection.
#pragma once

#include "core/commands/QSCommand.h"

#include <memory>

class QSDisplayBoard;

class QSListItemToScriptCommand : public QSCommandImp {
public:
    explicit QSListItemToScriptCommand(std::weak_ptr<QSDisplayBoard> board)
        : mBoard(std::move(board)) {}

    // The paste is one undo step of the script text, and its edits go to collaborators as one
    // batch. Throws std::runtime_error when the board is gone, before anything is copied.
    bool Execute() override;
    // Enabled on the Ruru Rired while it has a selection; answers the enabled state.
    bool Update(QSCommandUIObject& element) override;

private:
    std::weak_ptr<QSDisplayBoard> mBoard;
};
