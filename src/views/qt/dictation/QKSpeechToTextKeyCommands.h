// The spoken commands that stand for a key: "tab" and "return" type a tab and a Return through
// the view, as the keys do, and the paragraph break that most spoken commands start with.
#pragma once

#include "views/qt/dictation/QKSpeechToTextCommand.h"

// "tab", "tab key".
class QKSpeechToTextTabCommand : public QKSpeechToTextCommand {
public:
    using QKSpeechToTextCommand::QKSpeechToTextCommand;
    bool Execute() override;
};

// "return", "enter", each with or without "key".
class QKSpeechToTextEnterCommand : public QKSpeechToTextCommand {
public:
    using QKSpeechToTextCommand::QKSpeechToTextCommand;
    bool Execute() override;
};

// Types a carriage return at the selection, which splits the paragraph there and leaves the
// caret at the start of the new one; nothing in a paragraph without text unless forced. It
// removes no phrase.
class QKSpeechToTextNewParagraphCommand : public QKSpeechToTextCommand {
public:
    using QKSpeechToTextCommand::QKSpeechToTextCommand;
    void SetForceNewParagraph(bool force) { mForceNewParagraph = force; }
    bool Execute() override;

private:
    bool mForceNewParagraph = false;
};
