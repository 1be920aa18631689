// A pane's key-handler factory: a handler per key event, which the pane runs once and deletes.
#pragma once

#include "editing/keys/QSNavigationKeyHandlerFactory.h"

#include <memory>

class QSEditingPane;
class QSKeyEvent;
class QSKeyHandler;

class QSKeyHandlerFactory {
public:
    explicit QSKeyHandlerFactory(std::unique_ptr<QSNavigationKeyHandlerFactory> navigation);
    virtual ~QSKeyHandlerFactory();
    QSKeyHandlerFactory(const QSKeyHandlerFactory&) = delete;
    QSKeyHandlerFactory& operator=(const QSKeyHandlerFactory&) = delete;

    // The navigation handler of a movement key, else one that hands the key to the pane's
    // text; both hold the pane and the event, which must outlive the handler.
    virtual std::unique_ptr<QSKeyHandler> CreateKeyHandler(QSEditingPane& pane, QSKeyEvent& event);

private:
    std::unique_ptr<QSNavigationKeyHandlerFactory> mNavigation;
};
