/*
 * Routes the key events of a text view to its pane, its text input or its controller. A key
 * arrives first in ShortcutOverride, where the pane may already act on it; mTaken then remembers
 * the key so that KeyDown drops the press that follows. Other presses pass through KeyDown in a
 * fixed order: macro digit, Home and End with the Command flag, zoom, and then InputContext, which
 * inserts text or runs a bound command. KeyDown stops the periodic actions, and KeyUp or DoCommand
 * lets them run again.
 */
#include "views/qt/view/QKKeyEntry.h"

#include "core/events/QSKey.h"
#include "core/events/QSKeyMap.h"
#include "core/events/QSPeriodicAction.h"
#include "core/events/QSPlatformInput.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/textstreams/QSLogStream.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKTextInput.h"
#include "views/qt/view/QKViewInput.h"
#include "views/qt/view/QKViewLocks.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaObject>

#include <string_view>

namespace {

// Shift, Control, Option and Command: the modifiers of a key equivalent.
constexpr uint32_t kEquivalentModifiers =
    QSPlatformInput::kShiftFlag | QSPlatformInput::kControlFlag | QSPlatformInput::kOptionFlag |
    QSPlatformInput::kCommandFlag;
// The function keys' own flag, which gives them no modifier.
constexpr uint32_t kFunctionKeyFlag = 0x800000;
// The virtual key code of Command, which a key equivalent's key carries.
constexpr int32_t kCommandKeyCode = 55;
// The shifted digits of the US keyboard, from 1 to 0.
constexpr std::string_view kShiftedDigits = "!@#$%^&*()";
// Matched by index with kShiftedDigits, so the two strings must keep the same length and order.
constexpr std::string_view kDigits = "1234567890";

bool IsBareFunctionKey(const QKeyEvent& event) {
    // The keypad flag says where a key sits and is ignored; with Shift or another modifier the key
    // is not bare.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier && event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F4;
}

bool IsFunctionKey(int key) {
    return key >= Qt::Key_F1 && key <= Qt::Key_F35;
}

// A modifier key pressed alone changes the modifiers and is no key of its own.
bool IsModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

// The digit a macro key stands for; none for other keys.
std::optional<char> MacroDigit(const std::string& characters) {
    if (characters.size() != 1)
        return std::nullopt;
    if (kDigits.find(characters[0]) != std::string_view::npos)
        return characters[0];
    // A "#" is found at index 2, and index 2 of the digits is "3".
    const size_t shifted = kShiftedDigits.find(characters[0]);
    if (shifted == std::string_view::npos)
        return std::nullopt;
    return kDigits[shifted];
}

// Text that types: not empty, and without control characters.
bool IsTypedText(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        // A character beyond 16 bits, such as an emoji, comes as two surrogates, which are not
        // printable one by one and would otherwise get the whole text refused.
        if (!c.isPrint() && !c.isSurrogate())
            return false;
    }
    return true;
}

void SendToController(QKRozavTextView& view, const char* action) {
    QObject* controller = view.viewController();
    if (controller && QKResponderChain::RespondsToAction(controller, action))
        QMetaObject::invokeMethod(controller, action);
}

} // namespace

namespace QKKeyEntryKeys {

std::string CharactersIgnoringModifiers(const QKeyEvent& event) {
    const int key = event.key();
    // Letters come from the key code, as the event's text can hold a control character while Ctrl
    // is down. Ctrl+B gives "b" and Ctrl+Shift+B gives "B"; Caps Lock has no effect.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const char letter = static_cast<char>('a' + (key - Qt::Key_A));
        return std::string(1, event.modifiers() & Qt::ShiftModifier
                                  ? static_cast<char>(letter - 'a' + 'A')
                                  : letter);
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return "\r";
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return "\t";
    case Qt::Key_Escape:
        return "\x1b";
    case Qt::Key_Backspace:
        return "\x7f";
    default:
        break;
    }
    // Qt's codes for printable keys are their Unicode values, while its special keys start at
    // 0x01000000, beyond the limit of 0x110000. Space, at 0x20, is left out here and comes from
    // the event's text.
    if (key > 0x20 && key < 0x110000 && QChar::isPrint(static_cast<char32_t>(key))) {
        const char32_t character = static_cast<char32_t>(key);
        return QString::fromUcs4(&character, 1).toStdString();
    }
    return event.text().toStdString();
}

bool IsNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Clear:
        return true;
    default:
        return false;
    }
}

} // namespace QKKeyEntryKeys

using namespace QKKeyEntryKeys;

bool QKKeyEntry::ShortcutOverride(const QKeyEvent& event) {
    if (IsModifierKey(event.key()))
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // F3 finds again when there is something to find, though with a selection the pane would
    // copy it: the menus' keys come before the pane's own use of F1 to F4.
    if (IsBareFunctionKey(event) &&
        QKMenuValidation::ItemTakesKey(mView.window(), QKeySequence(event.key())))
        return false;
    if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) || IsBareFunctionKey(event)) {
        // The pane acts on the key here, before its press is sent. The call is therefore no mere
        // question: asking twice would run the key equivalent twice.
        if (!PerformKeyEquivalent(event, CharactersIgnoringModifiers(event)))
            return false;
        mTaken = TakenKey{event.key(), modifiers};
        return true;
    }
    // F5 and up, and F1 to F4 with Shift or Alt, are left to the shortcuts.
    if (IsFunctionKey(event.key()))
        return false;
    if (!(modifiers & Qt::AltModifier))
        return true;
    return MacroDigit(CharactersIgnoringModifiers(event)).has_value();
}

void QKKeyEntry::KeyDown(const QKeyEvent& event) {
    if (mTaken) {
        const bool taken = mTaken->key == event.key() && mTaken->modifiers == event.modifiers();
        // Cleared by the first press that comes, matching or not, so one record drops no more than
        // one press.
        mTaken.reset();
        if (taken)
            return;
    }
    if (mView.isMouseDownPending() || IsModifierKey(event.key()))
        return;
    if (!mView.isActiveWindow())
        QSLog("Keying down in non-key window.");
    if (!mView.hasFocus())
        QSLog("Keying down in non-focused view.");
    // Held off while the key is down: typed text, macros and zoom leave them off until KeyUp,
    // while a command turns them on again at its end.
    QSPeriodicAction::SetActionsEnabled(false);
    if (PerformMacro(event))
        return;
    const uint32_t flags = QKViewInput::ModifierFlags(event.modifiers());
    if (flags & QSPlatformInput::kCommandFlag) {
        // Handled ahead of the key bindings, and with the event as the sender, because DoCommand
        // looks at the sender's key and modifiers to recognise this case.
        if (QSAppPrefs::The().GetNavigationKeysMimicWord() &&
            (event.key() == Qt::Key_Home || event.key() == Qt::Key_End)) {
            DoCommand(event.key() == Qt::Key_Home ? QKResponderCommand::kScrollToBeginningOfDocument
                                                  : QKResponderCommand::kScrollToEndOfDocument,
                      &event);
            QSPeriodicAction::SetActionsEnabled(true);
            SendToController(mView, "updatePlacards");
            return;
        }
        // A zoom key ends here, without the updatePlacards that follows text and commands.
        if (Zoom(event))
            return;
    }
    // The pane asked for what the key changed to be drawn again; the rest of the view stays.
    InputContext(event);
    SendToController(mView, "updatePlacards");
}

void QKKeyEntry::KeyUp(const QKeyEvent& event) {
    // A held key can send releases marked as repeats between its presses; these must not start the
    // periodic actions while the key is still down.
    if (!event.isAutoRepeat())
        QSPeriodicAction::SetActionsEnabled(true);
}

bool QKKeyEntry::Zoom(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Plus:
        SendToController(mView, "zoomIn");
        return true;
    case Qt::Key_Minus:
        SendToController(mView, "zoomOut");
        return true;
    case Qt::Key_Equal:
        // The keypad's "=" is swallowed.
        if (!(event.modifiers() & Qt::KeypadModifier))
            SendToController(mView, "zoomIn");
        return true;
    default:
        return false;
    }
}

bool QKKeyEntry::PerformMacro(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // With Ctrl the key was already offered to the pane in ShortcutOverride. Ctrl with Alt is also
    // how some systems report AltGr, which types characters.
    if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier))
        return false;
    if (event.key() == Qt::Key_Delete)
        return false;
    const std::optional<char> digit = MacroDigit(CharactersIgnoringModifiers(event));
    // The pane gets the plain digit, whichever character the key gave, while the flags still come
    // from the event: Alt+Shift+3 on a US keyboard arrives as "#" and goes on as "3".
    return digit && PerformKeyEquivalent(event, std::string(1, *digit));
}

bool QKKeyEntry::PerformKeyEquivalent(const QKeyEvent& event, const std::string& characters) {
    const QKDisplayLock display(mView);
    const uint32_t flags = QKViewInput::ModifierFlags(event.modifiers()) & kEquivalentModifiers;
    QKRozavTextPP& pane = *mView.displayPane();
    if (flags == 0) {
        // Without modifiers, no key but F1 to F4 is a key equivalent here. The offset maps F3 to
        // kF1 plus 2.
        if (!IsBareFunctionKey(event))
            return false;
        return pane.HandleKeyEvent(QSKey(QSKeyMap::kF1 + (event.key() - Qt::Key_F1)),
                                   kFunctionKeyFlag);
    }
    // Refused even with Ctrl, so that the press goes on to KeyDown and can run as a movement
    // command instead.
    if (IsNavigationKey(event.key()))
        return false;
    QSKey key(characters);
    key.SetPlatformKeyCode(kCommandKeyCode);
    return pane.HandleKeyEvent(key, flags);
}

void QKKeyEntry::InputContext(const QKeyEvent& event) {
    const bool shortcutModifiers = event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Alt does not stop the text, so a character typed with Alt goes in. Ctrl and Meta do stop it,
    // and their keys run a binding if they have one.
    if (!shortcutModifiers && IsTypedText(event.text())) {
        mInput.InsertText(event.text(), QKTextInput::Range{});
        return;
    }
    if (const std::optional<QKResponderCommand> command = QKCommandForKey(event))
        DoCommand(*command, &event);
}

void QKKeyEntry::DoCommand(QKResponderCommand command, const QKeyEvent* sender) {
    const Qt::KeyboardModifiers current = sender ? sender->modifiers() : Qt::NoModifier;
    // Shift+Return from a binding that names only the newline is a line break.
    if (command == QKResponderCommand::kInsertNewline &&
        (current & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)) ==
            Qt::ShiftModifier)
        command = QKResponderCommand::kInsertLineBreak;
    const QKCommandKey key = QKKeyOfCommand(command);
    QKRozavTextPP& pane = *mView.displayPane();
    {
        // The lock lives to the end of this block, so that it is released before the notification
        // below is posted.
        std::optional<QKDrawingLock> drawing;
        if (key.guarded)
            drawing.emplace(mView);
        const bool documentEnd = command == QKResponderCommand::kScrollToBeginningOfDocument ||
                                 command == QKResponderCommand::kScrollToEndOfDocument;
        // The command alone does not decide, as a caller may give it without a sender or for
        // another key; such a call uses the key and flags from the command's own entry.
        if (documentEnd && sender &&
            (sender->key() == Qt::Key_Home || sender->key() == Qt::Key_End) &&
            QSAppPrefs::The().GetNavigationKeysMimicWord()) {
            // Home and End move the caret, Ctrl to the script's ends, Shift extending.
            pane.HandleKeyEvent(QSKey(key.keyCode),
                                QKViewInput::ModifierFlags(current) &
                                    (QSPlatformInput::kShiftFlag | QSPlatformInput::kCommandFlag));
        } else if (key.modifierFlags != 0) {
            // A key with flags of its own is handled with those flags, not with the modifiers held
            // down; one without flags is inserted directly.
            pane.HandleKeyEvent(QSKey(key.keyCode), key.modifierFlags);
        } else {
            pane.InsertKey(QSKey(key.keyCode));
        }
    }
    if (key.postsSelection)
        QSNotificationCenter::The().PostNotification(
            QSNotificationNames::kUserChangedSelection, nullptr);
    QSPeriodicAction::SetActionsEnabled(true);
}
