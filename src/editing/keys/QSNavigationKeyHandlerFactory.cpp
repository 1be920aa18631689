/*
 * Picks a movement from the key code and Shift; a null answer leaves the key to the caller's
 * fallback.
 */
#include "editing/keys/QSNavigationKeyHandlerFactory.h"

#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "editing/keys/QSNavigationKeyHandler.h"

std::unique_ptr<QSKeyHandler>
QSNavigationKeyHandlerFactory::CreateKeyHandler(QSEditingPane& pane, const QSKeyEvent& event) {
    const int32_t code = event.GetKey().GetKeyCode();
    const bool extend = event.IsShiftDown();
    switch (code) {
    case QSKeyMap::kLeftArrow:
    case QSKeyMap::kRightArrow:
        // An arrow without Command is no word movement, so null lets the pane's text move the
        // caret itself.
        if (!event.IsCommandDown())
            return nullptr;
        return std::make_unique<QSNavigationKeyHandler>(
            pane, QSNavigationKeyHandler::Move{.unit = QSNavigationKeyHandler::kByWord,
                                               .forward = code == QSKeyMap::kRightArrow,
                                               .extend = extend});
    // Unlike the arrows, the page keys are taken with or without Command; Shift changes only
    // whether the selection extends.
    case QSKeyMap::kPageUp:
    case QSKeyMap::kPageDown:
        return std::make_unique<QSNavigationKeyHandler>(
            pane, QSNavigationKeyHandler::Move{.unit = QSNavigationKeyHandler::kByPage,
                                               .forward = code == QSKeyMap::kPageDown,
                                               .extend = extend});
    default:
        return nullptr;
    }
}
