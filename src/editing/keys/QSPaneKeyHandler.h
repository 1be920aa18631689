// Hands a key to the pane's text, which types it, deletes with it or moves the caret.
#pragma once

#include "editing/keys/QSKeyHandler.h"

class QSEditingPane;
class QSKeyEvent;

class QSPaneKeyHandler : public QSKeyHandler {
public:
    QSPaneKeyHandler(QSEditingPane& pane, QSKeyEvent& event) : mPane(pane), mEvent(event) {}

    // True when the text marked the key handled.
    bool HandleKey() override;

private:
    QSEditingPane& mPane;
    QSKeyEvent& mEvent;
};
