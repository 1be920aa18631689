// Validation of menu and toolbar items against the core's commands: the item is wrapped in a
// command UI object, the application may bar its command, and otherwise the target's
// updateCommand decides.
#pragma once

class QAction;
class QKCommandValidator;
class QWidget;

// Whether the item is enabled now. A menu item (an action in a menu) is wrapped in a
// QKMenuCommandUIObject, a toolbar item in a QKToolbarCommandUIObject, anything else in a
// QKEmptyCommandUIObject. False without an application; a command the application bars is
// disabled without asking the target, which is told through commandWasValidated.
bool ValidateUserInterfaceItemThroughCommands(QAction& item, QKCommandValidator& target);

// Undo (11) and Redo (28) of a document window: a Qt editor with undo of its own that is the
// window's first responder answers and titles the item when it can undo or redo; otherwise the
// document validates it (false without one).
bool ValidateUndoRedoMenuItem(QAction& item, QWidget* window, QKCommandValidator* document);
