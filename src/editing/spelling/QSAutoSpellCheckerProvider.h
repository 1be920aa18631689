// Spelling as the writer types in the small editors of a board's cards: one manager and one
// checker, shared by the editors of one board, over the spelling data of the board's script,
// so the cards know the script's ignored words and ranges.
#pragma once

#include <memory>

class QSAutoSpellChecker;
class QSRozavText;
class QSScript;
class QSSPTextSpellMgr;

class QSAutoSpellCheckerProvider {
public:
    virtual ~QSAutoSpellCheckerProvider();

    // Attach with the script's text; nothing without a script.
    virtual void AttachToScript(QSScript* script);
    // A new manager over the text's spelling data and a new checker over no text yet, in
    // place of any earlier ones.
    virtual void Attach(const std::weak_ptr<QSRozavText>& text);
    // Points the manager and the checker at the editor's text; the checker, or null before
    // Attach.
    virtual std::shared_ptr<QSAutoSpellChecker>
    GetAutoSpellChecker(std::weak_ptr<QSRozavText> text);

private:
    std::shared_ptr<QSSPTextSpellMgr> mManager;
    std::shared_ptr<QSAutoSpellChecker> mChecker;
};
