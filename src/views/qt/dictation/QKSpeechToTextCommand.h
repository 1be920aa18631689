// A spoken command: made for one dictated phrase, run once, then destroyed. Running it takes
// the phrase out of the script and makes the edit the phrase asks for, through the script
// text's own operations, so that every edit is undone and shared with collaborators as typing
// is.
#pragma once

#include <cstdint>
#include <string>

class QKScriptRozavTextView;
class QSScript;
class QSSPText;

class QKSpeechToTextCommand {
public:
    // The phrase is UTF-8. Neither the script nor the view is owned: both outlive the command,
    // which runs inside the view's own text input.
    QKSpeechToTextCommand(std::string spokenText, QSScript* script, QKScriptRozavTextView* view);
    virtual ~QKSpeechToTextCommand() = default;
    QKSpeechToTextCommand(const QKSpeechToTextCommand&) = delete;
    QKSpeechToTextCommand& operator=(const QKSpeechToTextCommand&) = delete;

    // True when the phrase was a command and has been carried out; the view then types none of
    // the dictated words.
    virtual bool Execute() { return false; }

    // The view has selected the phrase: it goes, with the one character before it (the space
    // before it, or the return of the paragraph before), and a caret stands where it was. The
    // phrase is measured in the text's UTF-16 units, as the view selected it. True when there
    // was nothing to remove.
    bool RemoveSpokenText();

protected:
    // The same, but a phrase that began its paragraph leaves the paragraph's return alone: for
    // a command that starts no paragraph of its own after the removal, so that it acts where
    // the phrase was and the paragraph does not disappear into the one before.
    void RemoveSpokenTextInItsParagraph();
    // The script's text; null without one.
    QSSPText* Text() const;
    // A paragraph break at the selection, unless the paragraph there holds no text and the
    // break is not forced.
    void StartNewParagraph(bool force);
    // The paragraph at the selection takes the script's element of the type; it keeps its own
    // when the script has none.
    void ChangeElementType(int32_t type);

    std::string mSpokenText;
    QSScript* mScript;
    QKScriptRozavTextView* mView;

private:
    bool RemovePhrase(bool keepParagraphBreak);
};

// What the factory gives for a phrase that is no command: it changes nothing and answers false.
class QKSpeechToTextNullCommand : public QKSpeechToTextCommand {
public:
    QKSpeechToTextNullCommand() : QKSpeechToTextCommand(std::string(), nullptr, nullptr) {}
};
