/*
 * Offers a key to the script's own handlers first, Tab before the alternates' keys, and passes
 * what they leave to the base factory.
 */
#include "editing/keys/QSScriptPaneKeyHandlerFactory.h"

#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "editing/keys/QSScriptPaneAltKeyHandler.h"
#include "editing/keys/QSScriptPaneTabHandler.h"
#include "script/text/QSSPText.h"

QSScriptPaneKeyHandlerFactory::QSScriptPaneKeyHandlerFactory(
    std::weak_ptr<QSSPText> text, std::unique_ptr<QSNavigationKeyHandlerFactory> navigation)
    : QSKeyHandlerFactory(std::move(navigation)), mText(std::move(text)) {}

std::unique_ptr<QSKeyHandler> QSScriptPaneKeyHandlerFactory::CreateKeyHandler(QSEditingPane& pane,
                                                                              QSKeyEvent& event) {
    // Shift is not tested, so Shift+Tab comes here too and the handler reads the direction from
    // the event.
    if (event.GetKey().GetKeyCode() == QSKeyMap::kTab && !event.IsCommandDown())
        return std::make_unique<QSScriptPaneTabHandler>(mText, event);
    const std::string characters = event.GetKey().GetCharacters();
    // Takes needs a live text, hence the lock first. Where the paragraph cannot cycle, "<" and ">"
    // go on as ordinary characters.
    if (const std::shared_ptr<QSSPText> text = mText.lock();
        text && !event.IsCommandDown() && QSScriptPaneAltKeyHandler::Takes(*text, characters))
        return std::make_unique<QSScriptPaneAltKeyHandler>(mText, characters == ">");
    return QSKeyHandlerFactory::CreateKeyHandler(pane, event);
}
