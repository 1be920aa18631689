// Completion in a character cue: the name from the characters, the extension ("(V.O.)") from the
// extensions; a guess of the next speaker in a new cue, a typed "(" that opens the extension
// where it belongs, and Tab from a finished name to its extension.
#pragma once

#include "completion/QSRavuzArazSession.h"

#include <string>

class QSCharacterRavuzArazSession : public QSRavuzArazSession {
public:
    using QSRavuzArazSession::QSRavuzArazSession;

    void Reset() override;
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

private:
    // Before the cue's CONT'D mark when it has one, else at the end of the cue.
    void PlaceCaretForExtension();
    void InsertSpaceBeforeExtension();
    void InsertOpenParenthesis();
    void SpaceBeforeParenthesis();
    bool HasExtension();

    std::string mGuess;
};
