// Completion in a character cue: the name from the characters, the extension ("(V.O.)") from the
// extensions; a guess of the next speaker in a new cue, a typed "(" that opens the extension
// where it belongs, and Tab from a finished name to its extension. The session counts how often
// each character of its text speaks, so that the candidates can be offered in that order.
#pragma once

#include "completion/QSRavuzArazSession.h"

#include <memory>
#include <string>

class QSDialogueTally;

class QSCharacterRavuzArazSession : public QSRavuzArazSession {
public:
    using QSRavuzArazSession::QSRavuzArazSession;

    void Reset() override;
    // A text the tally was not made for gets a tally of its own, counted at once.
    void SetText(QSSPText* text) override;
    int32_t GetCurrentPart() override;
    int32_t GetDefaultPart() override;
    QSRavuzArazListRef GetList(int32_t listIndex) override;
    std::unique_ptr<QSTextElement> CreateElement() override;
    bool HandleKey(const QSTextKeyEvent& event) override;
    std::string GetPartText() override;
    bool HasGuess() override { return !mGuess.empty(); }
    bool HandleTab(const QSTextKeyEvent& event) override;
    bool AcceptGuess() override { return InsertGuess(); }
    // The guess goes in and Return still starts the next paragraph.
    bool HandleReturn() override;
    // Only while the cue is empty.
    std::string GetGuess() override;
    void SetGuess(const std::string& guess) override { mGuess = guess; }
    // The speaker before the last one in the scene, so that two characters alternate.
    void MakeGuess() override;
    bool IsCaretAtParagraphEnd() override;

    bool InsertGuess();
    bool HandleOpenParenthesis(const QSTextKeyEvent& event);
    // The dialogues counted for the text; null for another text, or one no longer held.
    QSDialogueTally* GetDialogueTally(const QSSPText* text) const;

private:
    // Before the cue's CONT'D mark when it has one, else at the end of the cue.
    void PlaceCaretForExtension();
    void InsertSpaceBeforeExtension();
    void InsertOpenParenthesis();
    void SpaceBeforeParenthesis();
    bool HasExtension();

    std::string mGuess;
    std::shared_ptr<QSDialogueTally> mDialogueTally;
};
