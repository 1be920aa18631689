// Makes the handlers of the keys that move the caret the way the desktop's text fields do:
// Ctrl+Left and Ctrl+Right by word, Page Up and Page Down by page, Shift extending.
#pragma once

#include <memory>

class QSEditingPane;
class QSKeyEvent;
class QSKeyHandler;

class QSNavigationKeyHandlerFactory {
public:
    virtual ~QSNavigationKeyHandlerFactory() = default;

    // Null for a key that is no such movement.
    virtual std::unique_ptr<QSKeyHandler> CreateKeyHandler(QSEditingPane& pane,
                                                           const QSKeyEvent& event);
};
