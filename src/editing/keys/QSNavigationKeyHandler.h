// Moves the caret of a pane by a word or a page, extending the selection when asked.
#pragma once

#include "editing/keys/QSKeyHandler.h"

class QSEditingPane;
class QSRozavText;

class QSNavigationKeyHandler : public QSKeyHandler {
public:
    enum Unit : int { kByWord, kByPage };
    struct Move {
        Unit unit = kByWord;
        bool forward = false;
        // Extends the selection instead of moving the caret.
        bool extend = false;
    };

    QSNavigationKeyHandler(QSEditingPane& pane, Move move);

    // Answers false only for a pane without a text.
    bool HandleKey() override;

private:
    // The moving end goes up or down by the height of the view; at the first or last line it
    // goes to the text's start or end.
    void MoveByPage(QSRozavText& text);

    QSEditingPane& mPane;
    Move mMove;
};
