/*
 * Translates a Qt key press into the key code and modifier flags that the text pane understands,
 * in two steps that meet in QKResponderCommand. The first step searches two tables, the desktop's
 * standard bindings and then a list of fixed keys, and yields a command or nothing. The second
 * maps each command to one key, so several bindings can end in the same one. The modifiers passed
 * on come from the command, not from the event. Nothing here keeps state.
 */
#include "views/qt/view/QKResponderCommands.h"

#include "core/events/QSKeyMap.h"
#include "core/events/QSPlatformInput.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <array>
#include <utility>

namespace {

using Command = QKResponderCommand;
using Key = QKeySequence::StandardKey;

// Searched from the top, and the first match wins, so the order of the rows counts where a desktop
// binds one key to two standard names. The start and end of a line share the document's scroll
// commands because those carry the plain Home and End keys, and what these do is decided later.
// The array's size must follow the rows: too small a number does not compile, while too large a
// one pads the table with zeroed rows.
constexpr std::array<std::pair<Key, Command>, 35> kStandardKeys = {{
    {Key::MoveToNextChar, Command::kMoveRight},
    {Key::MoveToPreviousChar, Command::kMoveLeft},
    {Key::MoveToNextWord, Command::kMoveWordRight},
    {Key::MoveToPreviousWord, Command::kMoveWordLeft},
    {Key::MoveToNextLine, Command::kMoveDown},
    {Key::MoveToPreviousLine, Command::kMoveUp},
    {Key::MoveToNextPage, Command::kScrollPageDown},
    {Key::MoveToPreviousPage, Command::kScrollPageUp},
    {Key::MoveToStartOfLine, Command::kScrollToBeginningOfDocument},
    {Key::MoveToEndOfLine, Command::kScrollToEndOfDocument},
    {Key::MoveToStartOfBlock, Command::kMoveToBeginningOfParagraph},
    {Key::MoveToEndOfBlock, Command::kMoveToEndOfParagraph},
    {Key::MoveToStartOfDocument, Command::kScrollToBeginningOfDocument},
    {Key::MoveToEndOfDocument, Command::kScrollToEndOfDocument},
    {Key::SelectNextChar, Command::kMoveRightAndModifySelection},
    {Key::SelectPreviousChar, Command::kMoveLeftAndModifySelection},
    {Key::SelectNextWord, Command::kMoveWordRightAndModifySelection},
    {Key::SelectPreviousWord, Command::kMoveWordLeftAndModifySelection},
    {Key::SelectNextLine, Command::kMoveDownAndModifySelection},
    {Key::SelectPreviousLine, Command::kMoveUpAndModifySelection},
    {Key::SelectNextPage, Command::kPageDownAndModifySelection},
    {Key::SelectPreviousPage, Command::kPageUpAndModifySelection},
    {Key::SelectStartOfLine, Command::kScrollToBeginningOfDocument},
    {Key::SelectEndOfLine, Command::kScrollToEndOfDocument},
    {Key::SelectStartOfBlock, Command::kMoveParagraphBackwardAndModifySelection},
    {Key::SelectEndOfBlock, Command::kMoveParagraphForwardAndModifySelection},
    {Key::SelectStartOfDocument, Command::kScrollToBeginningOfDocument},
    {Key::SelectEndOfDocument, Command::kScrollToEndOfDocument},
    {Key::DeleteStartOfWord, Command::kDeleteWordBackward},
    {Key::DeleteEndOfWord, Command::kDeleteWordForward},
    {Key::InsertParagraphSeparator, Command::kInsertNewline},
    {Key::InsertLineSeparator, Command::kInsertLineBreak},
    {Key::Delete, Command::kDeleteForward},
    {Key::Backspace, Command::kDeleteBackward},
    {Key::Cancel, Command::kCancelOperation},
}};

// A key with the exact modifiers it needs. One more or one fewer is another key, so each accepted
// combination has its own row, as Backspace has with and without Shift.
struct BoundKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    Command command;
};

// Keys that the standard bindings of every desktop leave out, or name only on some.
const std::array<BoundKey, 9> kOtherKeys = {{
    {Qt::Key_Backspace, Qt::NoModifier, Command::kDeleteBackward},
    {Qt::Key_Backspace, Qt::ShiftModifier, Command::kDeleteBackward},
    {Qt::Key_Tab, Qt::NoModifier, Command::kInsertTab},
    {Qt::Key_Backtab, Qt::ShiftModifier, Command::kInsertBacktab},
    {Qt::Key_Backtab, Qt::NoModifier, Command::kInsertBacktab},
    {Qt::Key_Up, Qt::ControlModifier, Command::kMoveToBeginningOfParagraph},
    {Qt::Key_Down, Qt::ControlModifier, Command::kMoveToEndOfParagraph},
    {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier,
     Command::kMoveParagraphBackwardAndModifySelection},
    {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier,
     Command::kMoveParagraphForwardAndModifySelection},
}};

constexpr uint32_t kShift = QSPlatformInput::kShiftFlag;
constexpr uint32_t kCommand = QSPlatformInput::kCommandFlag;

// For edits and plain caret moves: drawing is suspended while the key runs, and no selection
// notice follows.
QKCommandKey Guarded(int32_t keyCode, uint32_t flags = 0) {
    return {keyCode, flags, true, false};
}
// For arrows that extend the selection. The flags have no default because each of these keys needs
// at least Shift.
QKCommandKey Selecting(int32_t keyCode, uint32_t flags) {
    return {keyCode, flags, false, true};
}
// For paging, Home, End and Esc, which run with neither the suspended drawing nor the notice.
QKCommandKey Plain(int32_t keyCode, uint32_t flags = 0) {
    return {keyCode, flags, false, false};
}

} // namespace

// Ctrl+Up shows the path: where no standard binding claims it, the second table gives
// kMoveToBeginningOfParagraph, which QKKeyOfCommand turns into the up arrow with kCommand.
std::optional<QKResponderCommand> QKCommandForKey(const QKeyEvent& event) {
    for (const auto& [standard, command] : kStandardKeys) {
        // Compares with the bindings of the running platform, so one key press may give different
        // commands on different desktops.
        if (event.matches(standard))
            return command;
    }
    // Keys of the numeric keypad carry this extra modifier, and on macOS the arrow keys do too.
    // Left in, it would make the exact comparison below fail.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    for (const BoundKey& bound : kOtherKeys) {
        if (event.key() == bound.key && modifiers == bound.modifiers)
            return bound.command;
    }
    return std::nullopt;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// command added without a key.
QKCommandKey QKKeyOfCommand(QKResponderCommand command) {
    switch (command) {
    case Command::kInsertTab:
        return Guarded(QSKeyMap::kTab);
    // Both tab commands send the same key code and differ in Shift alone. The flag also sends the
    // back tab down the key road, while the plain tab goes through InsertKey.
    case Command::kInsertBacktab:
        return Guarded(QSKeyMap::kTab, kShift);
    case Command::kInsertNewline:
        return Guarded(QSKeyMap::kEnter);
    case Command::kInsertLineBreak:
        return Guarded(QSKeyMap::kEnter, kShift);
    // In the key map kDelete erases backward and kFwdDelete forward. Shift+Backspace arrives here
    // as the same command as Backspace, so its Shift is not passed on.
    case Command::kDeleteBackward:
        return Guarded(QSKeyMap::kDelete);
    case Command::kDeleteForward:
        return Guarded(QSKeyMap::kFwdDelete);
    case Command::kDeleteWordBackward:
        return Guarded(QSKeyMap::kDelete, kCommand);
    case Command::kDeleteWordForward:
        return Guarded(QSKeyMap::kFwdDelete, kCommand);
    case Command::kMoveLeft:
        return Guarded(QSKeyMap::kLeftArrow);
    case Command::kMoveRight:
        return Guarded(QSKeyMap::kRightArrow);
    case Command::kMoveUp:
        return Guarded(QSKeyMap::kUpArrow);
    case Command::kMoveDown:
        return Guarded(QSKeyMap::kDownArrow);
    case Command::kMoveWordLeft:
        return Guarded(QSKeyMap::kLeftArrow, kCommand);
    case Command::kMoveWordRight:
        return Guarded(QSKeyMap::kRightArrow, kCommand);
    // The flag is the same as for the word moves; the vertical arrow makes it a paragraph move.
    case Command::kMoveToBeginningOfParagraph:
        return Guarded(QSKeyMap::kUpArrow, kCommand);
    case Command::kMoveToEndOfParagraph:
        return Guarded(QSKeyMap::kDownArrow, kCommand);
    case Command::kMoveLeftAndModifySelection:
        return Selecting(QSKeyMap::kLeftArrow, kShift);
    case Command::kMoveRightAndModifySelection:
        return Selecting(QSKeyMap::kRightArrow, kShift);
    case Command::kMoveUpAndModifySelection:
        return Selecting(QSKeyMap::kUpArrow, kShift);
    case Command::kMoveDownAndModifySelection:
        return Selecting(QSKeyMap::kDownArrow, kShift);
    case Command::kMoveWordLeftAndModifySelection:
        return Selecting(QSKeyMap::kLeftArrow, kShift | kCommand);
    case Command::kMoveWordRightAndModifySelection:
        return Selecting(QSKeyMap::kRightArrow, kShift | kCommand);
    // Ctrl+Shift+Up, when it comes from the second table, gives the up arrow with kShift |
    // kCommand, unguarded, and the selection notice follows.
    case Command::kMoveParagraphBackwardAndModifySelection:
        return Selecting(QSKeyMap::kUpArrow, kShift | kCommand);
    case Command::kMoveParagraphForwardAndModifySelection:
        return Selecting(QSKeyMap::kDownArrow, kShift | kCommand);
    case Command::kScrollPageUp:
        return Plain(QSKeyMap::kPageUp);
    case Command::kScrollPageDown:
        return Plain(QSKeyMap::kPageDown);
    case Command::kPageUpAndModifySelection:
        return Plain(QSKeyMap::kPageUp, kShift);
    case Command::kPageDownAndModifySelection:
        return Plain(QSKeyMap::kPageDown, kShift);
    case Command::kCancelOperation:
        return Plain(QSKeyMap::kEsc);
    // Sent without flags, so Ctrl+Home, where the desktop binds it to the start of the document,
    // reaches the pane as plain Home.
    case Command::kScrollToBeginningOfDocument:
        return Plain(QSKeyMap::kHome);
    case Command::kScrollToEndOfDocument:
        return Plain(QSKeyMap::kEnd);
    }
    // Reached only by a value that is no enumerator; it acts as a cancel.
    return Plain(QSKeyMap::kEsc);
}
