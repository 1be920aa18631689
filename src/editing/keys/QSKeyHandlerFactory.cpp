/*
 * Asks the navigation factory first and falls back to the pane's own key handling, so the caller
 * gets a handler for each key.
 */
#include "editing/keys/QSKeyHandlerFactory.h"

#include "editing/keys/QSKeyHandler.h"
#include "editing/keys/QSPaneKeyHandler.h"

QSKeyHandlerFactory::QSKeyHandlerFactory(std::unique_ptr<QSNavigationKeyHandlerFactory> navigation)
    : mNavigation(std::move(navigation)) {}

QSKeyHandlerFactory::~QSKeyHandlerFactory() = default;

std::unique_ptr<QSKeyHandler> QSKeyHandlerFactory::CreateKeyHandler(QSEditingPane& pane,
                                                                    QSKeyEvent& event) {
    // The navigation factory may be null; the pane's text then sees movement keys too.
    if (mNavigation)
        if (std::unique_ptr<QSKeyHandler> handler = mNavigation->CreateKeyHandler(pane, event))
            return handler;
    return std::make_unique<QSPaneKeyHandler>(pane, event);
}
