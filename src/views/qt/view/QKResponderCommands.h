// The movement and editing commands that the desktop's key bindings name, and the key of the key
// map each one hands to the text pane. The keys are those the program's key handlers read:
// Ctrl (the core's Command) with Left or Right moves by word, with Up or Down by paragraph, and
// Home and End go the road the preference "Navigation Keys Mimic Word" decides.
#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

enum class QKResponderCommand {
    kInsertTab,
    kInsertBacktab,
    kInsertNewline,
    kInsertLineBreak,
    kDeleteBackward,
    kDeleteForward,
    kDeleteWordBackward,
    kDeleteWordForward,
    kMoveLeft,
    kMoveRight,
    kMoveUp,
    kMoveDown,
    kMoveWordLeft,
    kMoveWordRight,
    kMoveToBeginningOfParagraph,
    kMoveToEndOfParagraph,
    kMoveLeftAndModifySelection,
    kMoveRightAndModifySelection,
    kMoveUpAndModifySelection,
    kMoveDownAndModifySelection,
    kMoveWordLeftAndModifySelection,
    kMoveWordRightAndModifySelection,
    kMoveParagraphBackwardAndModifySelection,
    kMoveParagraphForwardAndModifySelection,
    kScrollPageUp,
    kScrollPageDown,
    kPageUpAndModifySelection,
    kPageDownAndModifySelection,
    kCancelOperation,
    kScrollToBeginningOfDocument,
    kScrollToEndOfDocument,
};

// The key a command hands to the pane. Without modifier flags the key goes the text-input road
// (the pane's InsertKey), with them the key road.
struct QKCommandKey {
    int32_t keyCode;
    uint32_t modifierFlags;
    // The text's drawing is suspended while the key runs.
    bool guarded;
    // "User Changed Selection" follows.
    bool postsSelection;
};

// The command the desktop's bindings give the key (QKeySequence's standard keys first, then the
// keys those leave out: Backspace, Tab, and Ctrl with Up or Down); none for other keys.
std::optional<QKResponderCommand> QKCommandForKey(const QKeyEvent& event);

QKCommandKey QKKeyOfCommand(QKResponderCommand command);
