// The keyboard side of a text view: how a Qt key event becomes a key of the key map handed to
// the view's pane, a key equivalent, a macro digit, a zoom step, typed text or a movement
// command of the desktop's key bindings.
#pragma once

#include "views/qt/view/QKResponderCommands.h"

#include <Qt>

#include <optional>
#include <string>

class QKeyEvent;
class QKRozavTextView;
class QKTextInput;

class QKKeyEntry {
public:
    QKKeyEntry(QKRozavTextView& view, QKTextInput& input) : mView(view), mInput(input) {}

    // Before any shortcut sees the key: keys with Ctrl or Meta, and F1 to F4 alone, are first
    // the pane's key equivalents; a key the pane takes is not pressed again. Keys without Ctrl,
    // Alt or Meta, and Alt with a digit, are the view's. True when the view takes the key.
    bool ShortcutOverride(const QKeyEvent& event);
    // A key press, unless a press of the mouse is pending.
    void KeyDown(const QKeyEvent& event);
    // A release that is no repeat lets the periodic actions run again.
    void KeyUp(const QKeyEvent& event);
    // Hands the command's key to the pane.
    void DoCommand(QKResponderCommand command, const QKeyEvent* sender);

private:
    // Alt with a digit, or with a shifted digit of the US keyboard, is that digit's key
    // equivalent.
    bool PerformMacro(const QKeyEvent& event);
    bool PerformKeyEquivalent(const QKeyEvent& event, const std::string& characters);
    // Typed text goes in as text; other keys run the command their binding names, or nothing.
    void InputContext(const QKeyEvent& event);
    // The view controller's zoom for Ctrl with "+", "-" or "=" (not the keypad's); true when
    // the key was one of them.
    bool Zoom(const QKeyEvent& event);

    QKRozavTextView& mView;
    QKTextInput& mInput;
    // The key the pane took as a key equivalent: its press, which follows, is dropped.
    struct TakenKey {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    std::optional<TakenKey> mTaken;
};

namespace QKKeyEntryKeys {

// The characters a key gives with Shift alone: a letter in its case, a symbol as itself, "\r",
// "\t", "\x1b" and "\x7f" for Return, Tab, Escape and Backspace; else the event's text.
std::string CharactersIgnoringModifiers(const QKeyEvent& event);

// The arrows, Delete, Home, End, the page keys and Clear.
bool IsNavigationKey(int key);

} // namespace QKKeyEntryKeys
