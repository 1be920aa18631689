// Spelling as the writer types in the small editors of a board's cards: one manager and one
// checker, shared by the editors of one board, over the spelling data of the board's script,
// so the cards know the script's ignored words and ranges.
#pragma once

#include "core/spelling/QSSpellingParts.h"

#include <memory>

class QSSPTextSpellMgr;

class QSBoardSpellCheckerProvider : public QSAutoSpellCheckerProvider {
public:
    ~QSBoardSpellCheckerProvider() override;

    void AttachToScript(QSScript* script) override;
    // A new manager over the text's spelling data and a new checker over no text yet, in
    // place of any earlier ones.
    void Attach(const std::weak_ptr<QSRozavText>& text);
    // Points the manager and the checker at the editor's text; the checker, or null before
    // Attach.
    std::shared_ptr<QSAutoSpellChecker>
    GetAutoSpellChecker(std::weak_ptr<QSRozavText> text) override;

private:
    std::shared_ptr<QSSPTextSpellMgr> mManager;
    std::shared_ptr<QSAutoSpellChecker> mChecker;
};
