// The responder chain of the Qt views: where a menu action or a validation looks for the
// object that answers it. From a widget the chain runs through the widget, its ancestors up to
// its window, each followed by the controller registered for it (and that controller's own
// controller, and so on), and ends at the application.
// Actions are invokable methods without arguments named after the action ("paste"); the
// protocols of the chain (command validation, the text display) are C++ interfaces, found by
// dynamic_cast. An action that needs to know what sent it (a menu item's tag or title) takes the
// sender instead ("changeZoomLevel(QObject*)"); that form is found first.
#pragma once

#include <QObject>
#include <QWidget>

#include <vector>

namespace QKResponderChain {

// The controller answers after its owner: a window's controller after the window, a
// document after its window's controller. It is not owned; a controller deleted meanwhile
// drops out of the chain. Null unregisters.
void SetController(QObject* owner, QObject* controller);
QObject* GetController(const QObject* owner);

// The chain from the responder; empty for null.
std::vector<QObject*> Chain(QWidget* responder);

// Whether the widget can be a window's first responder: it takes the keyboard focus of its own,
// by click or by Tab. One that takes none (the menu bar while the writer walks it by keys, a
// status bar placard) holds the focus only for the moment.
bool AcceptsFirstResponder(const QWidget& widget);
// From now on the window remembers the widget of its own that last took the focus and accepts
// being the first responder, for the moments when the focus is on one that does not.
void TrackFirstResponder(QWidget& window);
// The window's first responder: its focus widget when that accepts being one; else the widget the
// window remembers, while it is still shown in it; else the focus widget; else the window itself.
// Null for null.
QWidget* FirstResponder(QWidget* window);

// The first object of the chain that implements the interface, or null.
template <typename Interface> Interface* Find(QWidget* responder) {
    for (QObject* object : Chain(responder)) {
        if (auto* found = dynamic_cast<Interface*>(object))
            return found;
    }
    return nullptr;
}

template <typename Interface> bool ChainResponds(QWidget* responder) {
    return Find<Interface>(responder) != nullptr;
}

// The answer of the first implementer of the interface in the chain, even when a later one
// would answer otherwise; false when nobody implements it.
template <typename Interface, typename Validation>
bool ValidateThroughChain(QWidget* responder, Validation&& validate) {
    Interface* validator = Find<Interface>(responder);
    return validator != nullptr && validate(*validator);
}

// Whether the object has an invokable method of the action's name without arguments.
bool RespondsToAction(const QObject* object, const char* action);
bool ChainRespondsToAction(QWidget* responder, const char* action);
// Calls the action on the first object of the chain that has it, with the sender when the
// action takes one; false when none has. An action that throws is logged and counts as run.
bool TryToPerform(QWidget* responder, const char* action, QObject* sender = nullptr);

} // namespace QKResponderChain
