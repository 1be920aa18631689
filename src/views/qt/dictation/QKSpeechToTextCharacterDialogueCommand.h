// A dictated speech: "John says hello there" becomes a Character paragraph "John" and under it
// a Dialogue paragraph "Hello there".
#pragma once

#include "views/qt/dictation/QKSpeechToTextCommand.h"

#include <memory>
#include <string>

// The cue of a speech; it has no phrase of its own.
class QKSpeechToTextNewCharacterCommand : public QKSpeechToTextCommand {
public:
    QKSpeechToTextNewCharacterCommand(std::string characterName, QSScript* script,
                                      QKScriptRozavTextView* view);

    // The name in a Character paragraph: the caret's own when it is one, else a new one.
    bool Execute() override;

private:
    std::string mCharacterName;
};

// The speech under a cue.
class QKSpeechToTextDialogueCommand : public QKSpeechToTextCommand {
public:
    // The speech is kept without blanks at its ends and with its first character upper-cased.
    QKSpeechToTextDialogueCommand(std::string phrase, std::string dialogue, QSScript* script,
                                  QKScriptRozavTextView* view);

    // Set, the speech starts a paragraph of its own even after an empty one.
    void SetForceNewParagraph(bool force) { mForceNewParagraph = force; }
    // The phrase goes, if any; the speech goes into a Dialogue paragraph.
    bool Execute() override;

private:
    std::string mDialogue;
    bool mForceNewParagraph = false;
};

class QKSpeechToTextCharacterDialogueCommand : public QKSpeechToTextCommand {
public:
    QKSpeechToTextCharacterDialogueCommand(std::string phrase, QSScript* script,
                                           QKScriptRozavTextView* view, std::string characterName,
                                           std::string dialogue);

    // Null unless the view, the script, a phrase and a language are given and the phrase has
    // the word "says" in lower case with words before it: those name the character, the words
    // after it (maybe none) are the speech. No tagger finds names here, so a phrase that opens
    // with "says" names no one.
    [[nodiscard]] static std::unique_ptr<QKSpeechToTextCommand>
    Create(const std::string& phrase, QSScript* script, QKScriptRozavTextView* view,
           const std::string& language);

    // The phrase goes; the cue, then the speech in a paragraph of its own.
    bool Execute() override;

private:
    std::unique_ptr<QKSpeechToTextNewCharacterCommand> mCharacterCommand;
    std::unique_ptr<QKSpeechToTextDialogueCommand> mDialogueCommand;
};
