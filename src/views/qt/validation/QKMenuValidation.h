// Menu items as the window's responder chain answers them. An item sends its action, named by
// its "qsAction" property or else by its command number, to the first object of the chain from
// the window's focus widget that has an invokable method of that name (taking the item, or
// nothing); that object validates the item when it is a QKUserInterfaceValidations, and
// enables it otherwise. An item that names a responder class reaches only an object of that
// class: the items of a menu that belongs to one pane are off while another pane is in front,
// also where that pane answers an action of the same name for itself. Undo and Redo pass over the
// Qt editors (line and text edits), whose own slots would neither name nor validate them.
//
// Items are validated when their menu opens and enabled again when it closes, so that their
// shortcuts reach them; a shortcut validates its item first and runs it only when enabled.
#pragma once

#include <cstdint>
#include <string>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace QKMenuValidation {

constexpr const char* kActionProperty = "qsAction";
// The class name (QObject::inherits) the item's target must have; none for any target.
constexpr const char* kResponderClassProperty = "qsResponderClass";

std::string ActionOf(const QAction& item);
// Null when nobody in the chain (of the item's responder class) answers the item's action.
QObject* TargetOf(const QAction& item, QWidget* window);
// False when nobody answers the item's action.
bool ValidateItem(QAction& item, QWidget* window);
// Sends the item's action to its target, with the item when the target's method takes it;
// false when nobody answers it. An action that throws is logged and counts as run.
bool PerformItem(QAction& item, QWidget* window);
// True while an item runs because its shortcut was pressed.
bool IsRunningShortcut();
// Whether an item of the window's menus has the key for its shortcut and validates now; a view
// that has a use of its own for the key leaves it to that item then.
bool ItemTakesKey(QWidget* window, const QKeySequence& key);
// Enables or disables every item of the menu; sub-menus are validated when they open.
void ValidateMenu(QMenu& menu, QWidget* window);
// Validates the bar's menus and sub-menus as they open, enables their items again as they
// close, and lets a shortcut run only an item that validates. The items present now are
// watched; the window is the bar's own.
void WatchMenuBar(QMenuBar& bar);

// The first item carrying the command number among the items of the bar's top-level menus
// (not deeper); null for 0 and when none does.
QAction* FindCommandItem(const QMenuBar& bar, int32_t command);
// Whether the item of the command validates now. The whole menu holding it is validated, as its
// opening would, so that every item's title and mark are brought up to date; the items' enabled
// states change only while the menu is open (a closed menu's items stay enabled, so that their
// shortcuts still reach them). False when no item carries the command.
bool ValidateCommandWithID(QMenuBar& bar, int32_t command);
// Triggers the item of the command, also a disabled one unless onlyIfEnabled, which validates
// it first. False when no item carries the command or the item is not run.
bool PerformCommandWithID(QMenuBar& bar, int32_t command, bool onlyIfEnabled);

} // namespace QKMenuValidation
