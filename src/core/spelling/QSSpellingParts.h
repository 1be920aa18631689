// What the panes, editors, boards and commands under the spelling area have of it: the part of a
// text pane that checks its text as the writer types and builds the spelling entries of its
// context menu, the checker that the small editors of a board's cards share, and the commands of
// the spelling fixes. The spelling area installs the maker of them,
// QSAbstractSingleton<QSSpellingParts>, with its engine; where none is installed a pane checks
// nothing, a board's cards are not checked and the fixes' ids make no command.
#pragma once

#include "core/commands/QSCommand.h"
#include "core/commands/QSContextMenuItem.h"

#include <cstdint>
#include <memory>
#include <string>

class QSAutoSpellChecker;
class QSEditingPane;
class QSRozavText;
class QSSPText;
class QSScript;
class QSSpellCheck;
class QSTextInterface;

// Spelling as the writer types in the small editors of a board's cards: one checker, shared by
// the editors of one board, over the spelling data of the board's script.
class QSAutoSpellCheckerProvider {
public:
    virtual ~QSAutoSpellCheckerProvider() = default;

    // Attach with the script's text; nothing without a script.
    virtual void AttachToScript(QSScript* script) = 0;
    // Points the checker at the editor's text; the checker, or null before a script.
    virtual std::shared_ptr<QSAutoSpellChecker>
    GetAutoSpellChecker(std::weak_ptr<QSRozavText> text) = 0;
};

// The part of a text pane that owns its spelling-as-you-type checker.
class QSTextPaneSpelling {
public:
    // The spelling commands' ids: the fixes, then the first of the guesses.
    static constexpr int32_t kIgnoreWordCommand = 10000;
    static constexpr int32_t kLearnCommand = 10001;
    static constexpr int32_t kDeleteRepeatedWordCommand = 10002;
    static constexpr int32_t kIgnoreAllCommand = 10003;
    static constexpr int32_t kCapitalizeWordCommand = 10004;
    static constexpr int32_t kFirstGuessCommand = 1250;
    static constexpr int32_t kLastGuessCommand = 1259;
    // Guesses a menu shows at most.
    static constexpr int kMaxGuessItems = 9;

    virtual ~QSTextPaneSpelling() = default;

    // Checks an engine text of its own (a rich text, the title page) by the pane's
    // capitalisation policy, in place of any checker the pane had.
    virtual void CheckText(const std::shared_ptr<QSRozavText>& text) = 0;
    // Checks the script, whose parentheticals may start in lower case, with the words the writer
    // ignored in it before it was last saved; answers the manager, for its document to keep.
    virtual std::shared_ptr<QSSpellCheck> CheckScript(const std::shared_ptr<QSSPText>& script) = 0;
    // A card's editor took the focus: it checks its text with the board's shared checker, the
    // whole text first.
    virtual void StartCardCheck(QSAutoSpellCheckerProvider& provider,
                                const std::shared_ptr<QSRozavText>& text) = 0;
    // The editor of the text lost the focus: a last pass over every word, then the checker goes.
    virtual void EndCardCheck(QSRozavText* text) = 0;
    // Detaches the checker from its text, then drops it.
    virtual void ReleaseAutoSpellChecker() = 0;
    // The spelling problem at the text's caret and its fixes; nothing without a checker.
    virtual QSContextMenuItems GetSpellingContextMenuItems(QSTextInterface& text) = 0;
};

class QSSpellingParts {
public:
    virtual ~QSSpellingParts() = default;

    // A pane's part, checking nothing yet.
    virtual std::unique_ptr<QSTextPaneSpelling> MakePaneSpelling() = 0;
    // The shared checker of a board's cards, before a script.
    virtual std::shared_ptr<QSAutoSpellCheckerProvider> MakeCardsProvider() = 0;
    // The command of a spelling id; empty for any other id.
    virtual QSCommand MakeCommand(int32_t id, QSEditingPane& pane) = 0;
    // The fixes for a word selected in a small editor, which needs no checker for them.
    virtual QSContextMenuItems GetWordContextMenuItems(const std::string& word) = 0;
};
